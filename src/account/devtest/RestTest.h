#pragma once
// A developer's component: fixed test copies of the game-server requests,
// sent to the base address `_link` the scene gives it, followed by the
// endpoint file. Nothing of the game places or calls it. It signs with the
// developers' test key of the settings ("devTestKey") and never touches the
// player's own key or account values.

#include <string>

#include "engine/Behaviour.h"
#include "net/HttpRequest.h"
#include "net/LenientJson.h"

class RestTest : public engine::Behaviour {
public:
    std::string _link;

    // The first frame sends the test leaderboard request.
    void Start() override;

    void LeaderboardRequest();
    // Fetch type "get", or "post" with the action "start" or "end" (the end
    // report goes to "testPost.php", unawaited); anything else sends nothing.
    void PlayerCount(const std::string& _action, const std::string& isStart);
    void UpdateScoreRequest();
    void FbRequest();
    static std::string GetHashKey(const std::string& key1, const std::string& key2);

    void OnApplicationQuit() override {}
    void OnApplicationPause(bool) override {}

private:
    static std::string TestKey();
    static std::string Signed(const std::string& value) { return GetHashKey(value, TestKey()); }
    // "dId" the test server id "1" and its "hash".
    static net::Json TestDevice();
    // Posts `body` to `_link` + `file`; an awaited reply is read for a
    // transport error only.
    void Send(const std::string& file, const net::Json& body, bool awaitReply = true);
    engine::Routine ReportError(net::HttpRequestPtr request, std::string file);
};
