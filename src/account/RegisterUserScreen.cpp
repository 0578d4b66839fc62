/*
 * Registers the player with the game server and keeps the list of forbidden words. Start copies
 * the links, starts the word download when there is a connection, and then follows UserChecker's
 * flags. Register sends the stored details, waits, and on an accepted reply updates the
 * preferences before it notifies the other services. BadWordsCheck works on whatever the download
 * has added to BadWords so far.
 */
#include "account/RegisterUserScreen.h"

#include <algorithm>
#include <utility>

#include "account/AccountKeys.h"
#include "account/LoginLocalisation.h"
#include "account/ServerExchange.h"
#include "account/ServerRequest.h"
#include "account/UserChecker.h"
#include "account/UserProfile.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "net/HttpClient.h"
#include "prefs/PlayerPrefs.h"
#include "services/DailyRewardManager.h"
#include "services/InternetChecker.h"
#include "services/InviteChecker.h"
#include "services/ThirdPartyController.h"

using net::LenientJson;
using prefs::PlayerPrefs;

namespace {

void KeepUnlessEmpty(const std::string& key, const std::string& value) {
    if (!value.empty()) PlayerPrefs::SetString(key, value);
}

// If the country was "FR" when sent and is "DE" when the reply comes, the marker stays set,
// because the server knows only the earlier choice.
void ClearMarkerIfUnchanged(const std::string& marker, const std::string& key, const std::string& sent) {
    if (PlayerPrefs::GetString(key) == sent) PlayerPrefs::SetInt(marker, 0);
}

}  // namespace

void RegisterUserScreen::Start() {
    // The links must be copied before the requests below use them.
    if (ThirdPartyController* record = ThirdPartyController::_instance) {
        link_register_user = record->link_register_user;
        link_badwords = record->link_badwords;
    }
    if (InternetChecker::isConnectInternet()) StartCoroutine(GetBadwordsList());
    const UserChecker* checker = UserChecker::_instance;
    if (checker == nullptr) return;
    // The register panel wins when both flags are set; the background registration then does not
    // run.
    if (checker->showRegisterScreen) {
        if (LoginLocalisation::_Obj != nullptr) LoginLocalisation::_Obj->ShowRegisterScreen();
    } else if (checker->doRegister) {
        RegisterGamer(true);
        if (ServerRequest::_obj != nullptr && Utility::_obj != nullptr)
            ServerRequest::_obj->UploadProfilePic(Utility::_obj->userPic);
    }
}

void RegisterUserScreen::RegisterGamer(bool backgroundRegistration) { StartCoroutine(Register(backgroundRegistration)); }

engine::Routine RegisterUserScreen::Register(bool backgroundRegistration) {
    m_uID = GameObj::UDID;
    // Read before the wait, so that the reply can be held against what was sent. Read afterwards,
    // these would equal the stored values and the checks below would always pass.
    const std::string name = PlayerPrefs::GetString("m_pname");
    const std::string country = PlayerPrefs::GetString("CountryShortName");
    const std::string language = PlayerPrefs::GetString("LanguageShortName");
    net::Json body{{"uid", m_uID},
                   {"pName", name},
                   {"platform", "android"},
                   {"country", AccountKeys::Country()},
                   {"language", language},
                   {"logintype", AccountKeys::LoginType()}};
    ServerReply reply;
    // The reply is a local of this coroutine, so it outlives the wait that fills it.
    co_await ServerExchange::Await(ServerExchange::PostJson(link_register_user, body), reply);
    if (!reply.ok) co_return;
    if (Utility::_obj != nullptr) Utility::_obj->HidePreloader();
    // An answer that refuses the registration still hides the preloader above, but changes no
    // preference.
    if (!reply.Result()) co_return;

    const net::Json* data = LenientJson::Object(reply.json, "data");
    const net::Json none = net::Json::object();
    // A reply without a "data" object is read as an empty one: the registration still counts, and
    // the stored key, id and name stay.
    const net::Json& fields = data != nullptr ? *data : none;
    const bool nameKept = PlayerPrefs::GetString("m_pname") == name;
    PlayerPrefs::SetInt("P_REGISTEREDUSER", 1);
    KeepUnlessEmpty("m_key", LenientJson::Text(fields, "key"));
    KeepUnlessEmpty("m_did", LenientJson::Text(fields, "dId"));
    // One check guards both writes: a name changed during the wait keeps its new text and its
    // marker.
    if (nameKept) {
        KeepUnlessEmpty("m_pname", LenientJson::Text(fields, "name"));
        PlayerPrefs::SetInt("IsNameChanged", 0);
    }
    if (!backgroundRegistration && LoginLocalisation::_Obj != nullptr) LoginLocalisation::_Obj->HideRegisterScreen();
    ClearMarkerIfUnchanged("IsLanguageChanged", "LanguageShortName", language);
    ClearMarkerIfUnchanged("IsCountryChanged", "CountryShortName", country);
    PlayerPrefs::SetInt("LoginTypeSavedToServer", 1);
    // Start opens the panel while this flag is set, so a later Start that meets the same checker
    // does not open it again.
    if (UserChecker::_instance != nullptr) UserChecker::_instance->showRegisterScreen = false;
    // The follow-ups come after the key is stored, so requests they send through ServerExchange
    // can be signed with it.
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->LeaderboardRequest();
    if (UserProfile::_obj != nullptr) UserProfile::_obj->UpdateUserDetails();
    if (InviteChecker::_instance != nullptr) InviteChecker::_instance->Invoke("CallInviteAndEarn", 1);
    if (DailyRewardManager::_instance != nullptr) DailyRewardManager::_instance->CheckUntilAnswered();
}

bool RegisterUserScreen::BadWordsCheck(const std::string& str) const {
    // Matches inside longer words too: "cat" is found in "concatenate". An empty word would be
    // found in every string, hence the test for it; an empty list forbids nothing.
    return std::any_of(BadWords.begin(), BadWords.end(),
                       [&](const std::string& word) { return !word.empty() && str.find(word) != std::string::npos; });
}

engine::Routine RegisterUserScreen::GetBadwordsList() {
    ServerReply reply;
    co_await ServerExchange::Await(net::HttpClient::Current().Get(link_badwords), reply);
    if (!reply.ok) co_return;
    const net::Json* words = LenientJson::Find(reply.json, "Badwords");
    if (words == nullptr || !words->is_array()) co_return;
    const net::Json* replacements = LenientJson::Find(reply.json, "Naughtywords");
    for (std::size_t i = 0; i < words->size(); ++i) {
        std::string word = LenientJson::TextOf((*words)[i]);
        // Words already held are skipped, so running the download again adds no duplicates.
        if (word.empty() || std::find(BadWords.begin(), BadWords.end(), word) != BadWords.end()) continue;
        // Replacements are paired by position in the document, not in BadWords, as skipped words
        // make the two differ.
        const bool paired = replacements != nullptr && replacements->is_array() && i < replacements->size();
        BadWords.push_back(std::move(word));
        // Both lists grow together to keep their indexes aligned. Words "a", "b", "a" with the
        // single replacement "x" give "a", "b" and "x", "".
        addNaughtyWords.push_back(paired ? LenientJson::TextOf((*replacements)[i]) : std::string());
    }
}
