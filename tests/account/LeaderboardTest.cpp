// The leaderboard against the scripted test server: each kind of reply, the
// restore of a fresh install (once, with what the install gained kept), the
// rows' pictures one at a time, and the intro panel's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/LeaderBoardData.h"
#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "fixtures/JpegBytes.h"
#include "fixtures/ServicesDevice.h"
#include "fixtures/TestHttpServer.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameObj.h"
#include "match/state/SaveData.h"
#include "media/PngCodec.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Text.h"


using fixtures::TestHttpServer;
using prefs::PlayerPrefs;
using Reply = TestHttpServer::Reply;

namespace {

const char* kLeaderboard = "/getLeaderBoard.php";

// The side length is the picture's identity in these tests: the pixels are not looked at, only the
// width that comes back.
std::string Png(int side) {
    const auto bytes = media::PngCodec::Encode(media::Texture(side, side));
    return {bytes.begin(), bytes.end()};
}

std::string Jpeg(int side) {
    const auto bytes = fixtures::JpegBytes(media::Texture(side, side));
    return {bytes.begin(), bytes.end()};
}

Reply Picture(const std::string& bytes) { return {200, bytes, "image/png"}; }

// `prefix` followed by `i` (built so that GCC 12 sees no overlap in it).
std::string Numbered(std::string prefix, int i) { return prefix.append(std::to_string(i)); }

// A reply whose rows are players "p1".. "pN" (with 100 - i wins and 1 loss
// each) and whose own record is `own` ("" for none).
std::string ReplyWith(int rows, const std::string& own, const std::string& result = "true") {
    // Wins fall with the row number, so row 3 is "p3", "player 3" with 97 wins.
    net::Json list = net::Json::array();
    for (int i = 1; i <= rows; ++i)
        list.push_back({{"uid", Numbered("p", i)}, {"name", Numbered("player ", i)}, {"win", 100 - i}, {"lose", 1}});
    // The result is pasted in unquoted, so "true" and "false" become JSON booleans. An empty own
    // record leaves "position":[], an array without a first element.
    return R"({"result":)" + result + R"(,"data":{"leaderboard":)" + list.dump() + R"(,"position":[)" + own + "]}}";
}

// Every value differs from what StoreAccount writes, so a check can tell the server's from the
// device's. The wins add up, 4 + 5 + 3 = 12, and with 3 losses give 15 matches. Coins are a text
// while the wins are numbers.
const std::string kOwn =
    R"({"salt":"new-key","id":"42","name":"Asha K","coins":"5200","win":12,"lose":3,"matches":15,"2pwins":4,"3pwins":5,"4pwins":3,"rank":7})";

// The device's side before a reply: 1000 coins, 2 wins, 1 of them with two seats. It writes the
// preferences directly, so the 1000 coins do not count as gained through CoinTransaction.
void StoreAccount() {
    PlayerPrefs::SetString("m_key", "old-key");
    PlayerPrefs::SetString("m_did", "7");
    PlayerPrefs::SetString("m_pname", "Asha");
    PlayerPrefs::SetString("UserCoins", "1000");
    PlayerPrefs::SetInt("UserWins", 2);
    PlayerPrefs::SetInt("user2PWins", 1);
}

class LeaderboardReplies : public ::testing::Test {
protected:
    LeaderboardReplies() {
        http.Serve(kLeaderboard, {200, ReplyWith(3, kOwn)});
        http.Serve("/updateEntry.php", {200, R"({"result":true})"});
        // Player i gets a picture of side i + 4, so p1 is 5, p3 is 7 and p4 is 8 in the expected
        // lists.
        for (int i = 1; i <= 12; ++i) http.Serve(Numbered("/pictures/p", i) + ".png", Picture(Png(i + 4)));
        StoreAccount();
        // The timed GetCount would otherwise run during the waits, which look for a moment without
        // running routines.
        device.server->CancelInvoke("GetCount");
        device.host.Step();
    }
    // Marks the restore as already done, so a reply changes neither the coins nor the wins.
    void OldInstall() {
        PlayerPrefs::SetInt("IS_OLD_DATA_AVAILABLE", 1);
        device.manager->isDataCleared = false;
    }
    // The count taken first keeps an earlier request from ending the wait. Zero running routines
    // means that the reply is handled and the picture chain behind it is over too.
    bool Ask() {
        const std::size_t before = http.receivedAt(kLeaderboard).size();
        device.server->LeaderboardRequest();
        return device.DeliverUntil([&] { return http.receivedAt(kLeaderboard).size() > before && device.server->runningRoutines() == 0; });
    }
    std::vector<int> PictureSides() const {
        std::vector<int> sides;
        for (const auto& sprite : device.manager->LeaderBoardImageSprites)
            sides.push_back(sprite->texture() == Utility::_obj->noPhotoSelected ? 0 : sprite->texture()->width());
        return sides;
    }
    std::size_t PicturesAsked() const {
        std::size_t count = 0;
        // rfind with position 0 matches only at the start of the path, and the comparison adds 1
        // or 0.
        for (const auto& request : http.received()) count += request.path.rfind("/pictures/", 0) == 0;
        return count;
    }
    // Coin reports and win reports share one address, so the body's pCoins member tells them
    // apart. The bodies stay in order of arrival.
    std::vector<std::string> CoinSends() const {
        std::vector<std::string> bodies;
        for (const auto& request : http.receivedAt("/updateEntry.php"))
            if (request.body.find("pCoins") != std::string::npos) bodies.push_back(request.body);
        return bodies;
    }

