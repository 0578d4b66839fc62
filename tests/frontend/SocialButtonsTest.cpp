// The social and share buttons by taps on the menus: the profile's login and
// logout, the picture-only road, the share buttons' texts and pictures, the
// room code's share, the support mail and the results' share.
#include <filesystem>
#include <string>
#include <vector>

#include "account/FacebookSDK.h"
#include "account/SocialShare.h"
#include "app/Application.h"
#include "app/Toast.h"
#include "fixtures/BoardFixture.h"
#include "fixtures/TestHttpServer.h"
#include "frontend/ButtonController.h"
#include "frontend/GameSelectionController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "media/PngCodec.h"
#include "net/HttpClient.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"
#include "sdk/MailComposer.h"
#include "sdk/ShareSheet.h"
#include "sdk/SocialNetwork.h"
#include "services/ThirdPartyController.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;

namespace {

// The path leads to the login button itself, so tests tap it as it stands and add "/Label" to read
// its caption.
const std::string kLoginStatus = "Canvas/DetailProfile/Frame/pages/language_country/fbLoginStatus";

// The server first: the menus' settings point at it.
struct Server {
    Server() {
        // These three routes share a bare success reply. The registration below needs its own,
        // because its reply carries a data object.
        for (const char* path : {"/fbUserDetails.php", "/updateEntry.php", "/uploadProfilePic.php"})
            http.Serve(path, {200, R"({"result":true})"});
        http.Serve("/registerUser.php", {200, R"({"result":true,"data":{"key":"k1","dId":"d1"}})"});
    }
    // The quote and brace that close the JSON stand in an ordinary literal, since the server's
    // address is only known at run time and has to be joined in.
    std::string Settings() const { return R"({"gameServerBaseAddress": ")" + http.Url("/") + "\"}"; }
    fixtures::TestHttpServer http;
};

