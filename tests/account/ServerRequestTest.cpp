// The game-server client against the scripted test server: each request's
// body and signature, its handling per reply, the players-online timer and
// the picture upload.
#include "account/ServerRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "fixtures/ServicesDevice.h"
#include "fixtures/TestHttpServer.h"
#include "match/state/GameObj.h"
#include "net/Digest.h"
#include "net/HttpClient.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/SceneRegistry.h"
#include "ui/Text.h"

using fixtures::TestHttpServer;
using prefs::PlayerPrefs;

namespace {

const std::string kKey = "k3y-of-player";
const std::string kOk = R"({"result":true})";

class ServerRequests : public ::testing::Test {
protected:
    ServerRequests() {
        for (const char* path : {"/updateEntry.php", "/PlayersCount.php", "/updateScore.php", "/getLeaderBoard.php",
                                 "/fbUserDetails.php", "/uploadProfilePic.php"})
            http.Serve(path, {200, kOk});
        device.host.Step();  // the first frames: no name yet, so the timer sends nothing
        // An install restored long ago: a fresh one holds its coins and
        // statistics back until its leaderboard restore (LeaderboardTest).
        PlayerPrefs::SetInt("IS_OLD_DATA_AVAILABLE", 1);
        device.manager->isDataCleared = false;
    }

    // The last request that reached `path`.
    TestHttpServer::Received Last(const std::string& path) {
        auto list = http.receivedAt(path);
        EXPECT_FALSE(list.empty()) << path;
        return list.empty() ? TestHttpServer::Received{} : list.back();
    }
    // Waits, in real time and without frames, until the server holds `count`
    // requests at `path`: a hung request must have arrived before the game
    // clock gives it up, or the reply held for it would meet the next one.
    bool Arrived(const std::string& path, std::size_t count) {
        for (int i = 0; i < 400 && http.receivedAt(path).size() < count; ++i) net::HttpClient::Current().Settle(0.05);
        return http.receivedAt(path).size() >= count;
    }
    static std::string Header(const TestHttpServer::Received& r, const std::string& name) {
        for (const auto& [key, value] : r.headers)
            if (key == name) return value;
        return {};
    }

