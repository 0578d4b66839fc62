/*
 * Posts the account's changes and picture to the game server and carries each answer back into
 * flags, preferences and open screens. The reporting methods build a JSON body and hand it to
 * Send, directly or through SendEntry and SendMarkedEntry; Send awaits the exchange, applies a
 * success test and runs the callbacks. Pictures take their own path through UploadProfilePic and
 * Upload, one at a time. Awake has to register GetCount before Start schedules it by name, and
 * Start sets the base address that Url puts before each path.
 */
#include "account/ServerRequest.h"

#include <array>

#include "account/AccountKeys.h"
#include "account/ServerExchange.h"
#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frontend/GameSelectionController.h"
#include "frontend/IntroController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"
#include "match/state/Utility.h"
#include "media/PngCodec.h"
#include "online/MultiplayerController.h"
#include "net/Digest.h"
#include "prefs/PlayerPrefs.h"

using prefs::PlayerPrefs;

namespace {

// The two success tests given to Send: this one accepts a reply that is ok whatever its body says,
// while ResultTrue goes by the "result" in it.
bool Answered(const ServerReply& reply) { return reply.ok; }
bool ResultTrue(const ServerReply& reply) { return reply.Result(); }

bool InScene(const char* scene) { return engine::SceneManager::GetActiveSceneName() == scene; }

// Does nothing outside the intro scene, so reply callbacks can call it without checking which
// screen the player has reached meanwhile.
void RefreshIntroProfile() {
    if (InScene("IntroScreen") && UserProfile::_obj != nullptr) UserProfile::_obj->UpdateUserDetails();
}

}  // namespace

void ServerRequest::Awake() {
    PersistentInstance::Claim(_obj, this);
    Method("GetCount", [this] { GetCount(); });
}

void ServerRequest::Start() {
    // Set before the repeat is scheduled, so the first GetCount already posts to this address; it
    // replaces whatever baseAddress held.
    baseAddress = baseAddressAndroid;
    InvokeRepeating("GetCount", 0.1f, 10);
}

void ServerRequest::OnDestroy() {
    // Only the instance that _obj points to clears it; the destruction of another one must leave
    // the pointer in place.
    if (_obj == this) _obj = nullptr;
}

std::string ServerRequest::GetHashKey(const std::string& key1, const std::string& key2) {
    return net::Digest::Sha1Hex(key1 + key2);
}

std::string ServerRequest::MD5Hash(const std::string& text) { return net::Digest::Md5Hex(text); }

// Reads "m_key" on each call, so a key stored by a leaderboard reply takes effect with the next
// request.
std::string ServerRequest::Hash(const std::string& value) { return GetHashKey(value, PlayerPrefs::GetString("m_key")); }

// The parameters are taken by value because the routine outlives the call that starts it:
// references to the caller's temporaries would dangle after the first wait.
engine::Routine ServerRequest::Send(std::string link, net::Json body, Success succeeded, OnSuccess onSuccess,
                                    std::function<void()> whenDone) {
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostJson(Url(link), body), reply);
    if (succeeded(reply)) {
        if (onSuccess) onSuccess(reply);
    } else {
        engine::LogDebug("server request failed: ", Url(link), ": ",
                         reply.ok ? "\"result\" is not true" : reply.error);
    }
    // Runs after onSuccess and also after a failure, which is what lets SendMarkedEntry release
    // its marker in either case.
    if (whenDone) whenDone();
}

void ServerRequest::SendEntry(net::Json body, OnSuccess onSuccess, std::function<void()> whenDone) {
    StartCoroutine(Send(updateEntryLink, std::move(body), ResultTrue, std::move(onSuccess), std::move(whenDone)));
}

// Guards against a value that changes while its request is out. If "Ann" is sent as the name and
// "Bea" is stored before the reply, the comparison fails: the marker stays set, the sent flag
// stays unset and `then` does not run, so "Bea" still counts as unsent.
void ServerRequest::SendMarkedEntry(const std::string& member, const std::string& value, const std::string& key,
                                    const std::string& marker, bool ServerRequest::*sentFlag,
                                    std::function<void()> then) {
    if (!markersInFlight_.insert(marker).second) return;
    // The comparison uses the stored text under `key`, not `value`, because the two may come from
    // different sources, as they do for the country.
    const std::string sent = PlayerPrefs::GetString(key);
    SendEntry(
        {{"uid", GameObj::UDID}, {member, value}},
        [this, sent, key, marker, sentFlag, then](const ServerReply&) {
            if (PlayerPrefs::GetString(key) != sent) return;  // changed since: still to be sent
            PlayerPrefs::SetInt(marker, 0);
            this->*sentFlag = true;
            if (then) then();
        },
        [this, marker] { markersInFlight_.erase(marker); });
}

// ---- players online -----------------------------------------------------------------

void ServerRequest::GetCount() {
    // Without a name neither the game state is reported nor the counts are fetched; the next
    // repeat checks again.
    if (!AccountKeys::HasName()) return;
    // Both requests are started without waiting for each other, so the counts fetched here need
    // not include the state just reported.
    CheckIsGameRunning();
    PlayerCount("get");
}

