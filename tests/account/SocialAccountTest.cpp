// The social-network account against the test HTTP server and the network's
// stand-in: the login and what it stores and reports, the quiet start, the
// failed and cancelled logins, and invites paying coins.
#include "account/FacebookSDK.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "account/RegisterUserScreen.h"
#include "app/Application.h"
#include "app/Toast.h"
#include "engine/Time.h"
#include "fixtures/ServicesDevice.h"
#include "fixtures/TestHttpServer.h"
#include "match/state/GameObj.h"
#include "media/PngCodec.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"
#include "sdk/SocialNetwork.h"

using prefs::PlayerPrefs;

namespace {

const std::string kOk = R"({"result":true})";

// The server first: the device's settings point at it.
struct Server {
    Server() {
        for (const char* path : {"/fbUserDetails.php", "/updateEntry.php", "/uploadProfilePic.php"})
            http.Serve(path, {200, kOk});
        http.Serve("/registerUser.php", {200, R"({"result":true,"data":{"key":"k1","dId":"d1"}})"});
    }
    fixtures::TestHttpServer http;
};

class SocialAccount : public ::testing::Test, protected Server {
protected:
    SocialAccount() : device(fixtures::OnGameServer(http.Url("/"))) {
        GameObj::UDID = "device-1";
        social = engine::GameObject::Create("FacebookSDK")->AddComponent<FacebookSDK>();
        engine::GameObject::Create("Intro")->AddComponent<RegisterUserScreen>();
    }

    // The app's first frame: the quiet start of the SDK.
    void Start() { device.host.Step(); }
    bool Until(const std::function<bool()>& done) { return device.DeliverUntil(done); }
    std::vector<fixtures::TestHttpServer::Received> At(const std::string& path) const { return http.receivedAt(path); }
    static sdk::SocialNetwork& Network() { return sdk::SocialNetwork::Current(); }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& shown : app::Toast::Current().shown()) texts.push_back(shown.text);
        return texts;
    }
    static std::string PictureFile() {
        return (std::filesystem::path(app::Application::persistentDataPath()) / "fbProfilePic.png").string();
    }

    fixtures::ServicesDevice device;
    FacebookSDK* social = nullptr;
};

TEST_F(SocialAccount, ALoginStoresTheNetworksNameAndPictureAndReportsWhatTheNetworkSaidAsUtf8) {
    Network().identity.name = "Riya Ürün";
    Start();
    device.manager->isFbBtnClicked = true;
    social->FacebookInit(true);
    ASSERT_TRUE(Until([&] {
        return !At("/registerUser.php").empty() && !At("/fbUserDetails.php").empty() &&
               !At("/uploadProfilePic.php").empty() && PlayerPrefs::GetInt("P_REGISTEREDUSER") == 1;
    }));
    const std::string id = Network().identity.id;
    EXPECT_EQ(PlayerPrefs::GetString("FB_ID"), id);
    EXPECT_EQ(PlayerPrefs::GetInt("ISFBLOGIN"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("m_pname"), "Riya Ürün");

    const net::Json registration = net::LenientJson::Parse(At("/registerUser.php")[0].body);
    EXPECT_EQ(registration["pName"], "Riya Ürün") << "as UTF-8, not with \"?\"";
    EXPECT_EQ(registration["logintype"], "facebook");
    ASSERT_EQ(At("/fbUserDetails.php").size(), 1u) << "the details only; no picture link of its own";
    EXPECT_EQ(At("/fbUserDetails.php")[0].body,
              "{\"uid\":\"device-1\",\"fb_name\":\"Riya Ürün\",\"fb_email\":\"riya.test@example.com\","
              "\"fb_gender\":\"female\",\"fb_img_url\":\"https://graph.social.invalid/" + id +
                  "/picture?type=large\",\"fb_id\":\"" + id + "\"}");

    const auto stored = media::PngCodec::ReadFile(PictureFile());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->pixels(), Network().identity.picture->pixels());
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_NAME"), "fbProfilePic.png");
    EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "FACEBOOK");
    EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoAssigned"), 1);
    EXPECT_EQ(Utility::_obj->userPic, social->userPic);
    EXPECT_EQ(Network().queries().back(), "me/scores");
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(SocialAccount, TheQuietStartRefreshesOnlyASocialPicture) {
    PlayerPrefs::SetInt("ISFBLOGIN", 1);
    PlayerPrefs::SetString("FB_ID", "1000000000000001");
    PlayerPrefs::SetString("PhotoAssignedThrough", "FACEBOOK");
    PlayerPrefs::SetInt("IsPhotoAssigned", 1);
    media::Texture old(4, 4);
    ASSERT_TRUE(media::PngCodec::WriteFile(old, PictureFile()));
    Start();
    ASSERT_TRUE(Until([&] { return !At("/fbUserDetails.php").empty() && !At("/uploadProfilePic.php").empty(); }));
    EXPECT_EQ(At("/fbUserDetails.php")[0].body,
              R"({"uid":"device-1","fb_img_url":"https://graph.social.invalid/1000000000000001/picture?type=large"})");
    const auto stored = media::PngCodec::ReadFile(PictureFile());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->width(), 200) << "saved over the old picture";
    EXPECT_EQ(Network().queries(), (std::vector<std::string>{"1000000000000001/picture?type=large"}));
    for (const std::string& line : sdk::EventLog::Read())
        EXPECT_EQ(line.find("social\tlogin"), std::string::npos) << "no dialog: " << line;
}

