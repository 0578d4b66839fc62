#pragma once
// The game-server client, kept for the whole run. It reports the account's
// fields (coins, match statistics, results, name, language, country, login
// type, picture), fetches the players-online counts 0.1 s after its first
// frame and every 10 s while the player has a name, and asks for the
// leaderboard. Requests go through ServerExchange: signed once a key is
// stored, failed after 15 s without an answer.
//
// Each update kind keeps a sent flag that the connectivity watcher reads: a
// failed update (no answer, an error status, or an update-entry "result" that
// is not true) leaves it unset, so the watcher sends it again. A changed
// marker ("IsNameChanged", ...) is cleared only when the value sent is still
// the stored one; a value changed while its request was out stays marked.
//
// Addresses come whole from the settings (keys in app/Settings.h); the base
// address is empty unless a scene sets one, and a path is appended to it.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/Settings.h"
#include "engine/Behaviour.h"
#include "media/Texture.h"
#include "net/LenientJson.h"

struct ServerReply;

class ServerRequest : public engine::Behaviour {
public:
    static inline thread_local ServerRequest* _obj = nullptr;

    std::string baseAddress;
    std::string baseAddressAndroid;
    std::string baseAddressIos;
    std::string leaderBoardLink = Address("leaderboardAddress");
    std::string updateScoreLink = Address("scoreAddress");
    std::string playersCountLink = Address("playersCountAddress");
    std::string fbUserDetailsLink = Address("fbUserDetailsAddress");
    std::string updateEntryLink = Address("updateEntryAddress");
    std::string link_image_upload = Address("pictureUploadAddress");
    int lbImgFetchCount = 0;
    int lbCount = 0;
    std::string imageLink = Address("pictureFolderAddress");
    bool isNameUpdated = false;
    bool isCoinsUpdated = false;
    bool isLanguageUpdated = false;
    bool isCountryUpdated = false;
    bool isLoginTypeUpdated = false;
    bool isPhotoUpdated = false;
    bool isHasCountUpdated = false;
    bool isWinLoseUpdated = false;
    int compCount = 50;
    int localCount = 50;
    int multiCount = 50;
    int privateCount = 50;
    std::string compCountString;
    std::string localCountString;
    std::string multiCountString;
    std::string privateCountString;
    bool isPic_CR_Running = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GetCount();
    void CheckIsGameRunning();
    void PlayerCount(const std::string& _action);
    void PlayerCount(const std::string& _action, const std::string& _mode, bool isStart);
    void UpdateHasCountToServer(int _hascount);
    void UpdateScoreRequest(const std::string& _scoreType, const std::string& _matchType);
    void UpdateCoinsToServer();
    void Update_Win_Lose_Matches();
    void UpdateNameToServer();
    void UpdateLanguageToServer();
    void UpdateCountryToServer();
    void UpdateLoginTypeToServer();
    // Scales the picture to 100 x 100 and uploads it; a picture given while
    // an upload runs goes up when that one ends (the latest one given).
    void UploadProfilePic(std::shared_ptr<media::Texture> tex);
    void UpdatePicAfterInternet();
    // The logout notice; the caller runs it on its own component.
    engine::Routine LogOutFB();
    // The leaderboard (ServerRequestLeaderboard.cpp). A reply whose "result"
    // is true is stored whole and its rows' pictures fetched one at a time (a
    // newer reply cancels a chain still running); its account keys replace
    // the stored ones unless empty. A fresh install restores its balance and
    // statistics from the first such reply: the server's values plus what
    // this install gained before it. Until then its coins and statistics are
    // not sent, since they would overwrite the record still to be read.
    void LeaderboardRequest();
    engine::Routine GetLeaderboard(std::string uid, std::string dId, std::string hash);
    engine::Routine GetLbImage();
    // Counts a balance change made while the install waits for its restore.
    static void CountCoinsBeforeRestore(double coins);
    // From here on the install's coins and statistics go out as they stand:
    // after a restore, or when the server holds no record of the player.
    static void MarkInstallRestored();
    static std::string GetHashKey(const std::string& key1, const std::string& key2);
    static std::string MD5Hash(const std::string& text);
    void ReflectNameEverywhere();
    void ReflectCoinsEverywhere();

private:
    static std::string Address(const std::string& key) { return app::Settings::Current().GetString(key); }
    std::string Url(const std::string& link) const { return baseAddress + link; }
    // The signature of the signed requests' "hash" over `value`.
    static std::string Hash(const std::string& value);

    // Posts `body` to `link` and, when `succeeded` says the reply is a
    // success, runs `onSuccess`; `whenDone` runs after it in every outcome.
    using Success = bool (*)(const ServerReply&);
    using OnSuccess = std::function<void(const ServerReply&)>;
    engine::Routine Send(std::string link, net::Json body, Success succeeded, OnSuccess onSuccess,
                         std::function<void()> whenDone = {});
    // An update-entry request: a success when its "result" is true.
    void SendEntry(net::Json body, OnSuccess onSuccess, std::function<void()> whenDone = {});
    // Sends the preference `key` as `member`; on success sets `sentFlag` and
    // clears `marker` while the stored value is still the one sent. Nothing
    // goes while a request for the same marker is on its way: the watcher's
    // next ping would send the same change again.
    void SendMarkedEntry(const std::string& member, const std::string& value, const std::string& key,
                         const std::string& marker, bool ServerRequest::*sentFlag, std::function<void()> then = {});
    void ReadCounts(const net::Json& reply);
    engine::Routine Upload(std::shared_ptr<media::Texture> picture);
    static bool AwaitingRestore();
    void ApplyLeaderboardReply(const net::Json& reply);
    void RestoreFromServer(const net::Json& own);
    void StartPictureChain(const net::Json& rows);

    std::uint64_t lbChain_ = 0;

    std::shared_ptr<media::Texture> pendingPic;
    std::set<std::string> markersInFlight_;
};
