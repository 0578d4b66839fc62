// The start-up user check, the registration and the forbidden words against
// the scripted test server.
#include "account/UserChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "account/LoginLocalisation.h"
#include "account/RegisterUserScreen.h"
#include "engine/GameObject.h"
#include "fixtures/ServicesDevice.h"
#include "fixtures/TestHttpServer.h"
#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"

using fixtures::TestHttpServer;
using prefs::PlayerPrefs;

namespace {

// The start-up check and the registration both post to this path, so tests tell them apart by the
// body and swap the served reply between the two.
const char* kRegister = "/registerUser.php";

// A device with the user check, talking to the test server.
class Account : public ::testing::Test {
protected:
    explicit Account(bool online = true) {
        options.userChecker = true;
        if (!online) options.reachability = net::NetworkReachability::NotReachable;
    }
    // A new device; its check has been answered unless `awaitCheck` is false.
    void Start(const std::string& name, bool registered = false, bool awaitCheck = true) {
        // Options are read here, so a test must change them before calling Start. The preferences
        // are written after the device is made but before its first frame, which lets the check
        // that falls due half a second later see them.
        device.emplace(options);
        PlayerPrefs::SetString("m_pname", name);
        PlayerPrefs::SetInt("P_REGISTEREDUSER", registered ? 1 : 0);
        // Drops the pending GetCount call so that its request doesn't mix with the ones under
        // test.
        device->server->CancelInvoke("GetCount");
        device->host.Step();      // first frames: the check is due 0.5 s later
        device->host.RunFor(0.5);
        // A test whose first reply never comes passes false and waits for the request itself
        // instead.
        if (awaitCheck) device->Deliver();
    }
    // The intro scene's registration objects, as its builder makes them.
    RegisterUserScreen& Intro() {
        engine::GameObject* container = engine::GameObject::Create("LoginContainer");
        container->AddComponent<LoginLocalisation>();
        auto* screen = container->AddComponent<RegisterUserScreen>();
        device->host.Step();
        return *screen;
    }
    UserChecker& checker() { return *device->checker; }
    // Only a registration body holds "pName"; the user check sends nothing but the uid, so it
    // isn't counted although it uses the same path.
    std::size_t Registrations() {
        auto all = http.receivedAt(kRegister);
        return std::count_if(all.begin(), all.end(),
                             [](const auto& r) { return r.body.find("\"pName\"") != std::string::npos; });
    }

