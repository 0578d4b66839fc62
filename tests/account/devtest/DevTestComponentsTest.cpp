// The developer test components, placed in a scene by hand as a developer
// would: their requests as the test server records them, the player's own
// key left alone, and the sandbox's experiments.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "account/devtest/RestTest.h"
#include "account/devtest/TestScript1.h"
#include "account/devtest/UploadFile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "fixtures/ServicesDevice.h"
#include "fixtures/TestHttpServer.h"
#include "frontend/ScrollExpander.h"
#include "match/state/GameObj.h"
#include "media/PngCodec.h"
#include "net/Digest.h"
#include "prefs/PlayerPrefs.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace {

using fixtures::ServicesDevice;
using fixtures::TestHttpServer;

// Rebuilds the expected signature: the SHA-1 hex digest of the value followed by the fixed test
// key. Calls pass whichever value the request signs, the device id "1" or the score "+1".
std::string Hash(const std::string& value) { return net::Digest::Sha1Hex(value + "kRwDm"); }

// The device itself is offline; the components under test reach the server only because each test
// hands them its address. The player's key is stored beforehand so that a test can see whether it
// was overwritten.
class DevTest : public ::testing::Test {
protected:
    DevTest() : device(fixtures::Offline()) {
        for (const char* file : {"/getLeaderBoard.php", "/PlayersCount.php", "/testPost.php", "/updateScore.php",
                                 "/fbUserDetails.php", "/upload"})
            server.Serve(file, {200, R"({"result": true})"});
        prefs::PlayerPrefs::SetString("m_key", "the-players-own-key");
        GameObj::UDID = "device-7";
    }
    RestTest& PlaceRestTest() {
        auto* rest = engine::GameObject::Create("RestTest")->AddComponent<RestTest>();
        // The link must be set before the first frame, because that frame already sends the
        // leaderboard request. Delivering here finishes it, so each test using this helper starts
        // with one request on record.
        rest->_link = server.Url("/");
        device.host.Step();
        device.Deliver();
        return *rest;
    }
    std::string BodyAt(const std::string& path, std::size_t i = 0) {
        const auto got = server.receivedAt(path);
        // A missing request yields an empty body, so the comparison fails with a readable message
        // instead of reading past the end.
        return i < got.size() ? got[i].body : "";
    }

    TestHttpServer server;
    ServicesDevice device;
};

// Placed, it sends the leaderboard copy on its first frame, signed with the
// settings' test key, never with or over the player's key.
TEST_F(DevTest, RestTestSendsItsCopiesAndLeavesThePlayersKey) {
    RestTest& rest = PlaceRestTest();
    EXPECT_EQ(BodyAt("/getLeaderBoard.php"), R"({"dId":"1","hash":")" + Hash("1") + R"("})");
    for (const auto& request : server.received())
        for (const auto& [name, value] : request.headers) EXPECT_EQ(name.find("X-Ludo"), std::string::npos) << name;

    rest.UpdateScoreRequest();
    rest.FbRequest();
    device.Deliver();
    // The score request signs the score, not the device id: the hash is made from "+1", sign
    // included.
    EXPECT_EQ(BodyAt("/updateScore.php"),
              R"({"dId":"1","hash":")" + Hash("+1") + R"(","score":"+1","pName":"Test Player"})");
    // Only the start of the body is compared in full; the remaining members are checked for
    // presence, whatever their values.
    EXPECT_EQ(BodyAt("/fbUserDetails.php").rfind(R"({"uid":"device-7","fb_name":"Test Player","fb_email":)", 0), 0u);
    EXPECT_NE(BodyAt("/fbUserDetails.php").find(R"("fb_gender":)"), std::string::npos);
    EXPECT_NE(BodyAt("/fbUserDetails.php").find(R"("fb_img_url":)"), std::string::npos);
    EXPECT_NE(BodyAt("/fbUserDetails.php").find(R"("fb_id":)"), std::string::npos);
    EXPECT_EQ(prefs::PlayerPrefs::GetString("m_key"), "the-players-own-key");
}

TEST_F(DevTest, RestTestPlayerCountsByFetchTypeAndAction) {
    RestTest& rest = PlaceRestTest();
    // The closing brace is left off on purpose, as each case appends its own members and then
    // closes the object.
    const std::string device1 = R"({"dId":"1","hash":")" + Hash("1") + "\"";
    struct Case {
        const char* fetchType;
        const char* action;
        const char* path;
        std::string body;
    } cases[] = {
        {"get", "", "/PlayersCount.php", device1 + R"(,"fetchType":"get"})"},
        {"post", "start", "/PlayersCount.php", device1 + R"(,"fetchType":"post","mode":"1","action":"start"})"},
        {"post", "end", "/testPost.php", device1 + R"(,"mode":"1","action":"end"})"},
    };
    std::size_t counts = 0;
    for (const Case& c : cases) {
        rest.PlayerCount(c.fetchType, c.action);
        device.Deliver();
        // Requests are numbered per path. The "get" and "start" cases are requests 0 and 1 on the
        // first path, while "end" goes elsewhere and is number 0 there.
        const std::size_t i = c.path == std::string("/PlayersCount.php") ? counts++ : 0;
        EXPECT_EQ(BodyAt(c.path, i), c.body) << c.fetchType << " " << c.action;
    }
    // The total over all paths is compared, so a stray request to an unexpected address would show
    // up too.
    const std::size_t before = server.received().size();
    rest.PlayerCount("post", "pause");
    rest.PlayerCount("put", "start");
    device.Deliver();
    EXPECT_EQ(server.received().size(), before) << "any other fetch type or action sends nothing";
}