    TestHttpServer http;
    fixtures::ServicesDevice device{fixtures::OnGameServer(http.Url("/"))};
    ServerRequest& server = *device.server;
};

struct BodyCase {
    const char* what;
    std::function<void(ServerRequest&)> send;
    const char* path;
    std::string body;  // ${U} is the device id, ${H:x} the signature of x
};

std::string Expand(std::string text) {
    for (std::size_t at; (at = text.find("${U}")) != std::string::npos;) text.replace(at, 4, GameObj::UDID);
    for (std::size_t at; (at = text.find("${H:")) != std::string::npos;) {
        const std::size_t end = text.find('}', at);
        text.replace(at, end + 1 - at, net::Digest::Sha1Hex(text.substr(at + 4, end - at - 4) + kKey));
    }
    return text;
}

TEST_F(ServerRequests, EachRequestSendsItsKeysInOrderAsUtf8JsonSignedWithTheKey) {
    engine::SetLogLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    server.CancelInvoke("GetCount");  // the timer's own requests would come between
    PlayerPrefs::SetString("m_key", kKey);
    PlayerPrefs::SetString("m_did", "17");
    PlayerPrefs::SetString("m_pname", "Jörg \"J\"");
    PlayerPrefs::SetString("UserCoins", "25500");
    PlayerPrefs::SetString("LanguageShortName", "HI");
    PlayerPrefs::SetString("CountryShortName", "");
    GameObj::userMatches = 9, GameObj::winCount = 5, GameObj::loseCount = 4;
    GameObj::user2PWins = 3, GameObj::user3PWins = 1, GameObj::user4PWins = 1;
    GameObj::PLATFORM = "android";
    const std::vector<BodyCase> cases = {
        {"coins", [](ServerRequest& s) { s.UpdateCoinsToServer(); }, "/updateEntry.php",
         R"({"uid":"${U}","pCoins":"25500"})"},
        {"statistics", [](ServerRequest& s) { s.Update_Win_Lose_Matches(); }, "/updateEntry.php",
         R"({"uid":"${U}","matches":9,"winCount":5,"loseCount":4,"user2PWins":3,"user3PWins":1,"user4PWins":1})"},
        {"name", [](ServerRequest& s) { s.UpdateNameToServer(); }, "/updateEntry.php",
         R"({"uid":"${U}","pName":"Jörg \"J\""})"},
        {"language", [](ServerRequest& s) { s.UpdateLanguageToServer(); }, "/updateEntry.php",
         R"({"uid":"${U}","language":"HI"})"},
        {"empty country", [](ServerRequest& s) { s.UpdateCountryToServer(); }, "/updateEntry.php",
         R"({"uid":"${U}","country":"not_set"})"},
        {"login type", [](ServerRequest& s) { s.UpdateLoginTypeToServer(); }, "/updateEntry.php",
         R"({"uid":"${U}","logintype":"guest"})"},
        {"hascount", [](ServerRequest& s) { s.UpdateHasCountToServer(0); }, "/updateEntry.php",
         R"({"uid":"${U}","hascount":0})"},
        {"players count", [](ServerRequest& s) { s.PlayerCount("get"); }, "/PlayersCount.php",
         R"({"dId":"17","hash":"${H:17}","fetchType":"get"})"},
        {"start report", [](ServerRequest& s) { s.PlayerCount("post", "2", true); }, "/PlayersCount.php",
         R"({"dId":"17","hash":"${H:17}","fetchType":"post","mode":"2","action":"start","hascounttype":"2"})"},
        {"score", [](ServerRequest& s) { s.UpdateScoreRequest("+1", "3p"); }, "/updateScore.php",
         R"({"uid":"${U}","dId":"17","hash":"${H:+1}","score":"+1","matchType":"3p","pName":"Jörg \"J\"","platform":"android"})"},
        {"logout", [](ServerRequest& s) { s.StartCoroutine(s.LogOutFB()); }, "/fbUserDetails.php",
         R"({"uid":"${U}","loginstatus":"false"})"},
        {"leaderboard", [](ServerRequest& s) { s.LeaderboardRequest(); }, "/getLeaderBoard.php",
         R"({"uid":"${U}","dId":"17","hash":"${H:17}"})"},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.send(server);
        device.Deliver();
        const auto request = Last(c.path);
        EXPECT_EQ(request.body, Expand(c.body));
        const std::string time = Header(request, "X-Ludo-Time");
        EXPECT_EQ(Header(request, "X-Ludo-Signature"),
                  net::Digest::HmacSha256Hex(kKey, time + "\n" + c.path + "\n" + request.body));
    }
    for (const auto& request : http.received())
        for (const auto& [name, value] : request.headers)
            EXPECT_EQ(value.find(kKey), std::string::npos) << name;
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    engine::SetLogLevel(engine::LogLevel::Info);
}

TEST_F(ServerRequests, WithoutAKeyNothingIsSignedAndTheHashIsOverTheEmptyText) {
    server.PlayerCount("get");
    device.Deliver();
    const auto request = Last("/PlayersCount.php");
    EXPECT_EQ(request.body, R"({"dId":"","hash":"da39a3ee5e6b4b0d3255bfef95601890afd80709","fetchType":"get"})");
    EXPECT_TRUE(Header(request, "X-Ludo-Signature").empty());
}

struct ReplyCase {
    const char* what;
    TestHttpServer::Reply reply;
    bool coinsSent;
    std::array<int, 4> counts;
};

