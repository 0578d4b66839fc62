// The quick-chat phrases and the bot names downloaded from their documents,
// with the shipped files as the fallback of every reply that brings nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/ServicesDevice.h"
#include "fixtures/TestHttpServer.h"
#include "online/BotRecord.h"

namespace {

using fixtures::ServicesDevice;
using fixtures::TestHttpServer;
using Reply = TestHttpServer::Reply;

// Four entries that give three phrases: the second "Go!" drops out with its colour 445566, "red"
// becomes FFFFFF, and the eight digits AABBCCDD are kept as they stand.
const char* kPhrases = R"({"ChatMessages": [{"msg": "Go!", "Color": "112233"}, {"msg": "Wow", "Color": "red"},
                            {"msg": "Go!", "Color": "445566"}, {"msg": "Bye", "Color": "AABBCCDD"}]})";
// Just the head of the shipped list, compared through StartsWith, so phrases added after these two
// don't break the tests.
const std::vector<std::string> kShippedFirstPhrases = {"Hi!", "Good luck!"};

// One reply that brings no usable list; the name labels a failed expectation, since the tests loop
// over the cases without a trace.
struct Damage {
    const char* name;
    Reply reply;
};
// The first body carries both "ChatMessages" and "result", the keys of the phrase and the name
// documents, so the same case gives an empty list to either kind of request.
const Damage kDamaged[] = {
    {"empty list", {200, R"({"ChatMessages": [], "result": []})"}},
    {"empty body", {200, ""}},
    {"not JSON", {200, "<html>oops</html>"}},
    {"404", {404, "{}"}},
    {"no answer", Reply::Never()},
};

// Puts the game server and the three documents on one test server, where receivedAt tells them
// apart by path. The URLs point into that server, so each test declares it before the device and
// it is destroyed after it.
fixtures::ServicesOptions Online(const TestHttpServer& http, bool watcher) {
    fixtures::ServicesOptions options = fixtures::OnGameServer(http.Url("/"));
    options.chatMessagesDocumentUrl = http.Url("/documents/chatmessages.json");
    options.girlsNamesDocumentUrl = http.Url("/documents/girlsnames.json");
    options.boysNamesDocumentUrl = http.Url("/documents/boysnames.json");
    options.watcher = watcher;
    return options;
}

// The size is checked first because this form of std::equal reads as many elements of list as head
// has, and would run past the end of a shorter list.
bool StartsWith(const std::vector<std::string>& list, const std::vector<std::string>& head) {
    return list.size() >= head.size() && std::equal(head.begin(), head.end(), list.begin());
}

}  // namespace

TEST(ContentLists, QuickChatIsAskedForASecondAfterTheFirstFrameAndKeepsEachPhraseOnce) {
    TestHttpServer http;
    http.Serve("/documents/chatmessages.json", {200, kPhrases});
    ServicesDevice device(Online(http, false));
    device.host.RunFor(0.9);
    device.Deliver();
    EXPECT_TRUE(http.receivedAt("/documents/chatmessages.json").empty()) << "not before a second";
    EXPECT_TRUE(StartsWith(device.record->ChatMessages, kShippedFirstPhrases)) << "the shipped list until then";
    // 0.9 s and 0.2 s make 1.1 s, so the two runs stand on either side of the one-second mark.
    device.host.RunFor(0.2);
    device.Deliver();
    EXPECT_EQ(http.receivedAt("/documents/chatmessages.json").size(), 1u);
    EXPECT_TRUE(device.record->isChatMessagesFetched);
    EXPECT_EQ(device.record->ChatMessages, (std::vector<std::string>{"Go!", "Wow", "Bye"}));
    EXPECT_EQ(device.record->ChatMessageColor, (std::vector<std::string>{"112233", "FFFFFF", "AABBCCDD"}))
        << "the first colour of a repeated phrase; white for one that is no colour";
}

TEST(ContentLists, AQuickChatReplyThatBringsNoPhraseKeepsTheShippedList) {
    // Each case gets its own server and device, so the single request counted below belongs to
    // that case's reply alone.
    for (const Damage& k : kDamaged) {
        TestHttpServer http;
        http.Serve("/documents/chatmessages.json", k.reply);
        ServicesDevice device(Online(http, false));
        device.host.RunFor(1.1);
        device.Deliver();
        EXPECT_EQ(http.receivedAt("/documents/chatmessages.json").size(), 1u) << k.name;
        EXPECT_FALSE(device.record->isChatMessagesFetched) << k.name;
        EXPECT_TRUE(StartsWith(device.record->ChatMessages, kShippedFirstPhrases)) << k.name;
        // A phrase and its colour share an index in two separate lists, so the fallback must leave
        // both the same length.
        EXPECT_EQ(device.record->ChatMessages.size(), device.record->ChatMessageColor.size()) << k.name;
    }
}

