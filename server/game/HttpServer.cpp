/*
 * Owns the listening socket and the event loop, and puts the rate limit in front of the handler.
 * The constructor binds and listens; Run stores the handler, starts the chain of accepts and lends
 * its own thread to the loop. Each accepted socket becomes a connection that calls back into Serve
 * through serve_, possibly from several threads at once.
 */
#include "HttpServer.h"

#include <stdexcept>
#include <thread>
#include <vector>

#include "AddressRateLimiter.h"
#include "HttpConnection.h"
#include "engine/Log.h"

namespace game {

HttpServer::HttpServer(const std::string& host, int port, int threads, double rateLimit, const Clock& clock)
    : acceptor_(io_), retry_(io_), threads_(threads) {
    if (rateLimit > 0) limiter_ = std::make_unique<AddressRateLimiter>(rateLimit, clock);
    serve_ = [this](const std::string& address, const Request& request) { return Serve(address, request); };
    asio::error_code error;
    const auto endpoints = asio::ip::tcp::resolver(io_).resolve(
        host, std::to_string(port), asio::ip::resolver_base::passive | asio::ip::resolver_base::numeric_service,
        error);
    for (const auto& entry : endpoints) {
        // Each address is tried from a closed acceptor, since opening an open one fails. The first
        // that binds and listens ends the loop; if none does, or the name did not resolve, the
        // last error is still set below.
        acceptor_.close(error);
        acceptor_.open(entry.endpoint().protocol(), error);
        if (error) continue;
        acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
        acceptor_.bind(entry.endpoint(), error);
        if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
        if (!error) break;
    }
    if (error || !acceptor_.is_open()) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    // Read back from the socket because port 0 lets the system choose one.
    port_ = acceptor_.local_endpoint().port();
}

// Defined here, where AddressRateLimiter is complete, as the unique_ptr needs to delete it.
HttpServer::~HttpServer() = default;

void HttpServer::Run(Handler handler) {
    handler_ = std::move(handler);
    Accept();
    std::vector<std::thread> pool;
    // The calling thread is one of the pool: with threads_ at 4, three are started here.
    for (int i = 1; i < threads_; ++i) pool.emplace_back([this] { io_.run(); });
    io_.run();
    for (auto& t : pool) t.join();
}

void HttpServer::Stop() { io_.stop(); }

void HttpServer::Accept() {
    acceptor_.async_accept(asio::make_strand(io_), [this](std::error_code error, asio::ip::tcp::socket socket) {
        if (error) {
            // Out of file descriptors and the like: say so and try again shortly.
            engine::LogWarning("game: accept failed: ", error.message());
            retry_.expires_after(std::chrono::milliseconds(100));
            retry_.async_wait([this](std::error_code e) {
                if (!e) Accept();
            });
            return;
        }
        // The strand made for the socket keeps a connection's handlers from running at the same
        // time. The server keeps no pointer to the connection.
        std::make_shared<HttpConnection>(std::move(socket), serve_)->Start();
        Accept();
    });
}

Reply HttpServer::Serve(const std::string& address, const Request& request) {
    if (limiter_ && !limiter_->Allow(address))
        return Reply{429, R"({"result":false,"error":"too many requests"})", "application/json"};
    return handler_(request);
}

}  // namespace game
