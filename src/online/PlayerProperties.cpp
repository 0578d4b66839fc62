/*
 * Carries a player record out to the room's property map and back. Own collects the local values,
 * and Build puts them under the property keys. Read goes the other way through a Reader, which
 * turns each value into text first and then parses, range-checks or cuts it, so one set of checks
 * serves whatever type a peer sent. Nothing here fails as a whole: a bad field is logged and
 * replaced, and the rest of the record is still used.
 */
#include "online/PlayerProperties.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Log.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Utf8.h"

using prefs::PlayerPrefs;

namespace online {

namespace {

// Upper bound for counters that need only be non-negative; ParseInt has by then refused what does
// not fit an int.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// The text of a property value, as the record's fields are parsed from it.
std::string TextOf(const rooms::Value& v) {
    // Integers keep their plain form, but a double gets six decimals: 5.0 becomes "5.000000",
    // which ParseInt refuses. A value of another kind ends up as empty text.
    if (v.isInteger()) return std::to_string(v.asInt());
    if (v.isString()) return v.asString();
    if (v.isDouble()) return std::to_string(v.asDouble());
    if (v.isBool()) return v.asBool() ? "True" : "False";
    return {};
}

// The whole text must be one decimal integer: "12" gives 12, while "12a", " 12", "+12" and "" give
// nothing, as does a number too large for an int.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

bool IsNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", so the finite check is needed to keep them out.
    // Empty text already fails in from_chars.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// Reads one actor's properties, logging each field that had to be replaced.
class Reader {
public:
    // Keeps a reference, so the actor must outlive the reader.
    explicit Reader(const rooms::ActorInfo& actor) : actor_(actor) {}