// The watcher asks for each missing list after a probe, each once, the names a
// second later; a failed quick-chat list is asked for again, here by the first
// frame's download a second in.
TEST(ContentLists, TheWatcherFetchesMissingListsOnceAfterEachProbe) {
    TestHttpServer http;
    // The queued replies go out in order: the first request gets the 404 and the second gets
    // kPhrases, which is why the count below ends at two.
    http.Queue("/documents/chatmessages.json", {404, "{}"});
    http.Queue("/documents/chatmessages.json", {200, kPhrases});
    // The empty name in the middle must be left out: the list expected further down is Ada and
    // Bea.
    http.Serve("/documents/girlsnames.json", {200, R"({"result": ["Ada", "", "Bea"]})"});
    http.Serve("/documents/boysnames.json", {200, R"({"result": ["Cyd"]})"});
    ServicesDevice device(Online(http, true));
    device.Deliver();
    device.Deliver();
    EXPECT_EQ(http.receivedAt("/documents/chatmessages.json").size(), 1u) << "the probe's download";
    EXPECT_FALSE(device.record->isChatMessagesFetched);
    EXPECT_TRUE(StartsWith(device.record->ChatMessages, kShippedFirstPhrases));
    EXPECT_TRUE(http.receivedAt("/documents/girlsnames.json").empty()) << "names a second after the probe";
    device.host.RunFor(1.1);
    device.Deliver();
    EXPECT_EQ(http.receivedAt("/documents/chatmessages.json").size(), 2u);
    EXPECT_TRUE(device.record->isChatMessagesFetched);
    EXPECT_EQ(device.record->ChatMessages, (std::vector<std::string>{"Go!", "Wow", "Bye"}));
    EXPECT_EQ(http.receivedAt("/documents/girlsnames.json").size(), 1u);
    EXPECT_EQ(http.receivedAt("/documents/boysnames.json").size(), 1u);
    EXPECT_EQ(Utility::_obj->FemaleAvatarNames, (std::vector<std::string>{"Ada", "Bea"}));
    EXPECT_EQ(Utility::_obj->MaleAvatarNames, (std::vector<std::string>{"Cyd"}));

    // Each round leaves 5 s for another probe, then 1.1 s to pass the second that the names wait
    // after it; the counts must stay at 2, 1 and 1.
    for (int probe = 0; probe < 2; ++probe) {
        device.host.RunFor(5);
        device.Deliver();
        device.host.RunFor(1.1);
        device.Deliver();
    }
    EXPECT_EQ(http.receivedAt("/documents/chatmessages.json").size(), 2u) << "a list in is not asked again";
    EXPECT_EQ(http.receivedAt("/documents/girlsnames.json").size(), 1u);
    EXPECT_EQ(http.receivedAt("/documents/boysnames.json").size(), 1u);

    // A bot seat of a girl's avatar takes its name from the downloaded list.
    online::BotNames names{Utility::_obj->AvatarGender, Utility::_obj->FemaleAvatarNames,
                           Utility::_obj->MaleAvatarNames, 0};
    const auto girl = std::find(names.avatarGender.begin(), names.avatarGender.end(), "F");
    // Stops the test here if no avatar is "F", because the end iterator would give an index
    // outside the list on the next line.
    ASSERT_NE(girl, names.avatarGender.end());
    // The distance from the start of avatarGender is the avatar's index, which is how Make learns
    // the seat's gender.
    const auto bot = online::BotRecord::Make(static_cast<int>(girl - names.avatarGender.begin()), 1, names, "Guest1");
    EXPECT_TRUE(bot.NAME == "Ada" || bot.NAME == "Bea") << bot.NAME;
}

TEST(ContentLists, ANameReplyThatBringsNoNameTakesTheShippedList) {
    for (const Damage& k : kDamaged) {
        if (k.reply.never) continue;  // an unanswered request keeps the list until its time-out
        TestHttpServer http;
        http.Serve("/documents/girlsnames.json", k.reply);
        ServicesDevice device(Online(http, true));
        // A marker that is in neither list: the check below can pass only if the reply's handling
        // replaced it.
        Utility::_obj->FemaleAvatarNames = {"Scene"};
        device.Deliver();
        device.host.RunFor(1.1);
        device.Deliver();
        // Unlike isChatMessagesFetched, which stays false after a reply without phrases, this flag
        // is set even when the shipped names had to step in.
        EXPECT_TRUE(device.record->dummyGirlsNamesFetched) << k.name;
        const std::vector<std::string>& girls = Utility::_obj->FemaleAvatarNames;
        EXPECT_TRUE(StartsWith(girls, {"Aanya", "Bela"})) << k.name << ": " << girls.front();
    }
}

TEST(ContentLists, OfflineTheNamesStayTheScenesAndNoListIsAskedFor) {
    TestHttpServer http;
    auto options = Online(http, true);
    // Set in the options before the device is built, so it is offline from its first frame.
    options.reachability = net::NetworkReachability::NotReachable;
    ServicesDevice device(options);
    Utility::_obj->MaleAvatarNames = {"Scene"};
    // Longer than the 5 s and 1.1 s of a full watcher round in the test above, so both the
    // quick-chat and the name requests would have had their time.
    device.host.RunFor(6.2);
    device.Deliver();
    // Looks at every path, not just the three documents, so a probe of the game server would fail
    // it too.
    EXPECT_TRUE(http.received().empty());
    EXPECT_EQ(Utility::_obj->MaleAvatarNames, std::vector<std::string>{"Scene"});
    EXPECT_FALSE(device.record->dummyBoysNamesFetched);
}