// Reports what the player is doing until one report succeeds: 0 while no game is being played,
// otherwise the number of the selected mode. A failed report leaves isHasCountUpdated false, so
// the next GetCount tries again.
void ServerRequest::CheckIsGameRunning() {
    if (isHasCountUpdated) return;
    const GameManager* manager = GameManager::_obj;
    if (manager == nullptr || !manager->isGamePlayStarted) {
        UpdateHasCountToServer(0);
        return;
    }
    static const std::array<std::pair<const char*, const char*>, 4> kModes = {
        {{"ComputerMode", "1"}, {"LocalMode", "2"}, {"OnlineMode", "3"}, {"ChallengeMode", "4"}}};
    // A selected mode that is not in the table posts nothing and leaves the flag unset.
    // "OnlineMode", for example, posts "3" with the start action.
    for (const auto& [mode, number] : kModes)
        if (GameObj::modeSelected == mode) PlayerCount("post", number, true);
}

void ServerRequest::PlayerCount(const std::string& _action) {
    const std::string did = PlayerPrefs::GetString("m_did");
    net::Json body{{"dId", did}, {"hash", Hash(did)}, {"fetchType", _action}};
    StartCoroutine(Send(playersCountLink, std::move(body), Answered,
                        [this](const ServerReply& reply) { ReadCounts(reply.json); }));
}

// Reports a mode instead of reading counts: the reply's body is ignored, and any ok answer sets
// the flag that stops further reports from CheckIsGameRunning.
void ServerRequest::PlayerCount(const std::string& _action, const std::string& _mode, bool isStart) {
    const std::string did = PlayerPrefs::GetString("m_did");
    net::Json body{{"dId", did}, {"hash", Hash(did)}, {"fetchType", _action}, {"mode", _mode}};
    if (isStart) body["action"] = "start";
    body["hascounttype"] = _mode;
    StartCoroutine(Send(playersCountLink, std::move(body), Answered, [this](const ServerReply&) { isHasCountUpdated = true; }));
}

void ServerRequest::UpdateHasCountToServer(int _hascount) {
    SendEntry({{"uid", GameObj::UDID}, {"hascount", _hascount}}, [this](const ServerReply&) { isHasCountUpdated = true; });
}

// The order of "p_count" decides which count is which. A list, or an entry in it, that is not
// there gives 0: with two entries, compCount and localCount are filled while multiCount and
// privateCount become 0, replacing the earlier values.
void ServerRequest::ReadCounts(const net::Json& reply) {
    const net::Json* data = net::LenientJson::Object(reply, "data");
    const net::Json* list = data != nullptr ? net::LenientJson::Find(*data, "p_count") : nullptr;
    auto count = [list](std::size_t i) {
        return list != nullptr && list->is_array() && i < list->size() ? net::LenientJson::Int((*list)[i], "count") : 0;
    };
    compCount = count(0);
    localCount = count(1);
    multiCount = count(2);
    privateCount = count(3);
    compCountString = Utility::CompPlayerCount(compCount);
    localCountString = Utility::LocalPlayerCount(localCount);
    multiCountString = Utility::MultiPlayerCount(multiCount);
    privateCountString = Utility::PrivatePlayerCount(privateCount);
    // The texts must be set before the open screen is told to show them; each screen is told only
    // while it is the current one and its controller exists.
    if (InScene("GameSelection") && GameSelectionController::_instance != nullptr)
        GameSelectionController::_instance->AssignPlayerCount();
    if (GameObj::screenName == "ConnectingPlayerScreen" && MultiplayerController::_instance != nullptr)
        MultiplayerController::_instance->AssignPlayerCount();
}

// ---- reports and updates --------------------------------------------------------------

void ServerRequest::UpdateScoreRequest(const std::string& _scoreType, const std::string& _matchType) {
    // The hash here covers the score text, unlike the count requests, which hash the "m_dId"
    // value.
    net::Json body{{"uid", GameObj::UDID},
                   {"dId", PlayerPrefs::GetString("m_did")},
                   {"hash", Hash(_scoreType)},
                   {"score", _scoreType},
                   {"matchType", _matchType},
                   {"pName", PlayerPrefs::GetString("m_pname")},
                   {"platform", GameObj::PLATFORM}};
    StartCoroutine(Send(updateScoreLink, std::move(body), Answered, {}));
}

void ServerRequest::UpdateCoinsToServer() {
    // Returning here leaves isCoinsUpdated unset, so the balance still counts as unsent once the
    // restore is over.
    if (AwaitingRestore()) return;
    SendEntry({{"uid", GameObj::UDID}, {"pCoins", PlayerPrefs::GetString("UserCoins")}}, [this](const ServerReply&) {
        isCoinsUpdated = true;
        ReflectCoinsEverywhere();
    });
}