    // The server is declared before the device because the device's options need its address. It
    // is also destroyed after the device, which may still have requests open.
    TestHttpServer http;
    fixtures::ServicesDevice device{fixtures::OnGameServer(http.Url("/"))};
};

struct ReplyCase {
    const char* what;
    bool fresh;
    std::string body;
    // From here on the fields are expectations: whether the reply was accepted, then the
    // preferences and the row count it leaves.
    bool stored;
    const char *key, *did, *name, *coins;
    int wins, twoSeatWins;
    std::size_t rows;
};

TEST(LeaderboardReplyCases, EachReplyChangesWhatItsCaseSays) {
    // A restore replaces the coins but adds the wins: 1000 becomes 5200, while 2 + 12 gives 14 and
    // 1 + 4 gives 5. A number that cannot be read, such as "lots" or "many", leaves the device's
    // own value. "300.5" is kept as the text it came as.
    const std::vector<ReplyCase> cases = {
        {"good, an old install", false, ReplyWith(3, kOwn), true, "new-key", "42", "Asha K", "1000", 2, 1, 3},
        {"good, a fresh install", true, ReplyWith(3, kOwn), true, "new-key", "42", "Asha K", "5200", 14, 5, 3},
        {"result false", true, ReplyWith(3, kOwn, "false"), false, "old-key", "7", "Asha", "1000", 2, 1, 0},
        {"no own record", true, ReplyWith(2, ""), true, "old-key", "7", "Asha", "1000", 2, 1, 2},
        {"empty keys, missing and bad numbers", true,
         ReplyWith(1, R"({"salt":"","id":"","coins":"lots","win":"many","2pwins":null})"), true, "old-key", "7",
         "Asha", "1000", 2, 1, 1},
        {"numbers as texts", true, ReplyWith(1, R"({"coins":"300.5","win":"12","2pwins":"4"})"), true, "old-key", "7",
         "Asha", "300.5", 14, 5, 1},
        {"more than ten rows", false, ReplyWith(12, kOwn), true, "new-key", "42", "Asha K", "1000", 2, 1, 12},
        {"zero rows", false, ReplyWith(0, kOwn), true, "new-key", "42", "Asha K", "1000", 2, 1, 0},
        {"not JSON", true, "<html>busy</html>", false, "old-key", "7", "Asha", "1000", 2, 1, 0},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Server and device are new for each case. The expected P_REGISTEREDUSER of 0 after a
        // refused reply holds only if nothing stays from the accepted cases before it.
        TestHttpServer server;
        server.Serve(kLeaderboard, {200, c.body});
        for (int i = 1; i <= 12; ++i) server.Serve(Numbered("/pictures/p", i) + ".png", Picture(Png(8)));
        fixtures::ServicesDevice fresh(fixtures::OnGameServer(server.Url("/")));
        fresh.server->CancelInvoke("GetCount");
        StoreAccount();
        if (!c.fresh) {
            PlayerPrefs::SetInt("IS_OLD_DATA_AVAILABLE", 1);
            fresh.manager->isDataCleared = false;
        }
        fresh.server->LeaderboardRequest();
        // Without the check on received requests the wait could end before the request has reached
        // the server.
        ASSERT_TRUE(fresh.DeliverUntil([&] { return fresh.server->runningRoutines() == 0 && !server.received().empty(); }));
        EXPECT_EQ(fresh.manager->isLbDataFetched, c.stored);
        EXPECT_EQ(PlayerPrefs::GetString("m_key"), c.key);
        EXPECT_EQ(PlayerPrefs::GetString("m_did"), c.did);
        EXPECT_EQ(PlayerPrefs::GetString("m_pname"), c.name);
        EXPECT_EQ(PlayerPrefs::GetInt("P_REGISTEREDUSER"), c.stored ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), c.coins);
        EXPECT_EQ(PlayerPrefs::GetInt("UserWins"), c.wins);
        // An accepted reply also brings the win total into memory, on an old install the unchanged
        // 2. A refused one leaves the 0.
        EXPECT_EQ(GameObj::winCount, c.stored ? c.wins : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("user2PWins"), c.twoSeatWins);
        EXPECT_EQ(fresh.manager->LeaderBoardImageSprites.size(), c.rows);
        // With zero rows the data counts as fetched but the pictures do not, so the two flags
        // differ in that case.
        EXPECT_EQ(fresh.manager->isLbTextureFetched, c.rows > 0);
        EXPECT_EQ(fresh.server->lbCount, static_cast<int>(c.rows));
    }
}

