#pragma once
// The SHA-1 digest of request signatures, as 40 lower-case hex digits.

#include <string>
#include <string_view>

namespace net {

class Sha1 {
public:
    static std::string Hex(std::string_view data);
};

}  // namespace net
