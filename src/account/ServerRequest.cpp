#include "account/ServerRequest.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"
#include "prefs/PlayerPrefs.h"

void ServerRequest::Awake() {
    PersistentInstance::Claim(_obj, this);
}

void ServerRequest::Start() { baseAddress = baseAddressAndroid; }

void ServerRequest::OnDestroy() {
    if (_obj == this) _obj = nullptr;
}

void ServerRequest::Post(const std::string& path, const std::string& body) {
    // The game-server protocol is not spoken yet: the request is only logged.
    engine::LogDebug("server request not sent: ", baseAddress, path, " ", body);
}

void ServerRequest::UpdateCoinsToServer() {
    nlohmann::ordered_json body{{"uid", GameObj::UDID}, {"pCoins", prefs::PlayerPrefs::GetString("UserCoins")}};
    Post(updateEntryLink, body.dump());
}

void ServerRequest::Update_Win_Lose_Matches() {
    nlohmann::ordered_json body{{"uid", GameObj::UDID},           {"matches", GameObj::userMatches},
                                {"winCount", GameObj::winCount},   {"loseCount", GameObj::loseCount},
                                {"user2PWins", GameObj::user2PWins}, {"user3PWins", GameObj::user3PWins},
                                {"user4PWins", GameObj::user4PWins}};
    Post(updateEntryLink, body.dump());
}

void ServerRequest::UpdateScoreRequest(const std::string& _scoreType, const std::string& _matchType) {
    Post(updateScoreLink, _scoreType + " " + _matchType);
}

void ServerRequest::LeaderboardRequest() { Post(leaderBoardLink, ""); }