// A fresh install found the server's record of 5200 coins and 12 wins; it
// had won 500 coins and one match before the reply came.
TEST_F(LeaderboardReplies, AFreshInstallRestoresOnceAndKeepsWhatItGainedBeforeTheReply) {
    // Written past CoinTransaction, the 25000 are not a gain. Only the 500 of the next line are
    // carried over: 5200 + 500 = 5700, not 30700.
    PlayerPrefs::SetString("UserCoins", "25000");  // a guest registered offline
    device.manager->CoinTransaction(500);
    GameObj::winCount = 0;
    // The one match won before the reply: 1 + 12 gives the 13 expected below.
    PlayerPrefs::SetInt("UserWins", 1);
    device.server->Update_Win_Lose_Matches();
    device.Deliver();
    EXPECT_TRUE(http.receivedAt("/updateEntry.php").empty()) << "held: they would overwrite the record";

    ASSERT_TRUE(Ask());
    EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), "5700");
    EXPECT_EQ(PlayerPrefs::GetInt("UserWins"), 13);
    EXPECT_EQ(GameObj::winCount, 13);
    // One two-seat win from StoreAccount and the record's 4.
    EXPECT_EQ(GameObj::user2PWins, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("IS_OLD_DATA_AVAILABLE"), 1);
    EXPECT_TRUE(device.DeliverUntil([&] { return device.server->isCoinsUpdated && device.server->isWinLoseUpdated; }));
    // The gain before the reply was held back, so the first coin report the server sees already
    // has the merged sum.
    ASSERT_EQ(CoinSends().size(), 1u);
    EXPECT_NE(CoinSends()[0].find(R"("pCoins":"5700")"), std::string::npos);

    // A match later: its prize goes out at once, and the game over's
    // leaderboard reply, still with the server's old record, restores nothing.
    device.manager->CoinTransaction(1000);
    // One more than the restored 13. A second restore would show at once, as 14 + 12 = 26 wins and
    // a balance without the new prize.
    GameObj::winCount = 14;
    SaveData::SaveLocalData();
    ASSERT_TRUE(Ask());
    // The second report is the prize of 1000. The reply itself adds no third.
    EXPECT_EQ(CoinSends().size(), 2u);
    EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), "6700");
    EXPECT_EQ(GameObj::winCount, 14);
    EXPECT_EQ(PlayerPrefs::GetInt("UserWins"), 14);
}

