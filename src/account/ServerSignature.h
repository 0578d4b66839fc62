#pragma once
// The signature headers of game-server requests, once the server has issued
// this player's key (preference "m_key"): X-Ludo-Time, Unix seconds of the
// device's wall clock (app/WallClock.h) with six
// digits of fraction, later on every request of the run than on the one
// before; X-Ludo-Signature, hex HMAC-SHA256 under the key of time + "\n" +
// the address's path + "\n" + the signed body. The key goes nowhere else.

#include <string>
#include <string_view>
#include <vector>

class ServerSignature {
public:
    // "Name: value" lines; none while no key is stored.
    static std::vector<std::string> Headers(const std::string& url, std::string_view signedBody);
    // "/path" of "scheme://host:port/path?query" ("/" when it has none).
    static std::string PathOf(std::string_view url);
};
