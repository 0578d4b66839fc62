#pragma once
// Unguessable texts from the system's cryptographic random source.

#include <string>

namespace game {

class RandomText {
public:
    // `bytes` random bytes as lower-case hex.
    static std::string Hex(std::size_t bytes);
    // `length` characters drawn from `alphabet`.
    static std::string From(const std::string& alphabet, std::size_t length);
};

}  // namespace game
