/*
 * Decides at start-up whether this device opens the register panel, registers in the background,
 * or does neither. A stored registration settles it at once; otherwise the server is asked, and
 * with no connection or a failed request the locally stored name decides. The server and offline
 * branches each set doRegister and showRegisterScreen first and then call Decided, so
 * isUserChecked turns true only once both flags hold the answer.
 */
#include "account/UserChecker.h"

#include "account/AccountKeys.h"
#include "account/ServerExchange.h"
#include "account/ServerRequest.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"
#include "prefs/PlayerPrefs.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"

void UserChecker::Awake() {
    // A duplicate instance leaves here without registering the method; Start and OnDestroy make
    // the same check, so a duplicate neither runs the check nor clears _instance.
    if (!PersistentInstance::Claim(_instance, this)) return;
    Method("CheckUserWithDelay", [this] { CheckUserWithDelay(); });
}

void UserChecker::Start() {
    if (_instance == this) InitVariables();
}

void UserChecker::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void UserChecker::InitVariables() {
    isUserChecking = true;
    doRegister = true;
    showRegisterScreen = true;
    isUserChecked = false;
    ThirdPartyController* record = ThirdPartyController::_instance;
    userGuestName = "Guest" + (record != nullptr ? record->NameUniqueNumber() : std::string());
    Invoke("CheckUserWithDelay", 0.5f);
}

void UserChecker::CheckUserWithDelay() {
    if (prefs::PlayerPrefs::GetInt("P_REGISTEREDUSER") == 1) {
        doRegister = true;
        showRegisterScreen = false;
    } else if (InternetChecker::isConnectInternet()) {
        isUserChecking = true;
        StartCoroutine(CheckUserExist());
    } else {
        OfflineUserDataCheck();
    }
}

engine::Routine UserChecker::CheckUserExist() {
    ThirdPartyController* record = ThirdPartyController::_instance;
    link_register_user = record != nullptr ? record->link_register_user : std::string();
    m_uID = GameObj::UDID;
    const net::Json body{{"uid", m_uID}};
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostJson(link_register_user, body), reply);
    if (!reply.ok) {
        if (ThirdPartyController::_instance != nullptr)
            ThirdPartyController::_instance->LogEvents("User Check DB Error..." + reply.error);
        OfflineUserDataCheck();
    } else if (reply.Result()) {
        if (net::LenientJson::Bool(reply.json, "userExist"))
            UserExistOnDB();
        else
            UserNotExistOnDB();
    }
}

// With a stored name neither flag is set; without one only the panel is asked for.
void UserChecker::OfflineUserDataCheck() {
    doRegister = false;
    showRegisterScreen = !AccountKeys::HasName();
    Decided();
}

void UserChecker::UserExistOnDB() {
    showRegisterScreen = false;
    doRegister = AccountKeys::HasName();
    Decided();
}

// A stored name is registered in the background without the panel; no name means the panel has to
// collect one first.
void UserChecker::UserNotExistOnDB() {
    ServerRequest::MarkInstallRestored();
    doRegister = AccountKeys::HasName();
    showRegisterScreen = !doRegister;
    Decided();
}

void UserChecker::Decided() {
    isUserChecked = true;
    isUserChecking = false;
}
