/*
 * Makes up a bot's profile, writes it as JSON text and reads such text back into a profile. Make
 * draws random figures that agree with one another, Text copies the fields out, and Read turns the
 * JSON into the properties of an imitation actor, so that PlayerProperties::Read applies its
 * limits to a bot as it does to a person. The functions keep no state between calls; the bot's
 * number, passed separately to Read, ties a record to its seat.
 */
#include "online/BotRecord.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "match/state/Utility.h"
#include "net/LenientJson.h"

namespace online {

namespace {

using net::Json;

// The record's keys beside the player properties they are read as.
constexpr std::pair<const char*, const char*> kKeys[] = {
    {"NAME", "playerName"},
    {"PHASE", "playerPhase"},
    {"MATCHES", "playerMatches"},
    {"WIN2P", "player2pWin"},
    {"WIN3P", "player3pWin"},
    {"WIN4P", "player4pWin"},
    {"WIN", "playerWin"},
    {"LOST", "playerLose"},
    {"COINS", "playerCoins"},
    {"COUNTRY", "playerCountry"},
    {"FLAG_INDEX", "playerFlagIndex"},
    {"PHOTO_ASSIGNED", "playerPhotoAssigned"},
    {"PHOTO_ASSIGNED_THROUGH", "playerPhotoAssignedThrough"},
    {"AVATAR_INDEX", "playerAvatarIndex"},
    {"IMAGE_URL", "playerImageUrl"},
};

// The list must not be empty, since an element is returned by reference; Make tests this before
// each call.
const std::string& Pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

PlayerDataStruct BotRecord::Make(int avatar, int botNumber, const BotNames& names, const std::string& guestName) {
    PlayerDataStruct r;
    r.NAME = guestName;
    // An avatar outside the gender list gives an empty gender, which matches neither test below,
    // so the guest name stays.
    const std::string gender =
        avatar >= 0 && avatar < static_cast<int>(names.avatarGender.size()) ? names.avatarGender[avatar] : "";
    if (gender == "F" && !names.female.empty()) r.NAME = Pick(names.female);
    if (gender == "M" && !names.male.empty()) r.NAME = Pick(names.male);
    r.WIN2P = engine::Random::Range(100, 500);
    r.WIN3P = engine::Random::Range(50, 400);
    r.WIN4P = engine::Random::Range(1, 250);
    r.WIN = r.WIN2P + r.WIN3P + r.WIN4P;
    const float lostShare = engine::Random::Range(0.5f, 0.8f);
    // Both shares are cut to whole numbers, and MATCHES never falls below WIN + LOST. With WIN
    // 600, lostShare 0.5 and extraShare 0.125, LOST is 300 and MATCHES is 900 + 112 = 1012.
    const float extraShare = engine::Random::Range(0.f, 0.25f);
    r.LOST = static_cast<int>(static_cast<float>(r.WIN) * lostShare);
    r.MATCHES = r.WIN + r.LOST + static_cast<int>(static_cast<float>(r.WIN + r.LOST) * extraShare);
    r.COINS = std::to_string(engine::Random::Range(50000, 1000000));
    r.FLAG_INDEX = names.flags > 0 ? engine::Random::Range(0, names.flags) : 0;
    r.PHASE = Utility::GetPhaseNumber(r.WIN);
    r.PHOTON_ID = botNumber;
    r.COUNTRY = "";
    r.PHOTO_ASSIGNED = 1;
    r.PHOTO_ASSIGNED_THROUGH = "AVATAR";
    r.AVATAR_INDEX = avatar;
    r.IMAGE_URL = std::to_string(botNumber);
    r.IS_DUMMY = 1;
    return r;
}

std::string BotRecord::Text(const PlayerDataStruct& r) {
    Json j = Json::object();
    j["NAME"] = r.NAME;
    j["PHASE"] = r.PHASE;
    j["MATCHES"] = r.MATCHES;
    j["PHOTON_ID"] = r.PHOTON_ID;
    j["WIN2P"] = r.WIN2P;
    j["WIN3P"] = r.WIN3P;
    j["WIN4P"] = r.WIN4P;
    j["WIN"] = r.WIN;
    j["LOST"] = r.LOST;
    j["COINS"] = r.COINS;
    j["COUNTRY"] = r.COUNTRY;
    j["FLAG_INDEX"] = r.FLAG_INDEX;
    j["PHOTO_ASSIGNED"] = r.PHOTO_ASSIGNED;
    j["PHOTO_ASSIGNED_THROUGH"] = r.PHOTO_ASSIGNED_THROUGH;
    j["AVATAR_INDEX"] = r.AVATAR_INDEX;
    j["IMAGE_URL"] = r.IMAGE_URL;
    j["IS_DUMMY"] = r.IS_DUMMY;
    return j.dump();
}

std::optional<PlayerDataStruct> BotRecord::Read(int botNumber, const std::string& text,
                                                const PlayerProperties::Limits& limits) {
    const Json j = net::LenientJson::Parse(text);
    // The object test comes first, so the number is looked up only in a JSON object.
    if (!j.is_object() || net::LenientJson::Int(j, "PHOTON_ID") != botNumber) {
        engine::LogWarning("bot ", botNumber, ": unusable record; ignored");
        return std::nullopt;
    }
    // Read as a peer's properties are, with their checks.
    rooms::ActorInfo as;
    as.number = botNumber;
    for (const auto& [key, property] : kKeys) {
        const Json* v = net::LenientJson::Find(j, key);
        if (v == nullptr) continue;
        // Strings pass unchanged and integers that fit 32 bits stay integers. Everything else
        // becomes its JSON text: 3000000000 changes when narrowed, so it is passed on as
        // "3000000000".
        if (v->is_string())
            as.properties[property] = engine::Value(v->get<std::string>());
        else if (v->is_number_integer() && v->get<std::int64_t>() == static_cast<std::int32_t>(v->get<std::int64_t>()))
            as.properties[property] = engine::Value(static_cast<std::int32_t>(v->get<std::int64_t>()));
        else
            as.properties[property] = engine::Value(v->dump());
    }
    PlayerDataStruct r = PlayerProperties::Read(as, limits);
    if (r.AVATAR_INDEX < 0) {
        engine::LogWarning("bot ", botNumber, ": no usable avatar; ignored");
        return std::nullopt;
    }
    // These fields are set here whatever the record said, so a record that is accepted is always
    // marked as a bot with an avatar.
    r.PHOTO_ASSIGNED = 1;
    r.PHOTO_ASSIGNED_THROUGH = "AVATAR";
    r.IS_DUMMY = 1;
    return r;
}

}  // namespace online