    // The declaration order matters: the options take their address from the server, so it must be
    // built first. Destruction runs the other way, taking the device down while the server is
    // still there to talk to.
    TestHttpServer http;
    fixtures::ServicesOptions options = fixtures::OnGameServer(http.Url("/"));
    std::optional<fixtures::ServicesDevice> device;
};

// One start-up situation and the three decisions expected from it. A case without a reply stands
// for a registered device, which must send no check at all.
struct DecisionCase {
    const char* what;
    bool online;
    std::optional<TestHttpServer::Reply> reply;  // none: the device is registered already
    const char* name;
    bool doRegister, showRegisterScreen, isUserChecked;
};

TEST_F(Account, TheUserCheckDecidesByRegistrationServerAndName) {
    const TestHttpServer::Reply unknown{200, R"({"result":true,"userExist":false})"};
    // The server's flag comes here as the string "true" and in the other reply as a plain boolean,
    // so both forms have to be understood.
    const TestHttpServer::Reply known{200, R"({"result":true,"userExist":"true"})"};
    // Online, a good answer decides: an unknown device without a name gets the screen, and any
    // name leads to registering. Offline, the length of the name decides and nothing is
    // registered: "As" brings up the screen, "Asha" does not. A 500 with no name ends like the
    // offline case, whereas "result" false leaves the check open.
    const std::vector<DecisionCase> cases = {
        {"fresh install, no name", true, unknown, "", false, true, true},
        {"fresh install, a name", true, unknown, "Asha", true, false, true},
        {"known device, no name", true, known, "", false, false, true},
        {"known device, a name", true, known, "Asha", true, false, true},
        {"registered device", true, std::nullopt, "Asha", true, false, false},
        {"offline, two letters", false, unknown, "As", false, true, true},
        {"offline, four letters", false, unknown, "Asha", false, false, true},
        {"server down, no name", true, TestHttpServer::Reply{500, "{}"}, "", false, true, true},
        {"\"result\" false: still checking", true, TestHttpServer::Reply{200, R"({"result":false})"}, "", true, true,
         false},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.what);
        options.reachability = c.online ? net::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : net::NetworkReachability::NotReachable;
        // The server outlives the devices and keeps every request, so each case compares against
        // the count taken before it started.
        const std::size_t before = http.receivedAt(kRegister).size();
        if (c.reply) http.Serve(kRegister, *c.reply);
        device.reset();
        Start(c.name, !c.reply);
        EXPECT_EQ(checker().doRegister, c.doRegister);
        EXPECT_EQ(checker().showRegisterScreen, c.showRegisterScreen);
        EXPECT_EQ(checker().isUserChecked, c.isUserChecked);
        // The two flags are opposites once Start returns. For the registered device and for
        // "result" false the check therefore still counts as running.
        EXPECT_EQ(checker().isUserChecking, !c.isUserChecked);
        const bool asked = c.online && c.reply;
        ASSERT_EQ(http.receivedAt(kRegister).size(), before + (asked ? 1 : 0));
        if (asked) {
            EXPECT_EQ(http.receivedAt(kRegister).back().body, "{\"uid\":\"" + GameObj::UDID + "\"}");
        }
    }
    const auto events = sdk::EventLog::Read(device->host.dataDir().string());
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const std::string& e) { return e.find("User Check DB Error") != std::string::npos; }));
}

TEST_F(Account, ATransportErrorIsLoggedAndDecidedOffline) {
    // Nothing listens on this port, so the connection itself fails, unlike a 500, which is an
    // answer. The empty name then leads to the register screen, as it does offline.
    options.gameServer = "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/";
    Start("");
    EXPECT_TRUE(checker().showRegisterScreen);
    EXPECT_TRUE(checker().isUserChecked);
    const auto events = sdk::EventLog::Read(device->host.dataDir().string());
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) {
        return e.find("event Velora : User Check DB Error...transport: ") != std::string::npos;
    }));
}

TEST_F(Account, AnInterruptedCheckStartsAgainHalfASecondAfterTheNextSuccessfulProbe) {
    options.watcher = true;
    http.Serve(kRegister, {200, R"({"result":true,"userExist":false})"});
    // The queued reply is used up by the first request, which hangs; later requests fall back to
    // the served one and can finish.
    http.Queue(kRegister, TestHttpServer::Reply::Never());
    Start("", false, false);
    ASSERT_TRUE(device->DeliverUntil([&] { return http.receivedAt(kRegister).size() == 1; })) << "the check hangs";
    // Losing the connection clears both flags. The check is then neither running nor decided,
    // which is the state from which a successful probe may start it again.
    device->watcher->InternetIsNotAvailable();
    EXPECT_FALSE(checker().isUserChecking);
    EXPECT_FALSE(checker().isUserChecked);
    device->watcher->InternetAvailable();
    // The two runs bracket the half second: 0.45 s is still too early, and 0.45 + 0.1 = 0.55 s is
    // past it.
    device->host.RunFor(0.45);
    EXPECT_FALSE(checker().isUserChecking) << "not before half a second";
    device->host.RunFor(0.1);
    EXPECT_TRUE(device->DeliverUntil([&] { return checker().isUserChecked; }));
    EXPECT_TRUE(checker().showRegisterScreen);
    // The watcher's own probes go on meanwhile; a slow one may clear the check once more.
    EXPECT_GE(http.receivedAt(kRegister).size(), 2u);
}

