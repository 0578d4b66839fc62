#include "RequestSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdlib>

#include "RequestError.h"
#include "SignatureTimes.h"
#include "UnixTime.h"
#include "net/Sha1.h"

namespace game {
namespace {

std::string Hex(const unsigned char* bytes, unsigned length) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string RequestSignature::Sign(const std::string& key, const std::string& time, const std::string& path,
                                   std::string_view signedBody) {
    std::string message;
    message.reserve(time.size() + path.size() + signedBody.size() + 2);
    message.append(time).append("\n").append(path).append("\n").append(signedBody);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), mac, &length);
    return Hex(mac, length);
}

std::string RequestSignature::Sha256Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
    return Hex(digest, length);
}

bool RequestSignature::Verify(const Request& request, std::string_view signedBody, Player& player,
                              std::int64_t nowMicros, SignatureTimes& times) {
    if (request.time.empty() || request.signature.empty()) throw RequestError(403, "the request is not signed");
    const auto time = UnixTime::ParseMicros(request.time);
    if (!time) throw RequestError(403, "X-Ludo-Time is not a Unix time");
    if (std::llabs(*time - nowMicros) > kMaxSkewMicros) throw RequestError(403, "the request time is too far off");
    if (!SameText(request.signature, Sign(player.key, request.time, request.path, signedBody)))
        throw RequestError(403, "the signature is wrong");
    if (!times.Take(player.id, *time, player.lastSignedMicros, nowMicros))
        throw RequestError(403, "the request time was taken already");
    if (!SignatureTimes::NeedsStoring(*time, nowMicros) || *time <= player.lastSignedMicros) return false;
    player.lastSignedMicros = *time;
    return true;
}

void RequestSignature::VerifyHash(const std::string& hash, const std::string& value, const Player& player) {
    if (!SameText(hash, net::Sha1::Hex(value + player.key))) throw RequestError(403, "\"hash\" is wrong");
}

}  // namespace game
