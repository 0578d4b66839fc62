#pragma once
// One HTTP request as the request handling sees it, and its reply; the HTTP
// front end fills the one and sends the other.

#include <cstddef>
#include <optional>
#include <string>

namespace game {

// The largest bodies read: a JSON request, and a picture upload (whole form).
constexpr std::size_t kMaxJsonBody = 64 * 1024;
constexpr std::size_t kMaxUploadBody = 256 * 1024;

struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::string time;       // header X-Ludo-Time
    std::string signature;  // header X-Ludo-Signature
    // A multipart picture upload: the text field "uid" and the file field "profile_pic".
    struct Upload {
        std::optional<std::string> uid;
        std::optional<std::string> picture;
    };
    std::optional<Upload> upload;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

}  // namespace game