TEST_F(Account, TheIntroOpensThePanelOrRegistersInTheBackgroundWithAPicture) {
    http.Serve(kRegister, {200, R"({"result":true,"userExist":false})"});
    http.Serve("/uploadProfilePic.php", {200, R"({"result":true})"});
    Start("");
    ASSERT_TRUE(checker().showRegisterScreen);
    Intro();
    EXPECT_EQ(GameObj::screenName, "RegisterScreen");
    EXPECT_EQ(Registrations(), 0u);

    device.reset();
    // The screen name is static and still holds "RegisterScreen" from the first half; left alone,
    // it would hide whether the second intro opened the panel.
    GameObj::screenName.clear();
    Start("Asha", true);
    // The picture has to be in place before Intro runs the first frame of the registration screen,
    // since that is what starts the background registration and its upload.
    Utility::_obj->userPic = std::make_shared<media::Texture>(4, 4);
    Intro();
    // Two rounds leave room for a request that goes out only after the one before it has been
    // answered.
    device->Deliver();
    device->Deliver();
    EXPECT_EQ(GameObj::screenName, "");
    EXPECT_EQ(Registrations(), 1u);
    EXPECT_EQ(http.receivedAt("/uploadProfilePic.php").size(), 1u);
}

// A registration reply and what must be stored after it. The name marker is the IsNameChanged
// preference: 0 once the server has the name, 1 while it still has to be sent.
struct RegistrationCase {
    const char* what;
    TestHttpServer::Reply reply;
    bool background;
    const char* nameAfter;
    const char* keyAfter;
    int registered, nameMarker;
    const char* screenName;
};

TEST_F(Account, TheRegistrationReplyStoresTheIssuedKeysUnlessSomethingChangedMeanwhile) {
    // Success in the foreground moves on to the intro screen; in the background the screen name
    // stays. Missing members still count as registered but overwrite nothing. With "result" false
    // or a 500 even a key in the body is ignored, so "old key" survives K1 and the marker stays at
    // 1.
    const std::vector<RegistrationCase> cases = {
        {"foreground", {200, R"({"result":true,"data":{"key":"K1","dId":"D1","name":"Asha K"}})"}, false, "Asha K",
         "K1", 1, 0, "IntroScreen"},
        {"background", {200, R"({"result":true,"data":{"key":"K1","dId":"D1","name":"Asha K"}})"}, true, "Asha K", "K1",
         1, 0, "RegisterScreen"},
        {"members missing: the stored keys stay", {200, R"({"result":true})"}, false, "Asha", "old key", 1, 0,
         "IntroScreen"},
        {"result false", {200, R"({"result":false,"data":{"key":"K1"}})"}, false, "Asha", "old key", 0, 1,
         "RegisterScreen"},
        {"HTTP 500", {500, R"({"result":true,"data":{"key":"K1"}})"}, false, "Asha", "old key", 0, 1,
         "RegisterScreen"},
    };
    for (const RegistrationCase& c : cases) {
        SCOPED_TRACE(c.what);
        device.reset();
        // This reply answers the start-up check and, with no name stored, puts the register screen
        // up. The case's own reply must replace it on the same path only after Start, or the check
        // would consume the wrong answer.
        http.Serve(kRegister, {200, R"({"result":true,"userExist":false})"});
        Start("");
        RegisterUserScreen& screen = Intro();
        PlayerPrefs::SetString("m_pname", "Asha");
        PlayerPrefs::SetString("m_key", "old key");
        // With both values blank, the country is sent as "not_set" but the language as an empty
        // string.
        PlayerPrefs::SetString("LanguageShortName", "");
        PlayerPrefs::SetString("CountryShortName", "");
        PlayerPrefs::SetInt("IsNameChanged", 1);
        http.Serve(kRegister, c.reply);
        const std::size_t leaderboards = http.receivedAt("/getLeaderBoard.php").size();
        screen.RegisterGamer(c.background);
        device->Deliver();
        device->Deliver();  // the leaderboard request the reply starts
        EXPECT_EQ(http.receivedAt(kRegister).back().body,
                  R"({"uid":")" + GameObj::UDID +
                      R"(","pName":"Asha","platform":"android","country":"not_set","language":"","logintype":"guest"})");
        EXPECT_EQ(PlayerPrefs::GetString("m_pname"), c.nameAfter);
        EXPECT_EQ(PlayerPrefs::GetString("m_key"), c.keyAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("P_REGISTEREDUSER"), c.registered);
        EXPECT_EQ(PlayerPrefs::GetInt("IsNameChanged"), c.nameMarker);
        EXPECT_EQ(GameObj::screenName, c.screenName);
        EXPECT_EQ(http.receivedAt("/getLeaderBoard.php").size() - leaderboards, c.registered == 1 ? 1u : 0u)
            << "and the leaderboard";
    }
}