TEST_F(SocialAccount, TheQuietStartOfAPlayerWithAnAvatarFetchesNothing) {
    PlayerPrefs::SetInt("ISFBLOGIN", 1);
    PlayerPrefs::SetString("FB_ID", "1000000000000001");
    PlayerPrefs::SetString("PhotoAssignedThrough", "AVATAR");
    Start();
    device.host.Step(3);
    device.Deliver();
    EXPECT_TRUE(Network().IsInitialized());
    EXPECT_TRUE(Network().queries().empty());
    EXPECT_TRUE(At("/fbUserDetails.php").empty());
}

TEST_F(SocialAccount, AFailedOrCancelledLoginStoresNothingAndToastsOnlyWhatAButtonStarted) {
    struct Case {
        sdk::LoginStatus answer;
        bool byButton;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {{sdk::LoginStatus::Cancelled, true, {"Facebook Login Cancelled"}},
                          {sdk::LoginStatus::Cancelled, false, {"Facebook Login Cancelled"}},
                          {sdk::LoginStatus::Failed, true, {"Error, Try again Later"}},
                          {sdk::LoginStatus::Failed, false, {}}};
    Start();
    std::size_t toastsBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.byButton);
        Network().loginAnswer = c.answer;
        device.manager->isFbBtnClicked = c.byButton;
        device.manager->fbAppRequest = true;
        social->FacebookInit(true);
        device.host.Step(2);
        const std::vector<std::string> all = Toasts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(toastsBefore), all.end()), c.toasts);
        toastsBefore = all.size();
        EXPECT_EQ(PlayerPrefs::GetInt("ISFBLOGIN"), 0);
        EXPECT_EQ(PlayerPrefs::GetString("FB_ID"), "");
        EXPECT_FALSE(device.manager->isFbBtnClicked);
        EXPECT_FALSE(device.manager->fbAppRequest) << "the waiting invite is dropped";
    }
    EXPECT_TRUE(Network().queries().empty());
}

// An invite answer pays when it names enough distinct friends, once per
// answer, by the settings' rule.
TEST_F(SocialAccount, InvitesPayForEnoughDistinctFriends) {
    struct Case {
        const char* what;
        std::vector<std::string> friends;
        int doMultiply;
        double paid;
    };
    auto ids = [](int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back("friend-" + std::to_string(i));
        return out;
    };
    std::vector<std::string> repeated = ids(9);
    repeated.push_back("friend-0");
    repeated.push_back("");
    const Case cases[] = {{"9 friends", ids(9), 0, 0},
                          {"10 friends", ids(10), 0, 10},
                          {"10 friends, multiplied", ids(10), 1, 1000},
                          {"9 friends, one twice and an empty id", repeated, 0, 0},
                          {"no \"to\"", {}, 0, 0}};
    Start();
    device.manager->isFbBtnClicked = true;
    social->FacebookInit(true);
    ASSERT_TRUE(Until([] { return PlayerPrefs::GetInt("ISFBLOGIN") == 1; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetString("UserCoins", "100");
        const std::size_t toasts = app::Toast::Current().shown().size();
        device.record->doMultiply = c.doMultiply;
        Network().inviteFriends = c.friends;
        social->DoAppInvite();
        EXPECT_TRUE(device.manager->fbAppRequest);
        device.host.Step(2);
        EXPECT_FALSE(device.manager->fbAppRequest);
        EXPECT_EQ(GameManager::ReadBalance(), 100 + c.paid);
        const std::vector<std::string> all = Toasts();
        if (c.paid > 0) {
            ASSERT_EQ(all.size(), toasts + 1);
            EXPECT_EQ(all.back(), "Rewarded Coins " + std::to_string(static_cast<int>(c.paid)));
        } else {
            EXPECT_EQ(all.size(), toasts);
        }
    }
    Network().inviteAnswer = sdk::InviteAnswer::Cancelled;
    social->DoAppInvite();
    device.host.Step(2);
    EXPECT_EQ(Toasts().back(), "App Request Cancelled");
    EXPECT_EQ(Network().appRequests().back().message, "Play - Orrindale");
    EXPECT_TRUE(Network().appRequests().back().filters.empty()) << "\"all\" filters no one";
}

TEST_F(SocialAccount, AnInvitePressedLoggedOutLogsInFirstThenInvitesThenRegisters) {
    Start();
    Network().inviteFriends.assign(10, "");
    for (int i = 0; i < 10; ++i) Network().inviteFriends[static_cast<std::size_t>(i)] = std::to_string(i + 1);
    PlayerPrefs::SetString("UserCoins", "0");
    device.record->inviteType = "app_non_users";
    social->DoAppInvite();
    ASSERT_TRUE(Until([&] { return !At("/registerUser.php").empty() && GameManager::ReadBalance() == 10; }));
    ASSERT_EQ(Network().appRequests().size(), 1u);
    EXPECT_EQ(Network().appRequests()[0].filters, (std::vector<std::string>{"app_non_users"}));
    EXPECT_EQ(Network().appRequests()[0].maxRecipients, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ISFBLOGIN"), 1);
}

TEST_F(SocialAccount, TheDialogsStopTheGameWhileTheyHideIt) {
    Start();
    Network().HideGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Network().HideGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
