/*
 * Keeps the app-wide state that other components reach through _obj. Awake claims that pointer and
 * sets the frame pacing; Start then loads the toast texts and the defaults. The coin balance is
 * stored as text in PlayerPrefs, and the transaction and both affordability checks read it through
 * ReadBalance, so they agree on what a malformed value means.
 */
#include "match/state/GameManager.h"

#include <charconv>
#include <string>
#include <utility>

#include "account/ServerRequest.h"
#include "app/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "prefs/PlayerPrefs.h"
#include "rooms/ClientRuntime.h"
#include "sdk/Localisation.h"

using prefs::PlayerPrefs;

namespace {
}  // namespace

void GameManager::Awake() {
    PersistentInstance::Claim(_obj, this);  // a later copy still runs the rest
    // Rests on the time zone's standard name alone and replaces the header's default of true.
    isIndia = app::Application::timeZoneStandardName() == "IST";
    app::Application::SetVSyncCount(2);
    app::Application::SetTargetFrameRate(45);
    isDataCleared = PlayerPrefs::GetInt("IS_OLD_DATA_AVAILABLE") == 0;
}

void GameManager::Start() {
    InitializeToastMsgs();
    InitVariables();
    // A stored 0 counts as not set yet, so a value saved earlier survives and ratePopupOccurance
    // only seeds the first one.
    if (PlayerPrefs::GetInt("RATE_OCCURANCE") == 0) PlayerPrefs::SetInt("RATE_OCCURANCE", ratePopupOccurance);
}

void GameManager::OnDestroy() {
    if (_obj == this) _obj = nullptr;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so no
// coins are lost in storage. 25000 becomes "25000" but 100000 becomes "1e+05", so whatever reads
// UserCoins must accept an exponent. 64 characters are ample for any double.
std::string GameManager::BalanceText(double value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

double GameManager::ReadBalance() {
    const std::string text = PlayerPrefs::GetString("UserCoins");
    double value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "120x" converts to 120 but leaves the x unread, so it gives
    // 0.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        engine::LogWarning("UserCoins is not a number (\"", text, "\"); read as 0");
        return 0;
    }
    return value;
}

// The new balance is stored before the server update is requested, and without a ServerRequest
// object the local change still stands. The sum has no floor at zero, so check the balance before
// spending. After a malformed text the sum starts from 0: adding 500 stores 500.
void GameManager::CoinTransaction(double coins) {
    PlayerPrefs::SetString("UserCoins", BalanceText(ReadBalance() + coins));
    ServerRequest::CountCoinsBeforeRestore(coins);
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->UpdateCoinsToServer();
}

// Has a visible side effect: a refusal shows a toast, whereas IsValidLobby refuses without one.
bool GameManager::IsEnoughCoins(int _coins) {
    if (ReadBalance() >= _coins) return true;
    if (Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(noEnoughCoinsText);
    return false;
}

bool GameManager::IsValidLobby(int _lobbyNumber) {
    // Lobbies count from 1: with three entries, lobby 3 reads index 2 and lobby 4 is refused.
    // Until lobbyEntryAmount is filled, every number is refused.
    const int index = _lobbyNumber - 1;
    if (index < 0 || index >= static_cast<int>(lobbyEntryAmount.size())) {
        engine::LogWarning("IsValidLobby: no lobby ", _lobbyNumber);
        return false;
    }
    return ReadBalance() >= lobbyEntryAmount[index];
}

void GameManager::OnApplicationPause(bool paused) {
    MultiplayerController* mc = MultiplayerController::_instance;
    // Coming back to the foreground does nothing here; the panel needs a started online match that
    // is still connected and has the board scene active.
    if (!paused || !GameObj::isOnline || !isGameStarted || isDisconnected || mc == nullptr ||
        engine::World::Current().activeSceneName() != "LudoBoard")
        return;
    mc->ShowConnectionCheck();
    // The method is found by its name, so renaming it means changing this string too.
    mc->Invoke("HideConnectionCheck", 1.f);
}

void GameManager::DisconnectPhoton() {
    rooms::Client& client = engine::World::Current().Service<rooms::ClientRuntime>().client();
    if (client.IsConnected()) client.Disconnect();
}

void GameManager::InitVariables() {
    // These replace the header's initial colours, while the times repeat the header's; a change
    // made only there is overwritten once Start runs.
    _phaseColor = {engine::Color::FromBytes(33, 195, 242), engine::Color::FromBytes(33, 195, 100),
                   engine::Color::FromBytes(255, 35, 35)};
    _colorPhaseTime = {20, 12, 7};
    isBgMusicRunning = false;
    // The field reads 0 until this has run.
    userDefaultCoins = 25000;
}

void GameManager::InitializeToastMsgs() {
    // Pairs each text field with its lookup key through a pointer to member, so the one static
    // table serves any instance. The second column is the key, not the fallback: appInstalledText1
    // starts as "App Installed." but is looked up without the full stop. A new translated text
    // needs a field and a row here.
    static const std::pair<std::string GameManager::*, const char*> kTerms[] = {
        {&GameManager::noInternetText, "No Internet Connection"},
        {&GameManager::noRoomText, "No Room Available"},
        {&GameManager::serverConnectionFailedText, "Server Connection Failed"},
        {&GameManager::noEnoughCoinsText, "No Enough Coins"},
        {&GameManager::leaderboardNotLoadedText, "Leaderboard Not Loaded"},
        {&GameManager::moreGameWaitText, "Please Wait, more games list is loading..."},
        {&GameManager::countryListNotLoadedText, "Country List Not Loaded"},
        {&GameManager::ranOutOfTimeText, "You ran out of time"},
        {&GameManager::ranOutOfAllChanceText, "You ran out of all missed chance"},
        {&GameManager::serverErrorText, "Internal Server Error"},
        {&GameManager::fewPlayersFoundText, "Few Players Found"},
        {&GameManager::noPlayersFoundText, "No Players found"},
        {&GameManager::searchingPlayerCancelledText, "Searching Players Cancelled"},
        {&GameManager::fbLoginCancelledText, "Facebook Login Cancelled"},
        {&GameManager::fbPhotoCancelledText, "Facebook Photo Use Cancelled"},
        {&GameManager::errorText, "Error, Try again Later"},
        {&GameManager::appRequestCancelledText, "App Request Cancelled"},
        {&GameManager::noCountryPicText, "Proceeding without Country and Profile Pic"},
        {&GameManager::noPicText, "Proceeding without Profile Pic"},
        {&GameManager::noCountryText, "Proceeding without Country"},
        {&GameManager::noVideoText, "Video not available"},
        {&GameManager::checkInternetText, "Check Your Internet Connection"},
        {&GameManager::appInstalledText1, "App Installed"},
        {&GameManager::appInstalledText2, "Rewarded Coins"},
        {&GameManager::appInstallTimeoutText, "App Install Timeout"},
        {&GameManager::introUpdateText, "IntroUpdateText"},
        {&GameManager::gameSelectUpdateText, "GameSelectUpdateText"},
        {&GameManager::loadingText, "LoadingText"},
        {&GameManager::acceptedText, "Accepted"},
        {&GameManager::rejectedText, "Rejected"},
        {&GameManager::blockedText, "Blocked"},
    };
    // A term missing from the terms keeps the built-in English text.
    for (const auto& [field, term] : kTerms)
        if (sdk::Localisation::HasTerm(term)) this->*field = sdk::Localisation::Translate(term);
}
