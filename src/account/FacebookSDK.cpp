/*
 * Runs two login flows over one asynchronous SDK. FacebookInit leads to a full login that fetches
 * name, picture and details, while OnlyFetchFbPhoto leads to a login that fetches the picture
 * alone. Both start the SDK first when needed and meet again in ProfilePhotoCallback and
 * PhotoFetched. Because the steps are separated by callbacks, the intent travels in fbBtnClicked,
 * onlyImageCall and the manager's isFbBtnClicked and fbAppRequest, and the account itself in the
 * preferences "FB_ID" and "ISFBLOGIN".
 */
#include "account/FacebookSDK.h"

#include "account/RegisterUserScreen.h"
#include "account/ServerExchange.h"
#include "account/ServerRequest.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frontend/IntroController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"

using prefs::PlayerPrefs;

namespace {

GameManager* Manager() { return GameManager::_obj; }

bool ButtonStarted() { return Manager() != nullptr && Manager()->isFbBtnClicked; }

// Takes a pointer to member so that callers can name a text without checking for a manager; with
// no manager or no Utility nothing is shown.
void Toast(std::string GameManager::*text) {
    if (Manager() != nullptr && Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(Manager()->*text);
}

void HideOverlay() {
    if (IntroController::_instance != nullptr) IntroController::_instance->HideLoadingProgressScreen();
}

void ResumeMusic() {
    if (AudioSources::_instance != nullptr) AudioSources::_instance->PlayAndStopIntroMusic();
}

// A cancelled request counts as not succeeded even when its error text is empty.
bool Succeeded(const sdk::GraphResult& result) { return result.error.empty() && !result.cancelled; }

// The failed login or picture of a social action: the cancelled toast, or the
// error toast when a button started it; the action is over.
void EndFailedAction(bool cancelled, std::string GameManager::*cancelledText) {
    if (cancelled)
        Toast(cancelledText);
    else if (ButtonStarted())
        Toast(&GameManager::errorText);
    // Cleared only after ButtonStarted has been asked above; clearing it earlier would swallow the
    // error toast.
    if (Manager() != nullptr) Manager()->isFbBtnClicked = false;
    HideOverlay();
}

}  // namespace

void FacebookSDK::Awake() { PersistentInstance::Claim(_instance, this); }

void FacebookSDK::Start() { link_fb_details = link_fb_details_Android; }

void FacebookSDK::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a duplicate leaves the
    // registered one reachable.
    if (_instance == this) _instance = nullptr;
}

// The weak handle is resolved when the SDK answers, not when the request is made, so an answer
// arriving after this component is destroyed does nothing.
std::function<void()> FacebookSDK::Answer(void (FacebookSDK::*handler)()) {
    return [self = engine::Weak<FacebookSDK>(this), handler] {
        if (FacebookSDK* sdk = self.get()) (sdk->*handler)();
    };
}

void FacebookSDK::StartSdk(void (FacebookSDK::*initCallback)()) {
    Sdk().Init(Answer(initCallback), [self = engine::Weak<FacebookSDK>(this)](bool isGameShown) {
        if (FacebookSDK* sdk = self.get()) sdk->OnHideVelora(isGameShown);
    });
}

std::string FacebookSDK::PictureAddress(const std::string& userID) {
    // The id is appended directly, so any separator before it must come from kGraphAddress. For id
    // 42 the address ends in "42/picture?type=large".
    return std::string(sdk::SocialNetwork::kGraphAddress) + userID + "/picture?type=large";
}

// ---- start and login -------------------------------------------------------------------

void FacebookSDK::FacebookInit(bool byClick) {
    // Remembered in a member because the SDK may still have to start; InitCallback reads it later
    // to choose between a login and the quiet picture refresh.
    fbBtnClicked = byClick;
    if (!Sdk().IsInitialized()) {
        StartSdk(&FacebookSDK::InitCallback);
        return;
    }
    Sdk().ActivateApp();
    if (fbBtnClicked) LoginToFacebook();
}

void FacebookSDK::InitCallback() {
    if (!Sdk().IsInitialized()) return;
    Sdk().ActivateApp();
    if (fbBtnClicked) {
        LoginToFacebook();
    } else if (PlayerPrefs::GetInt("ISFBLOGIN") == 1) {
        // No details query runs on this path, so the flag makes PhotoFetched report the picture
        // link itself.
        onlyImageCall = true;
        if (PlayerPrefs::GetString("PhotoAssignedThrough") == "FACEBOOK") GetFBUserPic(PlayerPrefs::GetString("FB_ID"));
    }
}

