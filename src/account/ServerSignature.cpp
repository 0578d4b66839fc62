/*
 * Signs a request by stamping it with a strictly rising time and hashing that time, the address's
 * path and the body under the stored key. Headers joins the parts; NextTime and PathOf supply
 * them.
 */
#include "account/ServerSignature.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "app/WallClock.h"
#include "net/Digest.h"
#include "prefs/PlayerPrefs.h"

namespace {

thread_local std::int64_t lastMicros = 0;

// Now, or a microsecond after the last time given, whichever is later: the
// server takes each time from a player once.
std::string NextTime() {
    const auto now = static_cast<std::int64_t>(std::floor(app::WallClock::UnixSeconds() * 1e6));
    // If the clock stands still or is set back, the last time plus one is used: after 5.000000
    // comes 5.000001.
    lastMicros = std::max(now, lastMicros + 1);
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06lld", static_cast<long long>(lastMicros / 1'000'000),
                  static_cast<long long>(lastMicros % 1'000'000));
    return text;
}

}  // namespace

std::vector<std::string> ServerSignature::Headers(const std::string& url, std::string_view signedBody) {
    const std::string key = prefs::PlayerPrefs::GetString("m_key");
    if (key.empty()) return {};
    const std::string time = NextTime();
    std::string message = time + "\n" + PathOf(url) + "\n";
    message.append(signedBody);
    return {"X-Ludo-Time: " + time, "X-Ludo-Signature: " + net::Digest::HmacSha256Hex(key, message)};
}

std::string ServerSignature::PathOf(std::string_view url) {
    if (auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    auto slash = url.find('/');
    if (slash == std::string_view::npos) return "/";
    url.remove_prefix(slash);
    return std::string(url.substr(0, url.find_first_of("?#")));
}
