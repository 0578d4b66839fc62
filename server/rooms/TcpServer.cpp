#include "TcpServer.h"

#include <chrono>

#include "engine/Log.h"
#include "rooms/FramedSocket.h"

namespace rooms {
namespace {

class TcpPeer : public Peer {
public:
    explicit TcpPeer(std::shared_ptr<FramedSocket> socket) : socket_(std::move(socket)) {}
    void SendFrame(const std::vector<std::uint8_t>& frame) override { socket_->SendFrame(frame); }
    void Close(DisconnectCause cause) override {
        if (cause == DisconnectCause::None) return socket_->Close();
        Message last = msg::Disconnect(cause);
        socket_->Close(&last);
    }
    std::string Describe() const override { return socket_->remote(); }

private:
    std::shared_ptr<FramedSocket> socket_;
};

// Time-outs and expiries are checked this often.
constexpr auto kTickPeriod = std::chrono::milliseconds(100);

}  // namespace

TcpServer::TcpServer(RoomService& service, const std::string& host, std::uint16_t port)
    : service_(service), acceptor_(io_), tick_(io_), retry_(io_) {
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address(host), port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    port_ = acceptor_.local_endpoint().port();
}

TcpServer::~TcpServer() { Stop(); }

void TcpServer::Run(unsigned threads) {
    Accept();
    ScheduleTick();
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back([this] { io_.run(); });
    io_.run();
    for (auto& t : pool) t.join();
}

void TcpServer::Stop() { io_.stop(); }

void TcpServer::Accept() {
    acceptor_.async_accept(io_, [this](std::error_code ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (!acceptor_.is_open()) return;
            // Out of file descriptors and the like: say so and try again shortly.
            engine::LogWarning("rooms: accept failed: ", ec.message());
            retry_.expires_after(std::chrono::milliseconds(100));
            retry_.async_wait([this](std::error_code e) {
                if (!e) Accept();
            });
            return;
        } else {
            auto framed = std::make_shared<FramedSocket>(std::move(socket));
            auto session = service_.Open(std::make_shared<TcpPeer>(framed));
            FramedSocket::Handlers h;
            h.onMessage = [this, session](const Message& m) { service_.Receive(session, m); };
            h.onBadFrame = [this, session](const std::string& why) { service_.Reject(session, why); };
            h.onClosed = [this, session] { service_.Closed(session); };
            framed->Start(std::move(h));
        }
        Accept();
    });
}

void TcpServer::ScheduleTick() {
    tick_.expires_after(kTickPeriod);
    tick_.async_wait([this](std::error_code ec) {
        if (ec) return;
        service_.Tick();
        ScheduleTick();
    });
}

}  // namespace rooms