TEST_F(LeaderboardReplies, PicturesComeOneAtATimeAndABadOneShowsTheNoPhotoPicture) {
    OldInstall();
    const std::string rows = R"({"uid":"p1"},{"uid":"gone"},{"uid":"big"},{"uid":"../p1"},{"uid":"text"},)"
                             R"({"uid":"photo"},{"uid":"p3"})";
    http.Serve(kLeaderboard, {200, R"({"result":true,"data":{"leaderboard":[)" + rows + "]}}"});
    // The same picture the constructor serves, but held back, which leaves time to see whether a
    // second request starts meanwhile.
    http.Queue("/pictures/p1.png", {200, Png(5), "image/png", 1.0});
    // A readable PNG, so its 0 in the expected list comes from its size of 1025 and not from its
    // bytes.
    http.Serve("/pictures/big.png", Picture(Png(1025)));
    http.Serve("/pictures/text.png", {200, "not a picture", "text/plain"});
    // JPEG bytes under a .png name are still shown: the side of 9 arrives in row 6.
    http.Serve("/pictures/photo.png", {200, Jpeg(9), "image/jpeg"});
    device.server->LeaderboardRequest();
    ASSERT_TRUE(device.DeliverUntil([&] { return PicturesAsked() > 0; }));
    // The condition is never true, so this only lets the time run out.
    device.DeliverUntil([] { return false; }, 5);
    EXPECT_EQ(PicturesAsked(), 1u) << "the next waits for the first";
    ASSERT_TRUE(device.DeliverUntil([&] { return device.manager->isLbTextureFetched; }));
    // In row order: p1 is 5, then the absent, the too large, the refused and the unreadable one as
    // 0, then 9, and p3 is 7. Failed rows keep their place, so later pictures do not move up.
    EXPECT_EQ(PictureSides(), (std::vector<int>{5, 0, 0, 0, 0, 9, 7}));
    // Seven rows less "../p1", whose link at index 3 stays empty.
    EXPECT_EQ(PicturesAsked(), 6u) << "a uid that could leave the folder is never asked for";
    EXPECT_EQ(device.manager->LeaderBoardImageLinks[3], "");
}

TEST_F(LeaderboardReplies, ANewerReplyCancelsTheChainStillRunning) {
    OldInstall();
    // The late answer keeps the first chain waiting at its first picture when the second reply
    // arrives.
    http.Queue("/pictures/p1.png", {200, Png(5), "image/png", 1.5});
    device.server->LeaderboardRequest();
    ASSERT_TRUE(device.DeliverUntil([&] { return PicturesAsked() == 1; }));
    const std::string newer = R"({"result":true,"data":{"leaderboard":[{"uid":"p3"},{"uid":"p4"}]}})";
    // Queued only now, when the first request has had its three-row reply, so the second request
    // is the one that takes it.
    http.Queue(kLeaderboard, {200, newer});
    device.server->LeaderboardRequest();
    // Two links show that the newer reply has replaced the three rows. Only after that does the
    // fetched flag speak for the new chain.
    ASSERT_TRUE(device.DeliverUntil([&] { return device.manager->LeaderBoardImageLinks.size() == 2; }));
    ASSERT_TRUE(device.DeliverUntil([&] { return device.manager->isLbTextureFetched; }));
    device.DeliverUntil([] { return false; }, 40);  // the old chain's late answer comes and goes
    // p3 is 7 and p4 is 8. A picture from the old chain would show as a 5 or as a third entry.
    EXPECT_EQ(PictureSides(), (std::vector<int>{7, 8})) << "entry i is row i of the stored reply";
    EXPECT_EQ(device.manager->leaderBoardData["data"]["leaderboard"].size(), 2u);
}

// The panel on the intro, filled from a reply stored by hand.
class LeaderboardPanelRows : public fixtures::MenuFixture {
protected:
    LeaderboardPanelRows() {
        Boot();
        PlayerPrefs::SetInt("APP_RATED", 1);  // no start popup comes
        Open("IntroScreen");
        // Read only after the intro is open, since the panel comes from that screen's controller.
        panel = IntroController::_instance->_leaderboardScreen;
    }
    engine::GameObject* Row(const std::string& path) const { return panel->Find("LbObject/" + path); }
    // The path must lead to an object with this component; the result is used without a null
    // check, here and in Sprite.
    std::string Text(const std::string& path) const { return Row(path)->GetComponent<ui::Text>()->text; }
    media::SpritePtr Sprite(const std::string& path) const { return Row(path)->GetComponent<ui::Image>()->sprite; }

    engine::GameObject* panel = nullptr;
};