TEST_F(ServerRequests, EachReplyIsHandledAsItsCaseSays) {
    const std::string counts = R"("data":{"p_count":[{"count":3},{"count":4},{"count":5},{"count":6}]})";
    const std::vector<ReplyCase> cases = {
        {"success", {200, "{\"result\":true," + counts + "}"}, true, {3, 4, 5, 6}},
        {"result false", {200, "{\"result\":false," + counts + "}"}, false, {3, 4, 5, 6}},
        {"missing members", {200, "{}"}, false, {0, 0, 0, 0}},
        {"numeric texts, a short list", {200, R"({"result":"true","data":{"p_count":[{"count":"12"},{"count":"7"}]}})"},
         true, {12, 7, 0, 0}},
        {"not JSON", {200, "<html>busy</html>", "text/html"}, false, {0, 0, 0, 0}},
        {"HTTP 500", {500, kOk}, false, {50, 50, 50, 50}},
        {"no answer", TestHttpServer::Reply::Never(), false, {50, 50, 50, 50}},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.isCoinsUpdated = false;
        server.compCount = server.localCount = server.multiCount = server.privateCount = 50;
        http.Queue("/updateEntry.php", c.reply);
        http.Queue("/PlayersCount.php", c.reply);
        const std::size_t entries = http.receivedAt("/updateEntry.php").size() + 1,
                          countRequests = http.receivedAt("/PlayersCount.php").size() + 1;
        server.UpdateCoinsToServer();
        server.PlayerCount("get");
        if (c.reply.never) {
            ASSERT_TRUE(Arrived("/updateEntry.php", entries) && Arrived("/PlayersCount.php", countRequests));
            device.host.RunFor(14.9);
            EXPECT_EQ(server.runningRoutines(), 2) << "still waiting";
            device.host.RunFor(0.15);
        } else {
            device.Deliver();
        }
        EXPECT_EQ(server.runningRoutines(), 0);
        EXPECT_EQ(server.isCoinsUpdated, c.coinsSent);
        EXPECT_EQ((std::array{server.compCount, server.localCount, server.multiCount, server.privateCount}), c.counts);
    }
    // After a hung request the next one goes and is taken.
    server.UpdateCoinsToServer();
    EXPECT_TRUE(device.DeliverUntil([&] { return server.isCoinsUpdated; }));
}

TEST_F(ServerRequests, APictureGivenDuringAnUploadGoesWhenItEndsAndAHungUploadBlocksNothing) {
    http.Queue("/uploadProfilePic.php", TestHttpServer::Reply::Never());
    PlayerPrefs::SetInt("IsPhotoChanged", 1);
    server.UploadProfilePic(std::make_shared<media::Texture>(8, 8));
    device.host.Step(2);  // a frame's wait, then it goes
    ASSERT_TRUE(Arrived("/uploadProfilePic.php", 1));
    EXPECT_TRUE(server.isPic_CR_Running);
    server.UploadProfilePic(std::make_shared<media::Texture>(300, 200));
    server.UploadProfilePic(std::make_shared<media::Texture>(40, 40));
    device.host.RunFor(15.1);  // the first is given up
    EXPECT_TRUE(device.DeliverUntil([&] { return server.isPhotoUpdated; }));
    const auto uploads = http.receivedAt("/uploadProfilePic.php");
    ASSERT_EQ(uploads.size(), 2u) << "the latest picture given, once";
    ASSERT_EQ(uploads[1].formParts.size(), 2u);  // in the order of their names
    EXPECT_EQ(uploads[1].formParts[0].rfind("profile_pic:" + GameObj::UDID + ".png:", 0), 0u);
    EXPECT_EQ(uploads[1].formParts[1], "uid=" + GameObj::UDID);
    EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), 0);
    EXPECT_FALSE(server.isPic_CR_Running);
}

TEST_F(ServerRequests, AMarkerStaysWhenTheValueChangedWhileItsRequestWasOut) {
    PlayerPrefs::SetString("m_pname", "Asha");
    PlayerPrefs::SetInt("IsNameChanged", 1);
    server.UpdateNameToServer();
    PlayerPrefs::SetString("m_pname", "Asha K");
    device.Deliver();
    EXPECT_EQ(PlayerPrefs::GetInt("IsNameChanged"), 1);
    EXPECT_FALSE(server.isNameUpdated) << "the new name is still to be sent";
    EXPECT_EQ(PlayerPrefs::GetString("m_pname"), "Asha K");
    server.UpdateNameToServer();
    device.Deliver();
    EXPECT_EQ(PlayerPrefs::GetInt("IsNameChanged"), 0);
    EXPECT_TRUE(server.isNameUpdated);
}