TEST_F(DevTest, UploadFileSendsThePictureFormAndSavesOnlyPlainNames) {
    auto* upload = engine::GameObject::Create("UploadFile")->AddComponent<UploadFile>();
    upload->screenShotURL = server.Url("/upload");
    engine::LogCapture log;
    upload->UploadPNG(std::make_shared<media::Texture>(4, 4));
    device.host.Step(2);
    device.Deliver();
    const auto got = server.receivedAt("/upload");
    ASSERT_EQ(got.size(), 1u);
    auto parts = got[0].formParts;
    // The order of the form parts doesn't matter; sorting puts "profile_pic" before "uid" so that
    // they can be checked by index.
    std::sort(parts.begin(), parts.end());
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].rfind("profile_pic:device-7.png:", 0), 0u) << parts[0];
    EXPECT_EQ(parts[1], "uid=device-7");
    EXPECT_FALSE(upload->tex) << "released once encoded";
    EXPECT_TRUE(log.Contains(R"(Finished Uploading Screenshot{"result": true})"));

    const media::Texture picture(2, 2);
    EXPECT_TRUE(upload->SaveImageToResource(picture, "shot"));
    EXPECT_TRUE(std::filesystem::exists(device.host.dataDir() / "shot.png"));
    // A slash could lead the file out of the data directory, and ".." and the empty string are no
    // plain file names, so each must be refused.
    for (const char* name : {"../shot", "a/b", "..", ""}) EXPECT_FALSE(upload->SaveImageToResource(picture, name)) << name;
}

TEST_F(DevTest, SandboxListsAndDraws) {
    auto* sandbox = engine::GameObject::Create("Sandbox")->AddComponent<TestScript1>();
    device.host.Step();
    sandbox->SortMethod(7);
    // The chosen number comes first and the others keep their order. Asking for 2 later turns 7,
    // 8, 1, 2 into 2, 7, 8, 1.
    EXPECT_EQ(sandbox->_newPid, (std::vector<int>{7, 8, 1, 2}));
    auto* field = engine::GameObject::Create("Input")->AddComponent<ui::InputField>();
    sandbox->_t = field;
    field->SetText("5");
    sandbox->DoSort();
    EXPECT_EQ(sandbox->_newPid, (std::vector<int>{7, 8, 1, 2})) << "a number not in the list changes nothing";
    field->SetText("2");
    sandbox->DoSort();
    EXPECT_EQ(sandbox->_newPid, (std::vector<int>{2, 7, 8, 1}));
    sandbox->ClearInput();
    EXPECT_EQ(field->text(), "");

    sandbox->GenerateRandomList();
    sandbox->GenerateRandomList();
    // After two calls the 34 numbers in one list and the 6 in the other add up to 40.
    EXPECT_EQ(sandbox->uniqueNumbers.size(), 34u);
    EXPECT_EQ(sandbox->finishedList.size(), 6u);

    // Only the first occurrence of each string is kept, along with its index: "b" at 0, "a" at 1
    // and "c" at 3. The repeats at 2 and 4 are skipped, which is why the indices have a gap.
    sandbox->stringArray = {"b", "a", "b", "c", "a"};
    sandbox->SortArray();
    EXPECT_EQ(sandbox->sortedStringArray, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(sandbox->sortedPlayerIndex, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(sandbox->skippableNum(), -1) << "in no room";

    device.host.RunFor(2.1);
    EXPECT_EQ(sandbox->_tes, (std::vector<int>{9, 19, 29})) << "two seconds after the first frame";
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    sandbox->player1 = marker;
    sandbox->Initiate();
    device.host.Step(5);
    // The scale is only required to have grown after five frames; its exact value isn't fixed
    // here.
    EXPECT_GT(marker->transform().localScale.x, 1.0f);
}

TEST_F(DevTest, SandboxPhraseDownloadFillsTheListOnlyWithPhrases) {
    auto* sandbox = engine::GameObject::Create("Sandbox")->AddComponent<TestScript1>();
    engine::GameObject* content = engine::GameObject::Create("Content");
    content->AddComponent<ScrollExpander>();
    engine::GameObject* stripe = engine::GameObject::Create("Stripe");
    // The text has to be the stripe's first child, since the rows made from the stripe are read
    // through child 0.
    engine::GameObject::Create("Text", stripe)->AddComponent<ui::Text>();
    sandbox->_messageBoxContent = content;
    sandbox->_chatStripe = stripe;
    sandbox->_link = server.Url("/phrases.json");

    // Each queued reply serves one request, so the two downloads get different answers. A valid
    // but empty list must leave the fetched flag unset and add no rows.
    server.Queue("/phrases.json", {200, R"({"ChatMessages": []})"});
    sandbox->StartCoroutine(sandbox->GetChatMessageList());
    device.Deliver();
    EXPECT_FALSE(sandbox->isChatMessagesFetched);
    EXPECT_EQ(content->childCount(), 0);

    server.Queue("/phrases.json", {200, R"({"ChatMessages": [{"msg": "Hello"}, {"msg": "Well played"}, {"msg": "Hello"}]})"});
    sandbox->StartCoroutine(sandbox->GetChatMessageList());
    device.Deliver();
    EXPECT_TRUE(sandbox->isChatMessagesFetched);
    EXPECT_EQ(sandbox->ChatMessages, (std::vector<std::string>{"Hello", "Well played"}));
    // Three phrases with "Hello" repeated make two rows. "Well played" is the second of them and
    // is found as "msg_2", so the row numbers follow the list without repeats.
    ASSERT_EQ(content->childCount(), 2);
    EXPECT_EQ(content->Find("msg_2")->GetChild(0)->GetComponent<ui::Text>()->text, "Well played");
}

}  // namespace
