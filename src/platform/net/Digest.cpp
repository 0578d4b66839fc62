/*
 * Hashes bytes with OpenSSL and spells the result as hex text. The plain digests share one helper
 * and differ just in the algorithm they pass; the keyed hash makes its own call but uses the same
 * hex step. A failure in OpenSSL comes back as empty text.
 */
#include "net/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace net {
namespace {

std::string Hex(const unsigned char* bytes, unsigned length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        // The high half of the byte goes first, so 0x3a becomes "3a".
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0xf]);
    }
    return out;
}

std::string DigestHex(const EVP_MD* kind, std::string_view data) {
    // EVP_MAX_MD_SIZE holds the longest digest OpenSSL makes; `length` then says how much was
    // used.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, kind, nullptr) != 1) return {};
    return Hex(digest, length);
}

}  // namespace

std::string Digest::Sha1Hex(std::string_view data) { return DigestHex(EVP_sha1(), data); }
std::string Digest::Sha256Hex(std::string_view data) { return DigestHex(EVP_sha256(), data); }
std::string Digest::Md5Hex(std::string_view data) { return DigestHex(EVP_md5(), data); }

std::string Digest::HmacSha256Hex(std::string_view key, std::string_view message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length))
        return {};
    return Hex(mac, length);
}

}  // namespace net