void FacebookSDK::LoginToFacebook() {
    if (!Sdk().IsInitialized()) {
        // Passes the click flag on unchanged; when it is set, InitCallback returns here once the
        // SDK is up.
        FacebookInit(fbBtnClicked);
        return;
    }
    Sdk().LogInWithReadPermissions(permissions, Answer(&FacebookSDK::AutoCallback));
}

void FacebookSDK::AutoCallback(const sdk::LoginResult& result) {
    if (result.status == sdk::LoginStatus::LoggedIn) {
        // Resumes an invite that DoAppInvite had to put off because nobody was logged in;
        // fbAppRequest carries it across the login.
        if (Manager() != nullptr && Manager()->fbAppRequest) DoAppInvite();
        const std::string userId = Sdk().AccessTokenUserId();
        PlayerPrefs::SetString("FB_ID", userId);
        // From here on AccountKeys::LoginType answers "facebook", and later starts may refresh the
        // stored picture through InitCallback.
        PlayerPrefs::SetInt("ISFBLOGIN", 1);
        OnFacebookLoggedIn(userId);
    } else {
        EndFailedAction(result.status == sdk::LoginStatus::Cancelled, &GameManager::fbLoginCancelledText);
        // Drops the waiting invite too, or a later successful login would open the invite dialog
        // unasked.
        if (Manager() != nullptr) Manager()->fbAppRequest = false;
    }
    ResumeMusic();
}

// Starts four requests without waiting between them, so no answer handler may depend on the result
// of another.
void FacebookSDK::OnFacebookLoggedIn(const std::string& userID) {
    GetFBUserPic(userID);
    GetFBUserName(userID);
    GetAllDetails(userID);
    GetAge(userID);
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->LogEvents("Login - Facebook");
}

// ---- profile queries -------------------------------------------------------------------

void FacebookSDK::GetFBUserPic(const std::string& userID) {
    Sdk().API(PictureAddress(userID), sdk::GraphMethod::Get,
              Answer(&FacebookSDK::ProfilePhotoCallback));
}

void FacebookSDK::GetFBUserName(const std::string& userID) {
    Sdk().API(std::string(sdk::SocialNetwork::kGraphAddress) + userID + "?fields=name", sdk::GraphMethod::Get,
              Answer(&FacebookSDK::UserNameCallBack));
}

void FacebookSDK::GetAllDetails(const std::string& userID) {
    Sdk().API(std::string(sdk::SocialNetwork::kGraphAddress) + userID +
                  "?fields=name,email,gender,age_range,picture,location.fields(location)",
              sdk::GraphMethod::Get, Answer(&FacebookSDK::AllDetailsCallBack));
}

void FacebookSDK::GetAge(const std::string& /*userID*/) {
    Sdk().API("/me/scores", sdk::GraphMethod::Post, Answer(&FacebookSDK::AgeCallBack),
              {{"score", "10000"}});
}

void FacebookSDK::ProfilePhotoCallback(const sdk::GraphResult& result) {
    // An answer without a texture is a failure even when no error is reported: it is not a cancel,
    // so the error toast appears if a button started the action.
    if (!Succeeded(result) || !result.texture)
        EndFailedAction(result.cancelled, &GameManager::fbPhotoCancelledText);
    else
        PhotoFetched(result.texture);
    if (engine::SceneManager::GetActiveSceneName() == "IntroScreen") ResumeMusic();
}

void FacebookSDK::UserNameCallBack(const sdk::GraphResult& result) {
    if (!Succeeded(result)) return;
    // Stored before RegisterGamer is called, so the new name is already in the preferences when
    // registration starts.
    PlayerPrefs::SetString("m_pname", net::LenientJson::Text(net::LenientJson::Parse(result.rawResult), "name"));
    if (RegisterUserScreen::_obj != nullptr)
        RegisterUserScreen::_obj->RegisterGamer(false);
    else
        engine::LogWarning("social login: no registration screen in this scene; the player registers at the next start");
}

void FacebookSDK::AllDetailsCallBack(const sdk::GraphResult& result) {
    if (!Succeeded(result)) return;
    const net::Json details = net::LenientJson::Parse(result.rawResult);
    using net::LenientJson;
    const std::string id = LenientJson::Text(details, "id");
    // The picture link is built from the id in this answer rather than from the picture query, so
    // the details can be sent whether or not the picture has arrived.
    StartCoroutine(SubmitFbDetails(GameObj::UDID, LenientJson::Text(details, "name"), LenientJson::Text(details, "email"),
                                   LenientJson::Text(details, "gender"), PictureAddress(id), id));
}

// The outcome is ignored, so a failed score post has no effect on the login.
void FacebookSDK::AgeCallBack(const sdk::GraphResult& /*result*/) {}

// ---- picture stored and reported -------------------------------------------------------