    // A missing key and an empty text look the same to the caller.
    std::string Text(const char* key) const {
        auto it = actor_.properties.find(key);
        return it == actor_.properties.end() ? std::string() : TextOf(it->second);
    }
    // A missing key gives the fallback without a log line, since a peer may simply not have set
    // it; a key that is present but unparsable or outside low..high, both ends included, is logged
    // first.
    int Int(const char* key, int low, int high, int fallback) const {
        if (actor_.properties.count(key) == 0) return fallback;
        const std::string text = Text(key);
        const std::optional<int> value = ParseInt(text);
        if (value && *value >= low && *value <= high) return *value;
        Bad(key, text);
        return fallback;
    }
    // Counts and cuts by characters, so a multi-byte letter at the limit is not split. The log
    // gets the exceeded limit in place of the long text.
    std::string Cut(const char* key, std::size_t limit) const {
        std::string text = Text(key);
        if (ui::utf8::CharacterCount(text) <= limit) return text;
        Bad(key, "longer than " + std::to_string(limit));
        return ui::utf8::Prefix(text, limit);
    }
    // The value comes from the peer, so at most 40 characters of it go into the log.
    void Bad(const char* key, const std::string& value) const {
        engine::LogWarning("player ", actor_.number, ": bad \"", key, "\" (", ui::utf8::Prefix(value, 40),
                           "), default used");
    }

private:
    const rooms::ActorInfo& actor_;
};

}  // namespace

PlayerDataStruct PlayerProperties::Own() {
    PlayerDataStruct r;
    r.NAME = PlayerPrefs::GetString("m_pname");
    // Without a Utility object the phase is 1, the same default Read gives a peer that sent none.
    r.PHASE = Utility::_obj != nullptr ? Utility::_obj->userPhase : 1;
    r.MATCHES = PlayerPrefs::GetInt("UserMatches");
    r.PHOTON_ID = -1;
    r.WIN2P = GameObj::user2PWins;
    r.WIN3P = GameObj::user3PWins;
    r.WIN4P = GameObj::user4PWins;
    r.WIN = GameObj::winCount;
    r.LOST = GameObj::loseCount;
    r.COINS = PlayerPrefs::GetString("UserCoins");
    r.COUNTRY = PlayerPrefs::GetString("CountryLongName");
    r.FLAG_INDEX = PlayerPrefs::GetInt("FlagIndex");
    r.PHOTO_ASSIGNED = PlayerPrefs::GetInt("IsPhotoAssigned");
    r.PHOTO_ASSIGNED_THROUGH = PlayerPrefs::GetString("PhotoAssignedThrough");
    r.AVATAR_INDEX = PlayerPrefs::GetInt("AvatarIndex");
    r.IMAGE_URL = GameObj::UDID;
    r.IS_DUMMY = 0;
    return r;
}

// The argument replaces the NAME that Own read. PHOTON_ID and PROFILE_IMAGE are not in the map.
// The keys must match those in Read exactly, because a key that differs there counts as missing
// and yields the default without a log line.
rooms::ValueMap PlayerProperties::Build(const std::string& playerName) {
    const PlayerDataStruct r = Own();
    return {
        {"playerName", playerName},
        {"playerPhase", std::int32_t{r.PHASE}},
        {"playerMatches", std::int32_t{r.MATCHES}},
        {"player2pWin", std::int32_t{r.WIN2P}},
        {"player3pWin", std::int32_t{r.WIN3P}},
        {"player4pWin", std::int32_t{r.WIN4P}},
        {"playerWin", std::int32_t{r.WIN}},
        {"playerLose", std::int32_t{r.LOST}},
        {"playerCoins", r.COINS},
        {"playerCountry", r.COUNTRY},
        {"playerFlagIndex", std::int32_t{r.FLAG_INDEX}},
        {"playerPhotoAssigned", std::int32_t{r.PHOTO_ASSIGNED}},
        {"playerPhotoAssignedThrough", r.PHOTO_ASSIGNED_THROUGH},
        {"playerAvatarIndex", std::int32_t{r.AVATAR_INDEX}},
        {"playerImageUrl", r.IMAGE_URL},
        {"IS_DUMMY", std::int32_t{0}},
    };
}

PlayerDataStruct PlayerProperties::Read(const rooms::ActorInfo& actor, const Limits& limits) {
    const Reader in(actor);
    PlayerDataStruct r;
    r.NAME = in.Cut("playerName", kMaxNameLength);
    r.PHASE = in.Int("playerPhase", 0, kNoLimit, 1);
    r.MATCHES = in.Int("playerMatches", 0, kNoLimit, 0);
    // Taken from the actor itself, not from a property the peer could set.
    r.PHOTON_ID = actor.number;
    r.WIN2P = in.Int("player2pWin", 0, kNoLimit, 0);
    r.WIN3P = in.Int("player3pWin", 0, kNoLimit, 0);
    r.WIN4P = in.Int("player4pWin", 0, kNoLimit, 0);
    r.WIN = in.Int("playerWin", 0, kNoLimit, 0);
    r.LOST = in.Int("playerLose", 0, kNoLimit, 0);
    r.COINS = in.Cut("playerCoins", kMaxTextLength);
    // Empty is accepted without a log line and stays empty. Other text must be a finite number, so
    // that later code can parse COINS as a double.
    if (!r.COINS.empty() && !IsNumber(r.COINS)) {
        in.Bad("playerCoins", r.COINS);
        r.COINS.clear();
    }
    r.COUNTRY = in.Cut("playerCountry", kMaxTextLength);
    r.FLAG_INDEX = in.Int("playerFlagIndex", 0, limits.flags - 1, 0);
    r.PHOTO_ASSIGNED = in.Int("playerPhotoAssigned", 0, 1, 0);
    r.PHOTO_ASSIGNED_THROUGH = in.Cut("playerPhotoAssignedThrough", kMaxTextLength);
    // With the default limits.avatars of 0 the range shrinks to -1..-1, so every avatar index ends
    // as -1. The caller has to pass the real count; with 20 avatars, 0..19 are accepted too.
    r.AVATAR_INDEX = in.Int("playerAvatarIndex", -1, limits.avatars - 1, -1);
    r.IMAGE_URL = in.Cut("playerImageUrl", kMaxImageIdLength);
    // Only this device makes bot records.
    const std::string claimed = in.Text("IS_DUMMY");
    // A missing key or "0" passes quietly; another claim is only logged, as the field is set to 0
    // either way.
    if (!claimed.empty() && claimed != "0") in.Bad("IS_DUMMY", claimed);
    r.IS_DUMMY = 0;
    return r;
}

}  // namespace online
