/*
 * Builds fixed JSON bodies for the game-server endpoints and posts them through Send, which joins
 * the base address and the endpoint file. Start fires the leaderboard request; the others run when
 * called. Replies are examined only for transport errors, which go to the log.
 */
#include "account/devtest/RestTest.h"

#include "account/ServerRequest.h"
#include "app/Settings.h"
#include "engine/Log.h"
#include "match/state/GameObj.h"
#include "net/HttpClient.h"

namespace {
constexpr const char* kTestPlayerName = "Test Player";
}  // namespace

void RestTest::Start() { LeaderboardRequest(); }

std::string RestTest::TestKey() { return app::Settings::Current().GetString("devTestKey"); }

// Uses the game's own hash routine, so a test hash differs from a real one only in its key.
std::string RestTest::GetHashKey(const std::string& key1, const std::string& key2) {
    return ServerRequest::GetHashKey(key1, key2);
}

net::Json RestTest::TestDevice() {
    net::Json body;
    body["dId"] = "1";
    body["hash"] = Signed("1");
    return body;
}

void RestTest::LeaderboardRequest() { Send("getLeaderBoard.php", TestDevice()); }

void RestTest::PlayerCount(const std::string& _action, const std::string& isStart) {
    const bool post = _action == "post";
    const bool end = post && isStart == "end";
    // For "get" the value of isStart is ignored. "post" with "start" sends fetchType, mode and
    // action; "post" with "end" sends mode and action without fetchType.
    if (_action != "get" && !(post && isStart == "start") && !end) return;
    net::Json body = TestDevice();
    if (!end) body["fetchType"] = _action;
    if (post) {
        body["mode"] = "1";
        body["action"] = isStart;
    }
    Send(end ? "testPost.php" : "PlayersCount.php", body, !end);
}

void RestTest::UpdateScoreRequest() {
    net::Json body;
    body["dId"] = "1";
    // Here the hash covers the score text, not the device id as in TestDevice, so the signed
    // string and the sent score must stay identical.
    body["hash"] = Signed("+1");
    body["score"] = "+1";
    body["pName"] = kTestPlayerName;
    Send("updateScore.php", body);
}

void RestTest::FbRequest() {
    net::Json body;
    body["uid"] = GameObj::UDID;
    body["fb_name"] = kTestPlayerName;
    body["fb_email"] = "test.player@example.org";
    body["fb_gender"] = "female";
    body["fb_img_url"] = "https://social.example.org/test-player.png";
    body["fb_id"] = "1000000001";
    Send("fbUserDetails.php", body);
}

void RestTest::Send(const std::string& file, const net::Json& body, bool awaitReply) {
    // Unsigned on purpose: the player's own key never signs a test copy.
    auto request = net::HttpClient::Current().Post(_link + file, net::LenientJson::Write(body));
    if (awaitReply) StartCoroutine(ReportError(std::move(request), file));
}

// Both parameters are taken by value, because the coroutine outlives the Send call that started
// it.
engine::Routine RestTest::ReportError(net::HttpRequestPtr request, std::string file) {
    co_await request;
    if (request->isError()) engine::LogWarning("rest test: ", file, ": ", request->error());
}