TEST_F(Account, ANameChangedWhileTheRegistrationWasOutIsKept) {
    http.Serve(kRegister, {200, R"({"result":true,"userExist":false})"});
    Start("");
    RegisterUserScreen& screen = Intro();
    PlayerPrefs::SetString("m_pname", "Asha");
    PlayerPrefs::SetInt("IsNameChanged", 1);
    http.Serve(kRegister, {200, R"({"result":true,"data":{"key":"K1","dId":"D1","name":"Asha"}})"});
    screen.RegisterGamer(true);
    // The name changes after the request is sent and before its reply is handled. Storing the
    // reply's "Asha" would lose the newer "Ravi", and clearing the marker would keep it from being
    // sent. The issued key doesn't depend on the name and is stored all the same.
    PlayerPrefs::SetString("m_pname", "Ravi");
    device->Deliver();
    EXPECT_EQ(PlayerPrefs::GetString("m_pname"), "Ravi");
    EXPECT_EQ(PlayerPrefs::GetInt("IsNameChanged"), 1) << "Ravi is still to be sent";
    EXPECT_EQ(PlayerPrefs::GetString("m_key"), "K1");
}

struct WordCase {
    const char* what;
    std::vector<std::string> words;
    const char* text;
    bool forbidden;
};

// An empty word is found at the start of any text, so unless it is skipped a single one in the
// list would forbid everything. The match is a plain substring search: "crabcake" holds "abc" from
// its third letter.
TEST(BadWords, TheCheckLooksForEachNonEmptyWordCaseSensitively) {
    const std::vector<WordCase> cases = {
        {"empty list", {}, "anything", false},
        {"empty word", {""}, "anything", false},
        {"empty word beside a real one", {"", "abc"}, "xabcx", true},
        {"inside another word", {"abc"}, "crabcake", true},
        {"capitals pass", {"abc"}, "ABC", false},
        {"non-ASCII", {"süß"}, "sehr süß", true},
        {"non-ASCII, other letters", {"süß"}, "suss", false},
    };
    RegisterUserScreen screen;
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.what);
        screen.BadWords = c.words;
        EXPECT_EQ(screen.BadWordsCheck(c.text), c.forbidden);
    }
}

// The lists are paired by position, so a dropped word takes its partner along. The empty word
// drops "-" and the second "abc" drops "+++". That leaves "abc" with "***" and "x" with "#", while
// "y" has no partner and gets an empty string to keep both lists equally long.
TEST_F(Account, TheWordListsAreReadInStepWithoutRepeatsOrEmptyWords) {
    http.Serve("/documents/badwords.json",
               {200, R"({"Badwords":["abc","","abc","x","y"],"Naughtywords":["***","-","+++","#"]})"});
    options.badwordsDocumentUrl = http.Url("/documents/badwords.json");
    Start("Asha");
    RegisterUserScreen& screen = Intro();
    device->Deliver();
    EXPECT_EQ(screen.BadWords, (std::vector<std::string>{"abc", "x", "y"}));
    EXPECT_EQ(screen.addNaughtyWords, (std::vector<std::string>{"***", "#", ""}));
}

}  // namespace
