#pragma once
// The social-network account, kept for the whole run: it starts the SDK
// quietly at the app's start (refreshing a stored social picture of a player
// who signed in before), logs the player in from a social button, takes the
// name, picture and profile details from the network's answers, stores the
// name and picture as the profile, registers the player in the foreground
// and reports the details to the game server; it logs out, fetches only the
// picture for the photo pages, and sends invites that pay coins when enough
// distinct friends were invited.
//
// What goes to the game server is what the network answered, as UTF-8 like
// every game-server request. The game server's replies to the details, the
// picture link and the logout are not read. The SDK's answers come on the
// main thread in any order.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Behaviour.h"
#include "media/Texture.h"
#include "net/LenientJson.h"
#include "sdk/SocialNetwork.h"

class FacebookSDK : public engine::Behaviour {
public:
    static inline thread_local FacebookSDK* _instance = nullptr;

    static constexpr const char* kPictureFileName = "fbProfilePic";
    static constexpr const char* kInviteMessage = "Play - Orrindale";

    // The social-details endpoint, whole.
    std::string link_fb_details_Android = app::Settings::Current().GetString("socialDetailsAddress");
    std::string link_fb_details;
    std::shared_ptr<media::Texture> userPic;
    bool fbBtnClicked = false;
    bool onlyImageCall = false;
    std::vector<std::string> permissions{"public_profile"};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- start and login ----
    void FacebookInit(bool byClick);
    void InitCallback();
    void LoginToFacebook();
    void AutoCallback(const sdk::LoginResult& result);
    void OnFacebookLoggedIn(const std::string& userID);

    // ---- profile queries and their answers ----
    void GetFBUserPic(const std::string& userID);
    void GetFBUserName(const std::string& userID);
    void GetAllDetails(const std::string& userID);
    // The score post; the argument is not used.
    void GetAge(const std::string& userID);
    void ProfilePhotoCallback(const sdk::GraphResult& result);
    void UserNameCallBack(const sdk::GraphResult& result);
    void AllDetailsCallBack(const sdk::GraphResult& result);
    void AgeCallBack(const sdk::GraphResult& result);
    // Stores the picture as the profile's, saves and uploads it.
    void PhotoFetched(std::shared_ptr<media::Texture> _tex);
    engine::Routine SubmitFbDetails(std::string uid, std::string name, std::string email, std::string gender,
                                    std::string image, std::string fbid);
    engine::Routine SubmitFbPic(std::string image);

    void LogoutFacebook();

    // ---- the picture only, for the photo pages ----
    void OnlyFetchFbPhoto();
    void OnlyLoginToFacebook();
    void OnlyInitCallback();
    void OnlyAutoCallback(const sdk::LoginResult& result);
    void OnlyFacebookLoggedIn(const std::string& userID);

    // ---- invites ----
    void DoAppInvite();
    void AppRequestCallback(const sdk::AppRequestResult& result);
    void OnInviteReward();
    // The distinct non-empty ids of an invite answer's "to" (ids separated by
    // commas); an answer without "to" invited nobody.
    static int InvitedFriends(const std::string& rawResult);

    // The SDK's dialogs hide the game (time scale 0) or show it again.
    void OnHideVelora(bool isGameShown);

    // Checks once a frame until the SDK reports a login, then InitCallback.
    engine::Routine tempFBLoginPoll();
    // Kept for its callers' sake; does nothing.
    void CheckLoggedIn() {}

    // The network's address of a user's large picture.
    static std::string PictureAddress(const std::string& userID);

private:
    static sdk::SocialNetwork& Sdk() { return sdk::SocialNetwork::Current(); }
    // `handler` as the SDK's answer; dropped if this component has gone.
    template <class Result>
    std::function<void(const Result&)> Answer(void (FacebookSDK::*handler)(const Result&)) {
        return [self = engine::Weak<FacebookSDK>(this), handler](const Result& result) {
            if (FacebookSDK* sdk = self.get()) (sdk->*handler)(result);
        };
    }
    std::function<void()> Answer(void (FacebookSDK::*handler)());
    void StartSdk(void (FacebookSDK::*initCallback)());
    engine::Routine PostDetails(net::Json body);
};