// Bases are built in the order they are listed. Server must come first, because Settings() reads
// its running http to build MenuFixture's argument. Destruction runs the other way, so the server
// is still there while the menus go down.
class SocialButtons : protected Server, public fixtures::MenuFixture {
protected:
    // The screen size and the stored preference are set before Boot, so the menus start with them
    // in place.
    SocialButtons() : MenuFixture(Settings()) {
        app::Application::Context().screen.width = 90;  // short screenshots
        app::Application::Context().screen.height = 160;
        PlayerPrefs::SetInt("APP_RATED", 1);  // no start popup comes
        Boot();
    }
    // This body runs before the base destructors, so the cache path is asked for while the fixture
    // still stands. The error_code form reports a failed removal in ec instead of throwing, and an
    // exception leaving a destructor would end the whole test run.
    ~SocialButtons() override {
        std::error_code ec;
        std::filesystem::remove_all(app::Application::temporaryCachePath(), ec);
    }
    void OpenIntro() {
        Open("IntroScreen");
        Settle();
    }
    // Turns the network and the frames by hand until done() holds. The 500 rounds bound the wait,
    // so a request that never comes fails the test and does not hang it. The last call of done()
    // counts a condition met in the final round.
    bool Deliver(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            net::HttpClient::Current().Settle(0.05);
            host.Step();
        }
        return done();
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o != nullptr ? o->GetComponent<ui::Text>()->text : "<none>";
    }
    static ThirdPartyController& Record() { return *ThirdPartyController::_instance; }
    static const std::vector<sdk::ShareRequest>& Shares() { return sdk::ShareSheet::Current().opened(); }
    // Compares the whole body as text, so the order of the JSON fields matters, while the order in
    // which requests arrived does not.
    bool Received(const std::string& path, const std::string& body) const {
        for (const auto& request : http.receivedAt(path))
            if (request.body == body) return true;
        return false;
    }
    // Reads the log from the data folder on each call, so lines written since the last check are
    // seen. The whole line must match, with its tab.
    bool Logged(const std::string& line) const {
        auto lines = sdk::EventLog::Read(host.dataDir().string());
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(SocialButtons, TheProfileLogsOutKeepingNameAndPictureAndLogsInAgain) {
    // Stored after Boot and before the intro opens, so the profile finds a player who is already
    // logged in.
    PlayerPrefs::SetInt("ISFBLOGIN", 1);
    PlayerPrefs::SetString("SAVED_IMAGE_NAME", "fbProfilePic.png");
    OpenIntro();
    Tap("Canvas/ProfileStrip");
    Settle();
    ASSERT_EQ(Text(kLoginStatus + "/Label"), "Logout");

    Tap(kLoginStatus);
    // Flag and label are read before Deliver turns the network, so the logout must not wait for a
    // server's answer.
    EXPECT_EQ(PlayerPrefs::GetInt("ISFBLOGIN"), 0);
    EXPECT_EQ(Text(kLoginStatus + "/Label"), "Login");
    // One logout sends two requests, to different routes. Each gets its own wait, as neither is
    // sure to be in when the other is.
    ASSERT_TRUE(Deliver([&] { return !http.receivedAt("/fbUserDetails.php").empty(); }));
    EXPECT_EQ(http.receivedAt("/fbUserDetails.php")[0].body, R"({"uid":")" + GameObj::UDID + R"(","loginstatus":"false"})");
    const std::string loginType = R"({"uid":")" + GameObj::UDID + R"(","logintype":"guest"})";
    ASSERT_TRUE(Deliver([&] { return Received("/updateEntry.php", loginType); }));
    EXPECT_EQ(PlayerPrefs::GetString("m_pname"), "Player");
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_NAME"), "fbProfilePic.png");
    EXPECT_TRUE(Logged("session\tevent Velora : Logout - Facebook"));

    Tap(kLoginStatus);
    // The wait ends on the stored flag; the two frames after it give the label time to follow
    // before it is read.
    ASSERT_TRUE(Deliver([] { return PlayerPrefs::GetInt("P_REGISTEREDUSER") == 1; }));
    host.Step(2);
    EXPECT_EQ(PlayerPrefs::GetInt("ISFBLOGIN"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("m_pname"), sdk::SocialNetwork::Current().identity.name);
    EXPECT_EQ(Text(kLoginStatus + "/Label"), "Logout") << "the registration's refresh";
    EXPECT_TRUE(Logged("session\tevent Velora : Logged In - Facebook"));
}

TEST_F(SocialButtons, ThePictureOnlyRoadLeavesTheLoginAsItWas) {
    OpenIntro();
    Tap("Canvas/ProfileStrip");
    Settle();
    // The handler is called directly, without a button. It takes over the account's id and
    // picture, yet the login flag, the name and the registration must stay untouched.
    ButtonController::_instance->OnFetchFbPhoto();
    ASSERT_TRUE(Deliver([&] { return !http.receivedAt("/fbUserDetails.php").empty(); }));
    EXPECT_EQ(PlayerPrefs::GetInt("ISFBLOGIN"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("FB_ID"), sdk::SocialNetwork::Current().identity.id);
    EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "FACEBOOK");
    EXPECT_EQ(PlayerPrefs::GetString("m_pname"), "Player");
    // Only the presence of the field is checked, so the test doesn't depend on the picture's
    // address.
    EXPECT_NE(http.receivedAt("/fbUserDetails.php")[0].body.find("\"fb_img_url\""), std::string::npos);
    EXPECT_TRUE(http.receivedAt("/registerUser.php").empty());
    // The Holder child is what gets hidden. LoadingProgressScreen itself stays active, so its own
    // state would tell nothing.
    engine::GameObject* overlay = IntroController::_instance->LoadingProgressScreen->Find("Holder");
    ASSERT_TRUE(Deliver([&] { return !overlay->activeSelf(); })) << "the upload's refresh hides it";
    EXPECT_FALSE(http.receivedAt("/uploadProfilePic.php").empty());
    EXPECT_EQ(Text(kLoginStatus + "/Label"), "Login");
}

TEST_F(SocialButtons, OfflineTheSocialButtonsOnlyToast) {
    OpenIntro();
    SetInternet(false);
    using Handler = void (ButtonController::*)();
    for (Handler handler : {&ButtonController::OnFbLoginButtonClicked, &ButtonController::OnFetchFbPhoto,
                            &ButtonController::FbButtonClickedOnProfile, &ButtonController::OnAppInvite,
                            &ButtonController::OnRoomSharedClicked}) {
        // Counted before each call, because all handlers show the same text and an old toast could
        // pass for a new one.
        const std::size_t toasts = app::Toast::Current().shown().size();
        (ButtonController::_instance->*handler)();
        ASSERT_EQ(app::Toast::Current().shown().size(), toasts + 1);
        EXPECT_EQ(app::Toast::Current().shown().back().text, "Check Your Internet Connection");
    }
    ButtonController::_instance->OnShareGamesClicked("intro");
    // A games share is only sent after the screen has been read, so a few frames must pass before
    // an empty list proves that none was under way.
    host.Step(3);
    EXPECT_TRUE(sdk::SocialNetwork::Current().queries().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("LoginTypeSavedToServer"), 0);
    EXPECT_TRUE(Shares().empty());
    EXPECT_FALSE(GameManager::_obj->isFbBtnClicked);
}

TEST_F(SocialButtons, TheShareTypesPickTheirTextsAndEvents) {
    OpenIntro();
    Record().introShareText = "Intro text";
    Record().lbShareText = "";
    struct Case {
        const char* type;
        const char* text;
        const char* event;  // none: ""
    };
    // The "other" type still shares, with the same text as "lb", but has no event to look for.
    const Case cases[] = {{"intro", "Intro text", "Share Clicked - Intro"},
                          {"lb", "Parvela is great game...", "Share Clicked - Leaderboard"},
                          {"other", "Parvela is great game...", ""}};
    for (const Case& c : cases) {
        ButtonController::_instance->OnShareGamesClicked(c.type);
        host.Step(2);  // the screen is read at the end of the next frame
        ASSERT_FALSE(Shares().empty()) << c.type;
        EXPECT_EQ(Shares().back().chooserTitle, "Sharing Parvela");
        EXPECT_EQ(Shares().back().text, c.text);
        if (*c.event != '\0') {
            EXPECT_TRUE(Logged(std::string("session\tevent Velora : ") + c.event)) << c.type;
        }
        host.RunFor(2.0);  // past the throttle
    }
    // The loop looks at the last share alone. This count shows that no type shared twice.
    EXPECT_EQ(Shares().size(), 3u);
}

TEST_F(SocialButtons, TheRoomCodeIsSharedAsItsEightDigitsWithTheRoomPicture) {
    Open("GameSelection");
    Record().privateRoomShareText1 = "Join my room";
    Record().privateRoomShareText2 = "when you start game.";
    GameObj::roomCode = 12345678;
    // The screen is switched on by hand, without creating a room, so that its share button can be
    // tapped.
    GameSelectionController::_instance->createRoomScreen->SetActive(true);
    host.Step();
    Tap("Canvas/CreateRoomScreen/ShareButton");
    Tap("Canvas/CreateRoomScreen/ShareButton");
    ASSERT_EQ(Shares().size(), 2u) << "no throttle on a picture share";
    for (const sdk::ShareRequest& share : Shares()) {
        EXPECT_EQ(share.chooserTitle, "Parvela - Sharing Room Code via...");
        EXPECT_EQ(share.subject, "Parvela - Room Code");
        // The code stands in quotes between the two texts, with a space on either side.
        EXPECT_EQ(share.text, "Join my room \"12345678\" when you start game.");
    }
    // The file is decoded and compared by pixels, so the check does not depend on how the PNG was
    // compressed.
    const auto shared = media::PngCodec::ReadFile(SocialShare::SharedFilePath());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->pixels(), Utility::_obj->roomShareImage->pixels());
    EXPECT_TRUE(Logged("session\tevent Velora : Room Share Clicked"));

    GameObj::roomCode = 1234567.5;  // no room is named so
    Tap("Canvas/CreateRoomScreen/ShareButton");
    // The count stays at the two shares from before, so this tap opened nothing.
    EXPECT_EQ(Shares().size(), 2u);
}

TEST_F(SocialButtons, TheSupportMailGoesToTheSupportAddressWithTheDeviceDetails) {
    OpenIntro();
    Record().supportEmailTo = "support@example.com";
    // A second, different address, so that a mail sent to the wrong one of the two shows up.
    Record().emailTo = "redeem@example.com";
    SetInternet(false);  // the mail needs no test
    ButtonController::_instance->OnSupportMailClicked();
    host.Step();
    const auto& mails = sdk::MailComposer::Current().composed();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].recipient, "support@example.com");
    EXPECT_EQ(mails[0].subject, "Parvela Android Feedback - Version " + app::Application::version());
    const std::string& body = mails[0].body;
    // A match searched from position 0 backwards can only be at the start, so this tests how the
    // body begins.
    EXPECT_EQ(body.rfind("Including following information would help us improve the game you love playing.", 0), 0u);
    EXPECT_NE(body.find("\nPlayer Id: " + GameObj::UDID + "\nDevice Name: "), std::string::npos);
    EXPECT_NE(body.find("\nPlatform: Linux\nApp Version: " + app::Application::version()), std::string::npos);
    // 18 is the length of the expected ending: the line break, "Language:" with 9 characters, a
    // space and "English" with 7.
    EXPECT_EQ(body.substr(body.size() - 18), "\nLanguage: English");
}

// Runs on the board and not on the menus, so it sets the screen size and clears the cache folder
// itself, as the SocialButtons fixture does for its tests.
TEST(ResultsShare, TheResultsShareButtonSharesTheGameOverText) {
    fixtures::BoardFixture board("ComputerMode", 2);
    net::Reachability::SetOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
    app::Application::Context().screen = {90, 160};
    ThirdPartyController& record = *ThirdPartyController::_instance;
    // The share component is attached by hand to the record's object, before the button is used.
    record._socialShare = record.gameObject().AddComponent<SocialShare>();
    record.gameOverShareText = "I won at Ludo!";
    board.gc().ShowGameOverScreen("");
    board.RunFor(0.6);
    board.gc().OnGameOverScreenButtonClick(engine::GameObject::FindInScenes("ShareButton"));
    // Two frames, as the screen is read at the end of the next one.
    board.Step(2);
    ASSERT_EQ(sdk::ShareSheet::Current().opened().size(), 1u);
    EXPECT_EQ(sdk::ShareSheet::Current().opened()[0].text, "I won at Ludo!");
    // The override is global to the process, so it is lifted for the tests that follow.
    net::Reachability::SetOverride(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(app::Application::temporaryCachePath(), ec);
}

}  // namespace
