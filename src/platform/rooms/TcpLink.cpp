/*
 * Connects to a server in the background and passes messages between the caller's thread and the
 * I/O thread. Resolving, connecting and receiving run in handlers that reach the shared state
 * through weak pointers, so they find nothing to update once the link is gone. The state's mutex
 * guards inbox, status and socket; Send and Close fetch the socket under the lock and use it after
 * releasing it.
 */
#include "rooms/TcpLink.h"

#include "engine/Log.h"

namespace rooms {

TcpLink::TcpLink(asio::io_context& io, const std::string& host, const std::string& port)
    : state_(std::make_shared<State>()) {
    auto resolver = std::make_shared<asio::ip::tcp::resolver>(io);
    auto socket = std::make_shared<asio::ip::tcp::socket>(io);
    std::weak_ptr<State> weak = state_;
    auto fail = [weak](const std::string& why) {
        engine::LogInfo("rooms client: cannot connect: ", why);
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex);
            s->status = Status::Failed;
        }
    };
    resolver->async_resolve(host, port, [=](std::error_code ec, asio::ip::tcp::resolver::results_type results) {
        if (ec) return fail(ec.message());
        // The copies captured by this handler keep the resolver and the socket alive until the
        // connection attempt ends.
        asio::async_connect(*socket, results, [=](std::error_code ec2, const asio::ip::tcp::endpoint&) {
            (void)resolver;
            if (ec2) return fail(ec2.message());
            auto s = weak.lock();
            if (!s) return;
            auto framed = std::make_shared<FramedSocket>(std::move(*socket));
            std::lock_guard lock(s->mutex);
            // A Close() during the attempt found no socket to close and left only this flag, so
            // the new connection is closed here.
            if (s->closeRequested) return framed->Close();
            s->socket = framed;
            s->status = Status::Open;
            FramedSocket::Handlers h;
            h.onMessage = [weak](const Message& m) {
                if (auto st = weak.lock()) {
                    std::lock_guard l(st->mutex);
                    st->inbox.push_back(m);
                }
            };
            // Held weakly, because a handler kept by the socket that also owned the socket would
            // keep both alive for good.
            h.onBadFrame = [framed = std::weak_ptr<FramedSocket>(framed)](const std::string& why) {
                engine::LogWarning("rooms client: bad frame from the server: ", why);
                if (auto f = framed.lock()) f->Close();
            };
            h.onClosed = [weak](const std::string&) {
                if (auto st = weak.lock()) {
                    std::lock_guard l(st->mutex);
                    st->status = Status::Closed;
                }
            };
            framed->Start(std::move(h));
        });
    });
}

TcpLink::~TcpLink() { Close(); }

ClientLink::Status TcpLink::status() const {
    std::lock_guard lock(state_->mutex);
    // Closed only once every message that arrived before has been taken.
    if (state_->status == Status::Closed && !state_->inbox.empty()) return Status::Open;
    return state_->status;
}

void TcpLink::Send(const Message& m) {
    std::shared_ptr<FramedSocket> socket;
    {
        std::lock_guard lock(state_->mutex);
        socket = state_->socket;
    }
    // There is no socket before the connection opens or after Close(), and a message sent then is
    // dropped.
    if (socket) socket->Send(m);
}

bool TcpLink::Receive(Message& out) {
    std::lock_guard lock(state_->mutex);
    if (state_->inbox.empty()) return false;
    out = std::move(state_->inbox.front());
    state_->inbox.pop_front();
    return true;
}

void TcpLink::Close() {
    std::shared_ptr<FramedSocket> socket;
    {
        std::lock_guard lock(state_->mutex);
        state_->closeRequested = true;
        // Moving the pointer out leaves a second Close(), such as the destructor's, with nothing
        // to do.
        socket = std::move(state_->socket);
    }
    if (socket) socket->Close();
}

}  // namespace rooms