TEST_F(LeaderboardPanelRows, RowsFillOnceTheReplyAndItsPicturesAreThereWithTheOwnRowMarked) {
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf()) << "parked";
    GameManager& manager = *GameManager::_obj;
    net::Json rows = net::Json::array();
    // Twelve rows for ten stripes. Row 2 carries the device's own UDID, and the losses are texts
    // while the wins are numbers, so both forms are read.
    for (int i = 1; i <= 12; ++i)
        rows.push_back({{"uid", i == 2 ? GameObj::UDID : Numbered("p", i)},
                        {"name", Numbered("a very long player name ", i)},
                        {"win", 50 - i},
                        {"lose", std::to_string(i)}});
    manager.leaderBoardData = {{"result", true},
                               {"data", {{"leaderboard", rows}, {"position", {{{"rank", "2"}, {"win", 48}, {"lose", 2}}}}}}};
    manager.isLbDataFetched = true;
    // Sprite i has side i, so a stripe's width names the row its picture came from.
    for (int i = 1; i <= 12; ++i)
        manager.LeaderBoardImageSprites.push_back(
            std::make_shared<media::Sprite>("p", std::make_shared<media::Texture>(i, i)));
    PlayerPrefs::SetString("m_pname", "asha the great player of ludo");
    // Side 33 matches none of the row pictures, and the stored name differs from row 2's name in
    // the reply.
    Utility::_obj->userPic = std::make_shared<media::Texture>(33, 33);

    panel->SetActive(true);
    host.RunFor(2.5);
    EXPECT_FALSE(Row("lbContainer/lbStripe1")->activeSelf()) << "pictures not all there: hidden";
    // Nothing is called on the panel here: it has to notice the flag by itself while it is open.
    manager.isLbTextureFetched = true;
    host.RunFor(1.0);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Row(Numbered("lbContainer/lbStripe", i))->activeSelf()) << i;
    // Each word gets a capital, and a long name is cut to 18 characters with two dots after them.
    EXPECT_EQ(Text("lbContainer/lbStripe1/name/pName"), "A Very Long Player..");
    EXPECT_EQ(Sprite("lbContainer/lbStripe1/name/frame/img")->texture()->width(), 1);
    EXPECT_FALSE(Row("lbContainer/lbStripe1/highlighter")->activeSelf());
    EXPECT_EQ(Text("lbContainer/lbStripe1/win/value"), "49");
    EXPECT_EQ(Text("lbContainer/lbStripe1/lose/value"), "1");
    EXPECT_TRUE(Row("lbContainer/lbStripe2/highlighter")->activeSelf());
    // The own row takes the stored name and userPic instead of what the reply says about the
    // player.
    EXPECT_EQ(Text("lbContainer/lbStripe2/name/pName"), "Asha The Great Pla..");
    EXPECT_EQ(Sprite("lbContainer/lbStripe2/name/frame/img")->texture(), Utility::_obj->userPic);
    EXPECT_EQ(Sprite("lbContainer/lbStripe10/name/frame/img")->texture()->width(), 10);
    EXPECT_EQ(Text("you/rank/value"), "2");
    EXPECT_EQ(Text("you/win/value"), "48");
    EXPECT_EQ(Text("you/lose/value"), "2");
    EXPECT_EQ(Sprite("you/name/frame/img")->texture(), Utility::_obj->userPic);

    // Opened again after a reply of three rows where the player has moved
    // off the board: the others stay hidden and no row stays marked.
    manager.leaderBoardData = net::LenientJson::Parse(ReplyWith(3, R"({"rank":40})"));
    // Keeps one sprite for each of the three rows.
    manager.LeaderBoardImageSprites.resize(3);
    // Runs the fill again directly instead of closing and opening the panel. Stripes 4 to 10 and
    // the mark on stripe 2 are still there from the first fill, so the refill has to take them
    // away.
    LeaderBoardData::_instance->OnCheckLbData();
    host.Step(2);
    EXPECT_TRUE(Row("lbContainer/lbStripe3")->activeSelf());
    EXPECT_FALSE(Row("lbContainer/lbStripe4")->activeSelf());
    EXPECT_FALSE(Row("lbContainer/lbStripe2/highlighter")->activeSelf());
    // Short enough to stay whole, so only the capital is added.
    EXPECT_EQ(Text("lbContainer/lbStripe2/name/pName"), "Player 2");
    // The rank is a number here and was the text "2" before; both are shown.
    EXPECT_EQ(Text("you/rank/value"), "40");
}

}  // namespace
