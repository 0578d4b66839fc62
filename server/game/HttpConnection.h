#pragma once
// One client connection of the HTTP server: reads a request (head, then a
// body framed by Content-Length), hands it over whole, writes its reply in
// one piece, and reads the next, until either side closes or it idles 5 s.
// What cannot be read is answered once, with the connection then closed:
// 400 for a malformed head, 411 for a body without a length, 413 for a body
// over 256 KiB (read and dropped first, up to a limit, so that the client is
// still listening when the answer comes). All of it runs on the connection's
// strand.

#include <array>
#include <asio.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Exchange.h"
#include "HttpHead.h"

namespace game {

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    // The reply to a request read whole; the client's address comes with it.
    using Serve = std::function<Reply(const std::string& address, const Request& request)>;
    // The JSON body of an answer the transport gives itself.
    static Reply TransportError(int status);

    HttpConnection(asio::ip::tcp::socket socket, const Serve& serve);
    void Start();

private:
    // Goes on with what has been read: serves a request read whole, or reads on.
    void Advance();
    void ReadMore();
    void Answer();
    // Answers what cannot be read with `status`, then closes.
    void Refuse(int status);
    void Send(const Reply& reply, bool close);
    void Write(std::string_view data, bool close);
    // After the last answer: drops the rest of a refused body, then closes.
    void DropAndClose();
    void WatchIdle();
    void Close();

    asio::ip::tcp::socket socket_;
    asio::steady_timer idle_;
    const Serve& serve_;
    std::string address_;
    std::array<char, 16 * 1024> chunk_;
    std::string buffer_;  // read, not yet taken
    std::string out_;
    std::optional<HttpHead> head_;  // of the request whose body is being read
    std::size_t toDrop_ = 0;
    std::chrono::steady_clock::time_point lastRead_;
};

}  // namespace game
