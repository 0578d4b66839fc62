#pragma once
// The game-server client, kept for the whole run. Holds the reports the match
// makes: coins, match statistics, results and the leaderboard request.

#include <string>

#include "engine/Behaviour.h"

class ServerRequest : public engine::Behaviour {
public:
    static inline thread_local ServerRequest* _obj = nullptr;

    std::string baseAddress;
    std::string baseAddressAndroid;
    std::string updateEntryLink;
    std::string updateScoreLink;
    std::string leaderBoardLink;
    std::string imageLink;
    bool isCoinsUpdated = false;
    bool isHasCountUpdated = false;
    bool isWinLoseUpdated = false;
    std::string compCountString;
    std::string localCountString;
    std::string multiCountString;
    std::string privateCountString;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateCoinsToServer();
    void Update_Win_Lose_Matches();
    void UpdateScoreRequest(const std::string& _scoreType, const std::string& _matchType);
    void LeaderboardRequest();

private:
    // Sends `body` to base + `path`; without an HTTP client or a configured
    // server the request is dropped, as a failed one is.
    void Post(const std::string& path, const std::string& body);
};
