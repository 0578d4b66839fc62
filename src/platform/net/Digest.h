#pragma once
// Message digests and the keyed hash of request signatures, each as lower-case
// hex, two digits a byte.

#include <string>
#include <string_view>

namespace net {

class Digest {
public:
    static std::string Sha1Hex(std::string_view data);
    static std::string Sha256Hex(std::string_view data);
    static std::string Md5Hex(std::string_view data);
    // HMAC-SHA256 of `message` under `key`.
    static std::string HmacSha256Hex(std::string_view key, std::string_view message);
};

}  // namespace net
