#pragma once
// The HTTP transport of the game server (cpp-httplib): binds at once, so the
// port is known before `Run`; then serves on a pool of `threads` threads
// until `Stop`. Bodies up to 256 KiB are read; any Content-Type is taken; a
// multipart form becomes an upload. Each request is logged as one line with
// its address, method, path and status, never its headers or body. Over the
// rate limit (0: none) a request is answered 429 before it is looked at.

#include <functional>
#include <memory>
#include <string>

#include "Clock.h"
#include "Exchange.h"

namespace httplib {
class Server;
}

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
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<AddressRateLimiter> limiter_;
    int port_ = 0;
};

}  // namespace game
