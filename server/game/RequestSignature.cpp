/*
 * Signs requests with HMAC-SHA256 and checks the signatures sent with them. Verify goes from the
 * cheap checks to the lasting one: headers present, time readable, time close to now, signature
 * right, and only then the time is taken in the shared SignatureTimes. Sign builds the expected
 * text from the request's own time and path, so changing either one breaks the signature. Refusals
 * are thrown as RequestError 403, while failures of OpenSSL's set-up or key are plain runtime
 * errors.
 */
#include "RequestSignature.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "RequestError.h"
#include "SignatureTimes.h"
#include "UnixTime.h"
#include "net/Sha1.h"

namespace game {
namespace {

// Each byte gives two digits, high half first: 0xA7 gives 10 and 7, so "a7".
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

// An HMAC-SHA256 context of this thread, re-keyed for each signature: the
// one-shot HMAC() looks its algorithms up again on every call.
EVP_MAC_CTX* HmacSha256() {
    // Built on a thread's first call and freed when the thread ends, so threads need no lock.
    // Callers must not free the pointer or hand it to another thread.
    thread_local const std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> context = [] {
        EVP_MAC* hmac = EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr);
        EVP_MAC_CTX* created = hmac ? EVP_MAC_CTX_new(hmac) : nullptr;
        EVP_MAC_free(hmac);  // the context holds its own reference
        char digest[] = "SHA256";
        const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                         OSSL_PARAM_construct_end()};
        if (!created || !EVP_MAC_CTX_set_params(created, parameters)) throw std::runtime_error("no HMAC-SHA256");
        return std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)>(created, EVP_MAC_CTX_free);
    }();
    return context.get();
}

// CRYPTO_memcmp takes the same time wherever the texts differ, so timing does not tell how much of
// a guess was right. The comparison is exact: upper-case hex is refused.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string RequestSignature::Sign(const std::string& key, const std::string& time, const std::string& path,
                                   std::string_view signedBody) {
    EVP_MAC_CTX* mac = HmacSha256();
    // Starts a new computation under this key, dropping what the context held from the last
    // signature.
    if (!EVP_MAC_init(mac, reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr))
        throw std::runtime_error("HMAC-SHA256 refused its key");
    // The line breaks keep the fields apart: without them, time "1" with path "23" would sign like
    // "12" with "3".
    for (std::string_view part : {std::string_view(time), std::string_view("\n"), std::string_view(path),
                                  std::string_view("\n"), signedBody})
        EVP_MAC_update(mac, reinterpret_cast<const unsigned char*>(part.data()), part.size());
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    EVP_MAC_final(mac, digest, &length, sizeof digest);
    return Hex(digest, static_cast<unsigned>(length));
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
    // The time is signed as the text received, not as the parsed number, so "5" and "5.0" need
    // different signatures.
    if (!SameText(request.signature, Sign(player.key, request.time, request.path, signedBody)))
        throw RequestError(403, "the signature is wrong");
    // Must follow the signature check, or a forged request could use up a time the real player
    // still needs.
    if (!times.Take(player.id, *time, player.lastSignedMicros, nowMicros))
        throw RequestError(403, "the request time was taken already");
    // The mark only moves forward. With the clock at 100 s and the mark at 0, a time of 102 s is
    // stored; a later request at 101 s needs no write, as the mark already covers it.
    if (!SignatureTimes::NeedsStoring(*time, nowMicros) || *time <= player.lastSignedMicros) return false;
    player.lastSignedMicros = *time;
    return true;
}

void RequestSignature::VerifyHash(const std::string& hash, const std::string& value, const Player& player) {
    if (!SameText(hash, net::Sha1::Hex(value + player.key))) throw RequestError(403, "\"hash\" is wrong");
}

}  // namespace game
