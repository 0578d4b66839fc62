// The whole account road against a ludo-game-server process: the user check,
// a background registration, the reports and the name change, the picture,
// the players-online tick and the leaderboard with the own rank, every
// request signed once the key has come; afterwards the server holds it all.
#include <gtest/gtest.h>

#include "account/RegisterUserScreen.h"
#include "account/ServerRequest.h"
#include "account/UserChecker.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fixtures/GameServerProcess.h"
#include "fixtures/ServicesDevice.h"
#include "match/state/GameObj.h"
#include "media/PngCodec.h"
#include "net/Digest.h"
#include "prefs/PlayerPrefs.h"

using prefs::PlayerPrefs;

namespace {

TEST(AccountRoad, TheServerHoldsWhatTheClientReportedOverSignedRequests) {
    fixtures::GameServerProcess gameServer;
    auto options = fixtures::OnGameServer(gameServer.BaseUrl());
    options.userChecker = true;
    fixtures::ServicesDevice device(options);
    ServerRequest& server = *device.server;
    PlayerPrefs::SetString("m_pname", "Asha");
    PlayerPrefs::SetString("CountryShortName", "IN");
    PlayerPrefs::SetString("LanguageShortName", "HI");
    device.host.Step();
    device.host.RunFor(0.5);
    ASSERT_TRUE(device.DeliverUntil([&] { return device.checker->isUserChecked; }));
    EXPECT_TRUE(device.checker->doRegister) << "unknown to the server, with a name";

    // The intro start registers in the background.
    PlayerPrefs::SetString("UserCoins", "25000");
    engine::GameObject::Create("Intro")->AddComponent<RegisterUserScreen>();
    ASSERT_TRUE(device.DeliverUntil([] { return !PlayerPrefs::GetString("m_key").empty(); }));
    const fixtures::GameServerProcess::Account account{GameObj::UDID, PlayerPrefs::GetString("m_did"),
                                                       PlayerPrefs::GetString("m_key")};
    EXPECT_EQ(PlayerPrefs::GetInt("P_REGISTEREDUSER"), 1);
    ASSERT_TRUE(device.DeliverUntil([&] { return device.manager->isLbDataFetched; })) << "asked after registering";
    EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), "25000") << "a new record on the server has nothing to restore";

    // Reports and changes, all signed from here on.
    PlayerPrefs::SetString("UserCoins", "31000");
    GameObj::userMatches = 7, GameObj::winCount = 4, GameObj::loseCount = 3;
    GameObj::user2PWins = 2, GameObj::user3PWins = 1, GameObj::user4PWins = 1;
    PlayerPrefs::SetString("m_pname", "Asha Ürün");
    PlayerPrefs::SetInt("IsNameChanged", 1);
    PlayerPrefs::SetInt("IsPhotoChanged", 1);
    PlayerPrefs::SetInt("IsPhotoAssigned", 1);
    Utility::_obj->userPic = std::make_shared<media::Texture>(30, 20);
    server.UpdateCoinsToServer();
    server.Update_Win_Lose_Matches();
    server.UpdateNameToServer();
    server.UpdatePicAfterInternet();
    server.UpdateScoreRequest("+1", "2p");
    ASSERT_TRUE(device.DeliverUntil([&] {
        // A picture given while an earlier upload runs goes up after it, so
        // the change is held only once no upload is left.
        return server.isCoinsUpdated && server.isWinLoseUpdated && server.isNameUpdated && server.isPhotoUpdated &&
               PlayerPrefs::GetInt("IsPhotoChanged") == 0;
    }));
    EXPECT_EQ(PlayerPrefs::GetInt("IsNameChanged"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), 0);

    // A players-online tick sends its presence report and its count request
    // together; the server takes both.
    device.host.RunFor(10.1 - std::fmod(engine::Time::time() - 0.1, 10.0));
    ASSERT_TRUE(device.DeliverUntil([&] { return server.isHasCountUpdated && !server.compCountString.empty(); }));
    EXPECT_EQ(server.compCount, 0);

    device.manager->isLbDataFetched = false;
    server.LeaderboardRequest();
    ASSERT_TRUE(device.DeliverUntil([&] { return device.manager->isLbDataFetched; }));
    const net::Json& own = device.manager->leaderBoardData["data"]["position"][0];
    EXPECT_EQ(own["rank"], 1);
    EXPECT_EQ(own["name"], "Asha Ürün");

    // What the server holds, read by the player's own signed request.
    const nlohmann::ordered_json ask{{"uid", account.uid}, {"dId", account.did},
                                     {"hash", net::Digest::Sha1Hex(account.did + account.key)}};
    const auto reply = gameServer.Signed(account, "/getLeaderBoard.php", ask.dump());
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto& held = reply.json["data"]["position"][0];
    EXPECT_EQ(held["name"], "Asha Ürün");
    EXPECT_EQ(held["coins"], "31000");
    EXPECT_EQ(held["win"], 4);
    EXPECT_EQ(held["matches"], 7);
    EXPECT_EQ(held["2pwins"], 2);
    const auto picture = gameServer.Get("/pictures/" + account.uid + ".png");
    ASSERT_EQ(picture.status, 200);
    const auto decoded = media::PngCodec::Decode({picture.body.begin(), picture.body.end()});
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 100);
    EXPECT_EQ(decoded->height(), 100);
}

}  // namespace
