#pragma once
// The signature of a request by a player who has a key: header X-Ludo-Time is
// Unix seconds (a fraction of up to six digits lets a client sign several
// requests within one second), and X-Ludo-Signature the lower-case hex
// HMAC-SHA256 under the player's key of time + "\n" + path + "\n" + signed
// body. The signed body is the raw body, or for a picture upload uid + "\n" +
// the hex SHA-256 of the PNG. A time more than 300 s from the server's, or one
// taken from that player already (SignatureTimes), is refused: a captured
// request cannot be sent again.

#include <cstdint>
#include <string>
#include <string_view>

#include "Exchange.h"
#include "Player.h"

namespace game {
class SignatureTimes;
}

namespace game {

class RequestSignature {
public:
    static constexpr std::int64_t kMaxSkewMicros = 300'000'000;

    static std::string Sign(const std::string& key, const std::string& time, const std::string& path,
                            std::string_view signedBody);
    static std::string Sha256Hex(std::string_view data);

    // Throws 403 unless `request` is signed by `player` with a time not taken
    // yet; then records its time in `times`. True when the time must be stored
    // as the player's mark (SignatureTimes::NeedsStoring): it is in `player` then.
    static bool Verify(const Request& request, std::string_view signedBody, Player& player, std::int64_t nowMicros,
                       SignatureTimes& times);
    // The client's own `hash` member: lower-case hex SHA-1 of value + key. Throws 403 when it differs.
    static void VerifyHash(const std::string& hash, const std::string& value, const Player& player);
};

}  // namespace game
