#pragma once
// The head of an HTTP/1.x request (request line and header fields, before the
// blank line), as far as the game server reads it. Header names are matched
// without regard to case; a body is framed by Content-Length only.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct HttpHead {
    std::string method;
    std::string path;  // the target without its query
    bool keepAlive = true;
    std::size_t contentLength = 0;
    bool chunked = false;          // Transfer-Encoding given: not read
    bool expectsContinue = false;  // Expect: 100-continue
    std::string contentType;
    std::string time;       // X-Ludo-Time
    std::string signature;  // X-Ludo-Signature

    // None when the head is not a well-formed HTTP/1.0 or 1.1 request.
    static std::optional<HttpHead> Parse(std::string_view text);
    // The boundary of a multipart/form-data body; empty for any other.
    std::string FormBoundary() const;
};

}  // namespace game
