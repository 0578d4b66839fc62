// The downloaded lists and the leaderboard against a ludo-game-server
// process: the shipped documents it serves, and a leaderboard of several
// registered players, some with pictures, fetched by the watcher's probe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/ServerRequest.h"
#include "fixtures/GameServerProcess.h"
#include "fixtures/ServicesDevice.h"
#include "match/state/GameObj.h"
#include "media/PngCodec.h"
#include "prefs/PlayerPrefs.h"

using prefs::PlayerPrefs;

namespace {

// The array of these is written in falling order of wins, 30, 20, 10, because the checks read
// rivals[i] as the expected row i of the leaderboard.
struct Rival {
    const char* uid;
    const char* name;
    int wins;
    int pictureSide;  // 0: no picture uploaded
};

TEST(ContentRoad, ListsAndTheLeaderboardWithItsPicturesComeFromTheServer) {
    fixtures::GameServerProcess gameServer;
    const Rival rivals[] = {{"rival-a", "Rita", 30, 40}, {"rival-b", "Bo", 20, 0}, {"rival-c", "Cy", 10, 60}};
    for (const Rival& r : rivals) {
        const auto account = gameServer.Register(r.uid, r.name);
        // The numbers agree with each other: Rita's 30 wins and 2 losses make 32 matches, and the
        // wins all count as two-player ones.
        const nlohmann::ordered_json statistics{{"uid", r.uid},        {"matches", r.wins + 2}, {"winCount", r.wins},
                                                {"loseCount", 2},      {"user2PWins", r.wins},  {"user3PWins", 0},
                                                {"user4PWins", 0}};
        ASSERT_EQ(gameServer.Signed(account, "/updateEntry.php", statistics.dump()).status, 200);
        // Bo's side of 0 skips the upload, so his row later has to fall back to the no-photo
        // picture.
        if (r.pictureSide == 0) continue;
        const auto png = media::PngCodec::Encode(media::Texture(r.pictureSide, r.pictureSide));
        ASSERT_EQ(gameServer.UploadPicture(account, r.uid, {png.begin(), png.end()}).status, 200);
    }

    auto options = fixtures::OnGameServer(gameServer.BaseUrl());
    const std::string documents = gameServer.BaseUrl() + "documents/";
    options.chatMessagesDocumentUrl = documents + "chatmessages.json";
    options.girlsNamesDocumentUrl = documents + "girlsnames.json";
    options.boysNamesDocumentUrl = documents + "boysnames.json";
    // The test makes no leaderboard request itself. With the watcher off, the wait below would
    // have nothing to start that download.
    options.watcher = true;
    fixtures::ServicesDevice device(options);
    // This device's player, registered before, on an install restored long ago.
    const auto own = gameServer.Register(GameObj::UDID, "Asha");
    // Key and did must come from this registration, because the fetch is signed with them and the
    // last checks expect both unchanged.
    PlayerPrefs::SetString("m_key", own.key);
    PlayerPrefs::SetString("m_did", own.did);
    PlayerPrefs::SetString("m_pname", "Asha");
    PlayerPrefs::SetInt("IS_OLD_DATA_AVAILABLE", 1);
    device.manager->isDataCleared = false;

    const ThirdPartyController& record = *device.record;
    // Four downloads finish in an order of their own, so one wait covers their flags together.
    ASSERT_TRUE(device.DeliverUntil([&] {
        return device.manager->isLbTextureFetched && record.isChatMessagesFetched && record.dummyGirlsNamesFetched &&
               record.dummyBoysNamesFetched;
    }, 900));
    EXPECT_FALSE(record.ChatMessages.empty());
    EXPECT_EQ(record.ChatMessages.size(), record.ChatMessageColor.size());
    EXPECT_FALSE(Utility::_obj->FemaleAvatarNames.empty());
    EXPECT_FALSE(Utility::_obj->MaleAvatarNames.empty());

    const net::Json& rows = device.manager->leaderBoardData["data"]["leaderboard"];
    // Three rivals and this device's own player.
    ASSERT_EQ(rows.size(), 4u);
    std::vector<int> sides;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rivals[i].uid);
        EXPECT_EQ(rows[i]["uid"], rivals[i].uid);
        EXPECT_EQ(rows[i]["win"], rivals[i].wins);
    }
    // A sprite holding the shared no-photo texture counts as 0, recognised by pointer and not by
    // size. Sides 40 and 60 therefore prove whose picture landed in which row, and the last 0 is
    // the own player, who uploaded none.
    for (const auto& sprite : device.manager->LeaderBoardImageSprites)
        sides.push_back(sprite->texture() == Utility::_obj->noPhotoSelected ? 0 : sprite->texture()->width());
    EXPECT_EQ(sides, (std::vector<int>{40, 0, 60, 0})) << "the pictures in row order, none where none was uploaded";
    const net::Json& position = device.manager->leaderBoardData["data"]["position"][0];
    // No statistics were sent for the own player, who therefore ranks behind 30, 20 and 10 wins.
    EXPECT_EQ(position["rank"], 4);
    EXPECT_EQ(PlayerPrefs::GetString("m_key"), own.key) << "a signed request gets its own key back";
    EXPECT_EQ(PlayerPrefs::GetString("m_did"), own.did);
}

}  // namespace