// The counts shown on the selection scene's mode buttons, fetched on the
// virtual clock: every 10 s from the first frame on (0.1 s, 10.1 s, ...),
// each tick only while the player has a name, with a presence report until
// one is taken.
TEST_F(ServerRequests, CountsComeEveryTenSecondsWhileThePlayerHasANameAndShowOnTheModeButtons) {
    scenes::RegisterAllScenes();
    device.host.LoadScene("GameSelection");
    device.host.Step(2);
    http.Serve("/updateEntry.php", {200, R"({"result":false})"});
    http.Serve("/PlayersCount.php", {200, R"({"data":{"p_count":[{"count":1},{"count":2},{"count":3},{"count":4}]}})"});
    auto runTo = [&](double t) {
        device.host.RunFor(t - engine::Time::time());
        device.Deliver();
    };
    auto sent = [&] {
        return std::pair{http.receivedAt("/PlayersCount.php").size(), http.receivedAt("/updateEntry.php").size()};
    };
    runTo(20.5);
    EXPECT_EQ(sent(), (std::pair<std::size_t, std::size_t>{0, 0})) << "no name: nothing";

    PlayerPrefs::SetString("m_pname", "Asha");
    runTo(30.05);
    EXPECT_EQ(sent(), (std::pair<std::size_t, std::size_t>{0, 0}));
    runTo(30.15);
    EXPECT_EQ(sent(), (std::pair<std::size_t, std::size_t>{1, 1})) << "a count request and a presence report";
    const std::vector<std::pair<const char*, const std::string*>> badges = {
        {"ComputerMode", &server.compCountString}, {"LocalMode", &server.localCountString},
        {"OnlineMode", &server.multiCountString}, {"ChallengeMode", &server.privateCountString}};
    for (const auto& [mode, count] : badges) {
        SCOPED_TRACE(mode);
        EXPECT_FALSE(count->empty());
        const std::string badge = std::string("Canvas/ModeButtons/") + mode + "/playerCount";
        ASSERT_NE(engine::GameObject::FindInScenes(badge), nullptr);
        EXPECT_EQ(engine::GameObject::FindInScenes(badge + "/count")->GetComponent<ui::Text>()->text, *count);
    }
    EXPECT_EQ(server.compCount, 1);
    EXPECT_EQ(server.privateCount, 4);

    runTo(40.15);
    EXPECT_EQ(sent(), (std::pair<std::size_t, std::size_t>{2, 2})) << "the refused report again";
    http.Serve("/updateEntry.php", {200, kOk});
    runTo(50.15);
    EXPECT_EQ(sent(), (std::pair<std::size_t, std::size_t>{3, 3}));
    runTo(60.15);
    EXPECT_EQ(sent(), (std::pair<std::size_t, std::size_t>{4, 3})) << "taken: no report until the flag is cleared";
    server.isHasCountUpdated = false;
    GameManager::_obj->isGamePlayStarted = true;
    GameObj::modeSelected = "LocalMode";
    runTo(70.15);
    const auto requests = http.receivedAt("/PlayersCount.php");
    ASSERT_EQ(requests.size(), 6u) << "a match: the start report beside the count request";
    const int reports = std::count_if(requests.end() - 2, requests.end(), [](const auto& r) {
        return r.body.find(R"("fetchType":"post","mode":"2","action":"start","hascounttype":"2")") != std::string::npos;
    });
    EXPECT_EQ(reports, 1);
}

}  // namespace

// A counts reply that comes while the player search is open refreshes its
// count: the online table's in "OnlineMode", the private room's in
// "ChallengeMode".
TEST_F(ServerRequests, ACountsReplyShowsOnThePlayerSearchScreen) {
    scenes::RegisterAllScenes();
    struct Case {
        const char* mode;
        std::string ServerRequest::*shown;
    };
    for (const Case& c : {Case{"OnlineMode", &ServerRequest::multiCountString},
                          Case{"ChallengeMode", &ServerRequest::privateCountString}}) {
        SCOPED_TRACE(c.mode);
        GameObj::isOnline = true;
        GameObj::isWorldWide = std::string(c.mode) == "OnlineMode";
        GameObj::modeSelected = c.mode;
        GameObj::numOfPlayers = 2;
        PlayerPrefs::SetString("UserCoins", "100000");
        device.host.LoadScene("LudoBoard");
        device.host.Step(3);
        ASSERT_EQ(GameObj::screenName, "ConnectingPlayerScreen");
        const std::string badge = "Canvas/ConnectingPlayerScreen/connectingScreen1/playerCount";
        http.Queue("/PlayersCount.php",
                   {200, R"({"data":{"p_count":[{"count":10},{"count":20},{"count":300},{"count":4000}]}})"});
        server.PlayerCount("get");
        device.Deliver();
        ASSERT_NE(engine::GameObject::FindInScenes(badge), nullptr);
        EXPECT_TRUE(engine::GameObject::FindInScenes(badge)->activeInHierarchy());
        EXPECT_EQ(engine::GameObject::FindInScenes(badge + "/count")->GetComponent<ui::Text>()->text, server.*c.shown);
        EXPECT_FALSE((server.*c.shown).empty());
    }
}
