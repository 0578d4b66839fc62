#include "RandomText.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace game {
namespace {

std::vector<unsigned char> RandomBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

}  // namespace

std::string RandomText::Hex(std::size_t bytes) { return From("0123456789abcdef", bytes * 2); }

std::string RandomText::From(const std::string& alphabet, std::size_t length) {
    std::string text;
    // Bytes past the largest multiple of the alphabet's size are skipped, so every character is equally likely.
    const unsigned limit = 256 - 256 % alphabet.size();
    while (text.size() < length)
        for (unsigned char b : RandomBytes(length))
            if (b < limit && text.size() < length) text += alphabet[b % alphabet.size()];
    return text;
}

}  // namespace game
