// A peer's record is read from its published properties: every bad value
// gets its default and a log line, and nothing a peer sends makes it a bot.
#include "online/PlayerProperties.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "fixtures/MatchServices.h"

using online::PlayerDataStruct;
using online::PlayerProperties;

namespace {

// Actor number 2 is what the round trip expects back as PHOTON_ID.
rooms::ActorInfo Actor(rooms::ValueMap props) {
    rooms::ActorInfo a;
    a.number = 2;
    a.properties = std::move(props);
    return a;
}

}  // namespace

TEST(PlayerProperties, TheLocalRecordTravelsAndComesBackWhole) {
    fixtures::MatchServices services;
    // Coins are kept as text, so the fraction has to survive the trip unchanged.
    prefs::PlayerPrefs::SetString("UserCoins", "12500.5");
    prefs::PlayerPrefs::SetString("CountryLongName", "Norway");
    prefs::PlayerPrefs::SetInt("FlagIndex", 7);
    prefs::PlayerPrefs::SetInt("IsPhotoAssigned", 1);
    prefs::PlayerPrefs::SetString("PhotoAssignedThrough", "AVATAR");
    prefs::PlayerPrefs::SetInt("AvatarIndex", 3);
    GameObj::winCount = 12;
    GameObj::user3PWins = 4;
    GameObj::UDID = "device-1";

    const rooms::ValueMap props = PlayerProperties::Build("Guest12345");
    // The count pins the whole published set: adding or dropping a property has to change this
    // number too.
    EXPECT_EQ(props.size(), 16u);
    // The kind of each value is checked besides its content: the phase travels as a 32-bit
    // integer, the coins as text.
    EXPECT_TRUE(props.at("playerPhase").isInt32());
    EXPECT_TRUE(props.at("playerCoins").isString());
    EXPECT_EQ(props.at("IS_DUMMY"), rooms::Value(std::int32_t{0}));

    // The limits are for the avatar and flag indexes. Avatar 3 is below 12 and flag 7 below 256,
    // so both pass; the flag limit itself is already out of range, as the 256 case in the next
    // test shows.
    const PlayerDataStruct r = PlayerProperties::Read(Actor(props), {12, 256});
    EXPECT_EQ(r.NAME, "Guest12345");
    EXPECT_EQ(r.PHOTON_ID, 2);
    EXPECT_EQ(r.WIN, 12);
    EXPECT_EQ(r.WIN3P, 4);
    EXPECT_EQ(r.COINS, "12500.5");
    EXPECT_EQ(r.COUNTRY, "Norway");
    EXPECT_EQ(r.FLAG_INDEX, 7);
    EXPECT_TRUE(r.HasAvatar());
    EXPECT_EQ(r.AVATAR_INDEX, 3);
    // The image field carries the device's UDID, set above, not an address.
    EXPECT_EQ(r.IMAGE_URL, "device-1");
}

TEST(PlayerProperties, BadValuesFromAPeerGetDefaults) {
    struct Case {
        const char* key;
        rooms::Value value;
        // A predicate instead of an expected value, because the fields checked are partly numbers
        // and partly strings.
        std::function<bool(const PlayerDataStruct&)> holds;
    };
    const std::string longName(100, 'x');
    // Defaults differ by field: -1 for the avatar, 1 for the phase, 0 for flag and counters, empty
    // for coins. Overlong texts are cut, to 32 and 128, not dropped. "12abc" must not pass as 12,
    // and 1 << 40 does not fit the 32 bits of a phase.
    const Case cases[] = {
        {"playerAvatarIndex", std::int32_t{99}, [](auto& r) { return r.AVATAR_INDEX == -1; }},
        {"playerAvatarIndex", std::int32_t{-7}, [](auto& r) { return r.AVATAR_INDEX == -1; }},
        {"playerFlagIndex", std::int32_t{-5}, [](auto& r) { return r.FLAG_INDEX == 0; }},
        {"playerFlagIndex", std::int32_t{256}, [](auto& r) { return r.FLAG_INDEX == 0; }},
        {"playerMatches", "abc", [](auto& r) { return r.MATCHES == 0; }},
        {"playerWin", "12abc", [](auto& r) { return r.WIN == 0; }},
        {"playerLose", std::int32_t{-3}, [](auto& r) { return r.LOST == 0; }},
        {"playerPhase", std::int64_t{1} << 40, [](auto& r) { return r.PHASE == 1; }},
        {"playerPhotoAssigned", std::int32_t{2}, [](auto& r) { return r.PHOTO_ASSIGNED == 0; }},
        {"playerCoins", "lots", [](auto& r) { return r.COINS.empty(); }},
        {"playerName", longName, [](auto& r) { return r.NAME == std::string(32, 'x'); }},
        {"playerImageUrl", std::string(500, 'y'), [](auto& r) { return r.IMAGE_URL.size() == 128; }},
        {"IS_DUMMY", std::int32_t{1}, [](auto& r) { return r.IS_DUMMY == 0; }},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case: two cases share playerAvatarIndex, and the first one's
        // log line must not satisfy the second.
        engine::LogCapture log;
        const PlayerDataStruct r = PlayerProperties::Read(Actor({{c.key, c.value}}), {12, 256});
        EXPECT_TRUE(c.holds(r)) << c.key;
        EXPECT_TRUE(log.Contains(std::string("bad \"") + c.key)) << c.key;
    }
    // Numbers sent as text are read from their text.
    EXPECT_EQ(PlayerProperties::Read(Actor({{"playerWin", "42"}}), {}).WIN, 42);
}
