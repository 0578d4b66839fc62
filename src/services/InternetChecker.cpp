/*
 * Probes the game server at intervals and, after a success, restarts work that is still open in
 * the other services. InternetCheck sets the time of the next round and opens a connection, Update
 * polls it through PollPing, and the outcome goes to InternetAvailable or InternetIsNotAvailable.
 * Flags kept by the other services hold back work that is finished or under way, which is why the
 * catch-up can run after every successful probe.
 */
#include "services/InternetChecker.h"

#include <utility>

#include "account/ServerRequest.h"
#include "account/UserChecker.h"
#include "app/Settings.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "match/state/GameManager.h"
#include "match/state/PersistentInstance.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "prefs/PlayerPrefs.h"
#include "services/DailyRewardManager.h"
#include "services/InviteChecker.h"
#include "services/ThirdPartyController.h"

bool InternetChecker::isConnectInternet() {
    // Asks for the state at this moment and does not use internetConnectBool, which holds the
    // outcome of the last probe.
    if (ThirdPartyController::_instance) return ThirdPartyController::_instance->IsInternetAvailable();
    return net::Reachability::Current() != net::NetworkReachability::NotReachable;
}

void InternetChecker::Awake() {
    pingAddress = app::Settings::Current().GetString("gameServerBaseAddress");
    PersistentInstance::Claim(_instance, this);  // a later copy still runs the rest
    InternetCheck();
}

void InternetChecker::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void InternetChecker::InternetCheck() {
    // Set before the early return below, so a device without a network is tested again after
    // waitingTime and not on every frame.
    nextCheckTime = engine::Time::unscaledTime() + waitingTime;
    auto reachability = net::Reachability::Current();
    if (reachability != net::NetworkReachability::ReachableViaCarrierDataNetwork &&
        reachability != net::NetworkReachability::ReachableViaLocalAreaNetwork) {
        InternetIsNotAvailable();
        return;
    }
    net::HttpOptions options;
    options.timeoutSeconds = waitingTime;
    ping = net::HttpClient::Current().Connect(pingAddress, options);
    pingStartTime = engine::Time::unscaledTime();
}

void InternetChecker::Update() {
    // The probe in flight ends before the next one starts.
    if (ping) PollPing();
    if (engine::Time::unscaledTime() >= nextCheckTime) InternetCheck();
}

void InternetChecker::PollPing() {
    // Looked at before the time-out, so a connection that is ready counts even when the five
    // seconds are also up.
    if (ping->isDone()) {
        bool connected = !ping->isError();
        // The result is read first, because the reset gives up the request. Update then has
        // nothing to poll until the next check.
        ping.reset();
        if (connected)
            InternetAvailable();
        else
            InternetIsNotAvailable();
    } else if (engine::Time::unscaledTime() - pingStartTime >= waitingTime) {
        ping.reset();
        InternetIsNotAvailable();
    }
}

void InternetChecker::InternetIsNotAvailable() {
    internetConnectBool = false;
    // An undecided user check starts again after the next successful probe.
    if (UserChecker::_instance != nullptr && !UserChecker::_instance->isUserChecked)
        UserChecker::_instance->isUserChecking = false;
}

void InternetChecker::InternetAvailable() {
    internetConnectBool = true;
    ServerRequest* server = ServerRequest::_obj;
    GameManager* manager = GameManager::_obj;
    if (server != nullptr) {
        // An update needs two signs: the server object's flag says it has not been sent, the
        // stored marker that there is something to send. With isNameUpdated false and
        // IsNameChanged at 0, nothing goes out.
        auto marked = [](const char* marker) { return prefs::PlayerPrefs::GetInt(marker) == 1; };
        if (!server->isPhotoUpdated && marked("IsPhotoChanged")) server->UpdatePicAfterInternet();
        if (!server->isNameUpdated && marked("IsNameChanged")) server->UpdateNameToServer();
        if (!server->isLanguageUpdated && marked("IsLanguageChanged")) server->UpdateLanguageToServer();
        if (!server->isCountryUpdated && marked("IsCountryChanged")) server->UpdateCountryToServer();
        if (manager && !manager->isLbDataFetched) server->LeaderboardRequest();
        // Coins, and the results below, have no stored marker: they are sent while their flag is
        // false, but not while isDataCleared is set.
        if (manager && !server->isCoinsUpdated && !manager->isDataCleared) server->UpdateCoinsToServer();
        if (manager && !server->isWinLoseUpdated && !manager->isDataCleared) server->Update_Win_Lose_Matches();
    }
    if (ThirdPartyController* record = ThirdPartyController::_instance) {
        if (!record->isChatMessagesFetched) record->StartCoroutine(record->GetChatMessageList());
        // IsInvoking keeps a name list that is already scheduled from being scheduled a second
        // time.
        for (auto [fetched, method] : {std::pair{record->dummyGirlsNamesFetched, "FetchGirlsNamesJSON"},
                                       std::pair{record->dummyBoysNamesFetched, "FetchBoysNamesJSON"}})
            if (!fetched && !record->IsInvoking(method)) record->Invoke(method, 1);
    }
    if (DailyRewardManager::_instance != nullptr) DailyRewardManager::_instance->CheckUntilAnswered();
    if (InviteChecker* invite = InviteChecker::_instance; invite != nullptr && !invite->inviteChecked)
        invite->Invoke("CallInviteAndEarn", 1);
    UserChecker* checker = UserChecker::_instance;
    // isUserChecking keeps a running check from being started twice. InternetIsNotAvailable clears
    // it while the check is undecided, which lets this condition hold again.
    if (checker != nullptr && !checker->isUserChecking && !checker->isUserChecked)
        checker->Invoke("CheckUserWithDelay", 0.5f);
}