void ServerRequest::Update_Win_Lose_Matches() {
    if (AwaitingRestore()) return;
    SendEntry({{"uid", GameObj::UDID},
               {"matches", GameObj::userMatches},
               {"winCount", GameObj::winCount},
               {"loseCount", GameObj::loseCount},
               {"user2PWins", GameObj::user2PWins},
               {"user3PWins", GameObj::user3PWins},
               {"user4PWins", GameObj::user4PWins}},
              [this](const ServerReply&) { isWinLoseUpdated = true; });
}

void ServerRequest::UpdateNameToServer() {
    SendMarkedEntry("pName", PlayerPrefs::GetString("m_pname"), "m_pname", "IsNameChanged",
                    &ServerRequest::isNameUpdated, [this] { ReflectNameEverywhere(); });
}

void ServerRequest::UpdateLanguageToServer() {
    SendMarkedEntry("language", PlayerPrefs::GetString("LanguageShortName"), "LanguageShortName", "IsLanguageChanged",
                    &ServerRequest::isLanguageUpdated);
}

// The value sent comes from AccountKeys, but a change during the request is detected on the stored
// "CountryShortName".
void ServerRequest::UpdateCountryToServer() {
    SendMarkedEntry("country", AccountKeys::Country(), "CountryShortName", "IsCountryChanged",
                    &ServerRequest::isCountryUpdated);
}

// Success is kept twice: the flag lasts as long as this object, the preference is stored.
void ServerRequest::UpdateLoginTypeToServer() {
    SendEntry({{"uid", GameObj::UDID}, {"logintype", AccountKeys::LoginType()}}, [this](const ServerReply&) {
        isLoginTypeUpdated = true;
        PlayerPrefs::SetInt("LoginTypeSavedToServer", 1);
    });
}

// The routine still uses this object for the address while it runs, so this object must outlive it
// even though another component runs it.
engine::Routine ServerRequest::LogOutFB() {
    return Send(fbUserDetailsLink, {{"uid", GameObj::UDID}, {"loginstatus", "false"}}, Answered, {});
}

// ---- picture ---------------------------------------------------------------------------

void ServerRequest::UploadProfilePic(std::shared_ptr<media::Texture> tex) {
    if (!tex) return;
    // Overwriting pendingPic drops any picture already waiting: with A uploading, B and then C
    // given, only A and C go up.
    if (isPic_CR_Running) {
        pendingPic = std::move(tex);
        return;
    }
    StartCoroutine(Upload(Utility::Resize(*tex, 100, 100)));
}

engine::Routine ServerRequest::Upload(std::shared_ptr<media::Texture> picture) {
    isPic_CR_Running = true;
    co_await engine::NextFrame();
    // The routine holds its own share of the picture, so the texture is still there after the
    // frame's wait.
    const std::vector<std::uint8_t> png = media::PngCodec::Encode(*picture);
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostPicture(Url(link_image_upload), GameObj::UDID,
                                                               std::string(png.begin(), png.end())),
                                   reply);
    // Cleared before the waiting picture is started below; otherwise UploadProfilePic would only
    // queue it again.
    isPic_CR_Running = false;
    // The server answers "result" false for a player it does not know yet.
    if (reply.Result() && !pendingPic) {
        // Reached only with no newer picture waiting. If one is, what just went up is out of date,
        // so the change stays marked until the newer upload succeeds.
        PlayerPrefs::SetInt("IsPhotoChanged", 0);
        isPhotoUpdated = true;
    }
    RefreshIntroProfile();
    // The exchange empties pendingPic first; left filled, it would make the next upload believe
    // that yet another picture is waiting and start it over again.
    if (pendingPic) UploadProfilePic(std::exchange(pendingPic, nullptr));
}

// Sends the current picture again, but only if one was assigned and the Utility object that holds
// it exists.
void ServerRequest::UpdatePicAfterInternet() {
    if (PlayerPrefs::GetInt("IsPhotoAssigned") == 1 && Utility::_obj != nullptr)
        UploadProfilePic(Utility::_obj->userPic);
}

// ---- refreshes -------------------------------------------------------------------------

void ServerRequest::ReflectNameEverywhere() { RefreshIntroProfile(); }

// Runs after the server has accepted a balance, to bring the open screens in line with it.
void ServerRequest::ReflectCoinsEverywhere() {
    RefreshIntroProfile();
    GameManager* manager = GameManager::_obj;
    // Coins paid for anything but a video close the coins panel (and the
    // not-enough-coins popup) that asked for them; a video's reward popup stays.
    if (manager != nullptr && !manager->isVideoWatched) {
        if (IntroController::_instance != nullptr) IntroController::_instance->HideMoreCoinsScreen();
        if (GameSelectionController::_instance != nullptr) {
            GameSelectionController::_instance->HideMoreCoinsScreen();
            GameSelectionController::_instance->HideLowCoinPopup();
        }
    }
    // The video mark covers one coin update only; cleared here, it lets the next one close the
    // panels again.
    if (manager != nullptr) manager->isVideoWatched = false;
}