void FacebookSDK::PhotoFetched(std::shared_ptr<media::Texture> _tex) {
    if (onlyImageCall) {
        // Reset before the post so that one request reports one link. In a full login the flag is
        // normally off, and the link goes out with the details from AllDetailsCallBack.
        onlyImageCall = false;
        StartCoroutine(SubmitFbPic(PictureAddress(PlayerPrefs::GetString("FB_ID"))));
    }
    userPic = _tex;
    if (Utility::_obj != nullptr) {
        // GuestLogin shows this shared picture and compares it with noPhotoSelected to decide
        // whether the player has a photo.
        Utility::_obj->userPic = _tex;
        Utility::_obj->SaveImageToResource(GameObj::saved_image_path, *_tex, kPictureFileName);
    }
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->UploadProfilePic(_tex);
    PlayerPrefs::SetInt("IsPhotoAssigned", 1);
    // InitCallback looks for this value at a later start and fetches the picture again only when
    // it is "FACEBOOK".
    PlayerPrefs::SetString("PhotoAssignedThrough", "FACEBOOK");
}

// The strings are taken by value because the routine can outlast the callback whose locals
// supplied them; references would dangle after a suspension.
engine::Routine FacebookSDK::SubmitFbDetails(std::string uid, std::string name, std::string email, std::string gender,
                                             std::string image, std::string fbid) {
    net::Json body{{"uid", uid},          {"fb_name", name},     {"fb_email", email},
                   {"fb_gender", gender}, {"fb_img_url", image}, {"fb_id", fbid}};
    co_await PostDetails(std::move(body));
}

engine::Routine FacebookSDK::SubmitFbPic(std::string image) {
    net::Json body{{"uid", GameObj::UDID}, {"fb_img_url", image}};
    co_await PostDetails(std::move(body));
}

// Common end of SubmitFbDetails and SubmitFbPic. It posts to link_fb_details, which Start fills
// in, so it must not run before Start. A failed post is logged and not retried.
engine::Routine FacebookSDK::PostDetails(net::Json body) {
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostJson(link_fb_details, body), reply);
    if (!reply.ok) engine::LogDebug("social details not taken: ", reply.error);
}

// ---- logout ----------------------------------------------------------------------------

void FacebookSDK::LogoutFacebook() {
    Sdk().LogOut();
    // Makes AccountKeys::LoginType answer "guest" again and keeps InitCallback from refreshing the
    // picture. "FB_ID" and the stored name and picture are left as they are.
    PlayerPrefs::SetInt("ISFBLOGIN", 0);
    if (ServerRequest::_obj != nullptr) StartCoroutine(ServerRequest::_obj->LogOutFB());
}

// ---- the picture only ------------------------------------------------------------------

void FacebookSDK::OnlyFetchFbPhoto() {
    // Set before the login because two later steps read it: OnlyAutoCallback shows a failure only
    // while it is on, and PhotoFetched then posts the picture link.
    onlyImageCall = true;
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        OnlyLoginToFacebook();
    } else {
        StartSdk(&FacebookSDK::OnlyInitCallback);
    }
}

void FacebookSDK::OnlyInitCallback() {
    if (!Sdk().IsInitialized()) return;
    Sdk().ActivateApp();
    OnlyLoginToFacebook();
}

void FacebookSDK::OnlyLoginToFacebook() {
    if (!Sdk().IsInitialized()) {
        // Goes back to start the SDK; OnlyInitCallback calls this method again once that has
        // worked.
        OnlyFetchFbPhoto();
        return;
    }
    Sdk().LogInWithReadPermissions(permissions, Answer(&FacebookSDK::OnlyAutoCallback));
}

// Unlike AutoCallback this leaves "ISFBLOGIN" alone, so a guest who only borrows a picture is
// still a guest to AccountKeys::LoginType, and no name or details are fetched.
void FacebookSDK::OnlyAutoCallback(const sdk::LoginResult& result) {
    if (result.status == sdk::LoginStatus::LoggedIn) {
        const std::string userId = Sdk().AccessTokenUserId();
        // Must be stored before the picture query, since PhotoFetched builds the link it reports
        // from "FB_ID".
        PlayerPrefs::SetString("FB_ID", userId);
        OnlyFacebookLoggedIn(userId);
    } else if (onlyImageCall) {
        EndFailedAction(result.status == sdk::LoginStatus::Cancelled, &GameManager::fbPhotoCancelledText);
    }
    ResumeMusic();
}

void FacebookSDK::OnlyFacebookLoggedIn(const std::string& userID) { GetFBUserPic(userID); }

engine::Routine FacebookSDK::tempFBLoginPoll() {
    co_await engine::WaitUntil([] { return sdk::SocialNetwork::Current().IsLoggedIn(); });
    InitCallback();
}
