#pragma once
// The HTTP/1.1 transport of the game server (asio): binds at once, so the
// port is known before `Run`; then serves every connection from an event
// loop on `threads` threads until `Stop`. A connection costs no thread while
// it idles, kept alive for 5 s between requests. Bodies up to 256 KiB are
// read; any Content-Type is taken; a multipart form becomes an upload. Each
// request is logged as one line with its address, method, path and status,
// never its headers or body. Over the rate limit (0: none) a request is
// answered 429 before it is looked at.

#include <asio.hpp>
#include <functional>
#include <memory>
#include <string>

#include "Clock.h"
#include "Exchange.h"
#include "HttpConnection.h"

namespace game {

class AddressRateLimiter;

class HttpServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    HttpServer(const std::string& host, int port, int threads, double rateLimit, const Clock& clock);
    ~HttpServer();

    int port() const { return port_; }
    void Run(Handler handler);
    void Stop();

private:
    void Accept();
    // The reply to one request read whole, from the handler or the rate limit.
    Reply Serve(const std::string& address, const Request& request);

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer retry_;  // the next accept after a failed one
    int threads_;
    int port_ = 0;
    std::unique_ptr<AddressRateLimiter> limiter_;
    Handler handler_;
    HttpConnection::Serve serve_;  // the connections' way to Serve
};

}  // namespace game
