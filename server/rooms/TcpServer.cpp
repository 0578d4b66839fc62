/*
 * Joins asio's sockets to the RoomService: each accepted socket gets a peer the service sends
 * through, and handlers that pass its messages, bad frames and end back. One io_context carries
 * the accepts, the 100 ms tick and the drain, and its handlers run on whichever thread of Run is
 * free. open_ counts the started connections; a drain polls it until it is zero or the deadline
 * passes, then stops the io_context.
 */
#include "TcpServer.h"

#include <chrono>

#include "ServerLog.h"
#include "rooms/FramedSocket.h"

namespace rooms {
namespace {

class TcpPeer : public Peer {
public:
    TcpPeer(std::shared_ptr<FramedSocket> socket, std::string address)
        : socket_(std::move(socket)), address_(std::move(address)) {}
    void SendFrame(const std::vector<std::uint8_t>& frame) override { socket_->SendFrame(frame); }
    void Close(DisconnectCause cause) override {
        if (cause == DisconnectCause::None) return socket_->Close();
        Message last = msg::Disconnect(cause);
        socket_->Close(&last);
    }
    std::string Describe() const override { return socket_->remote(); }
    std::string Address() const override { return address_; }

private:
    std::shared_ptr<FramedSocket> socket_;
    std::string address_;
};

// Time-outs and expiries are checked this often.
constexpr auto kTickPeriod = std::chrono::milliseconds(100);

}  // namespace

TcpServer::TcpServer(RoomService& service, const std::string& host, std::uint16_t port)
    : service_(service), acceptor_(io_), tick_(io_), retry_(io_), drain_(io_) {
    // Only numeric addresses are taken: a host name such as localhost throws here, as a port in
    // use does at bind.
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address(host), port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    port_ = acceptor_.local_endpoint().port();
}

TcpServer::~TcpServer() { Stop(); }

void TcpServer::Run(unsigned threads) {
    // Work is queued before any thread calls run, which returns at once when it has none. The
    // caller is one of the threads: with threads = 4 the pool adds three.
    Accept();
    ScheduleTick();
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back([this] { io_.run(); });
    io_.run();
    for (auto& t : pool) t.join();
}

void TcpServer::Stop() { io_.stop(); }

void TcpServer::Drain() {
    asio::post(io_, [this] {
        asio::error_code ec;
        acceptor_.close(ec);
        retry_.cancel();
        service_.CloseAll(DisconnectCause::DisconnectByServerLogic, "the server is stopping");
        // With the default 5000 ms this is 5100 ms from now; the extra tick period lets the
        // sockets' own close time-out run out first.
        drainUntil_ = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(service_.context().options.closeTimeoutMs) + kTickPeriod;
        WaitForClosed();
    });
}

void TcpServer::WaitForClosed() {
    if (open_ == 0 || std::chrono::steady_clock::now() >= drainUntil_) return Stop();
    drain_.expires_after(std::chrono::milliseconds(20));
    drain_.async_wait([this](std::error_code e) {
        if (!e) WaitForClosed();
    });
}

void TcpServer::Accept() {
    acceptor_.async_accept(io_, [this](std::error_code ec, asio::ip::tcp::socket socket) {
        if (ec) {
            // The acceptor closed by a drain: its abort may run on another thread before
            // the close is seen, so the error itself says it too.
            if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
            // Out of file descriptors and the like: say so and try again shortly.
            ServerLog::Warning("rooms: accept failed: ", ec.message());
            // Without the pause, a lack of descriptors could fail each new accept at once and keep
            // a thread spinning.
            retry_.expires_after(std::chrono::milliseconds(100));
            retry_.async_wait([this](std::error_code e) {
                if (!e) Accept();
            });
            return;
        }
        asio::error_code endpointError;
        std::string address = socket.remote_endpoint(endpointError).address().to_string();
        auto framed = std::make_shared<FramedSocket>(
            std::move(socket), FramedSocket::Limits{service_.context().options.maxQueuedBytes,
                                                    service_.context().options.closeTimeoutMs});
        auto session = service_.Open(std::make_shared<TcpPeer>(framed, address));
        FramedSocket::Handlers h;
        // Counted before Start, as onClosed takes it off again and must not run first. A refused
        // peer has no session but is started and counted too, so a drain also waits for it.
        ++open_;
        h.onClosed = [this, session](const std::string& why) {
            if (session) service_.Closed(session, why);
            --open_;
        };
        if (session) {
            h.onMessage = [this, session](const Message& m) { service_.Receive(session, m); };
            h.onBadFrame = [this, session](const std::string& why) { service_.Reject(session, why); };
        }
        framed->Start(std::move(h));
        Accept();
    });
}

void TcpServer::ScheduleTick() {
    tick_.expires_after(kTickPeriod);
    tick_.async_wait([this](std::error_code ec) {
        if (ec) return;
        // The timer is armed again after Tick returns, so two ticks never overlap and a slow one
        // delays the next.
        service_.Tick();
        ScheduleTick();
    });
}

}  // namespace rooms
