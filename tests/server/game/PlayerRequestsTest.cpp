// Each account, standing and presence request: its happy path and its
// refusals, and that a refused request changes nothing.
#include <gtest/gtest.h>

#include "GameServerHarness.h"

using namespace game;
using namespace game::testing;

namespace {

// Sends account, standing and presence requests to a game server held in a harness and checks both
// the reply and what is stored afterwards. One parameterised test walks a table: the row's body
// gets a registered player's values filled in, is posted with or without that player's signature,
// and the reply is compared with the row. For rows not expected to succeed, a text snapshot of the
// player taken before the request must equal one taken after. The single tests further down cover
// what one request cannot show, such as several updates read back together. Each test builds its
// own harness, so none depends on another.
struct Case {
    const char* name;
    const char* path;
    // Raw text and not a JSON value, so that a row can also send a body that is not JSON or not an
    // object.
    const char* body;  // ${uid}, ${did}, ${hashDid}, ${hashWin}, ${hash786}, ${hash123}: the player's values
    bool isSigned;
    int status;
    // A 1 also exempts the row from the check that the player is unchanged; 0 and -1 both demand
    // it.
    int result;  // 1 true, 0 false, -1 not looked at
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Rows are independent and their order does not matter. A status of 200 with result 0 is a refusal
// that is no error, as for a player that does not exist. Many refusals differ from an accepted row
// in one detail, so that only this detail can be the cause: pCoins passes as the text "25500" and
// fails as the number 25500, while hascount passes as 0 and fails as "0". Keep that when adding
// rows.
const Case kCases[] = {
    {"count", "/PlayersCount.php", R"({"dId":"${did}","hash":"${hashDid}","fetchType":"get"})", true, 200, 1},
    {"countUnknownPlayer", "/PlayersCount.php", R"({"dId":"nobody","hash":"x","fetchType":"get"})", true, 200, 0},
    {"countWrongHash", "/PlayersCount.php", R"({"dId":"${did}","hash":"00","fetchType":"get"})", true, 403, 0},
    {"countBadFetchType", "/PlayersCount.php", R"({"dId":"${did}","hash":"${hashDid}","fetchType":"all"})", true, 400, 0},
    {"start", "/PlayersCount.php",
     R"({"dId":"${did}","hash":"${hashDid}","fetchType":"post","mode":"3","action":"start","hascounttype":"3"})", true,
     200, 1},
    {"startBadMode", "/PlayersCount.php",
     R"({"dId":"${did}","hash":"${hashDid}","fetchType":"post","mode":"5","action":"start","hascounttype":"5"})", true,
     400, 0},
    {"startModesDiffer", "/PlayersCount.php",
     R"({"dId":"${did}","hash":"${hashDid}","fetchType":"post","mode":"1","action":"start","hascounttype":"2"})", true,
     400, 0},
    {"hascount", "/updateEntry.php", R"({"uid":"${uid}","hascount":0})", true, 200, 1},
    {"hascountAsText", "/updateEntry.php", R"({"uid":"${uid}","hascount":"0"})", true, 400, 0},
    {"coins", "/updateEntry.php", R"({"uid":"${uid}","pCoins":"25500"})", true, 200, 1},
    {"coinsNotNumber", "/updateEntry.php", R"({"uid":"${uid}","pCoins":"lots"})", true, 400, 0},
    {"coinsAsNumber", "/updateEntry.php", R"({"uid":"${uid}","pCoins":25500})", true, 400, 0},
    {"statistics", "/updateEntry.php",
     R"({"uid":"${uid}","matches":9,"winCount":5,"loseCount":4,"user2PWins":3,"user3PWins":1,"user4PWins":1})", true,
     200, 1},
    {"statisticsMissingMember", "/updateEntry.php",
     R"({"uid":"${uid}","matches":9,"winCount":5,"loseCount":4,"user2PWins":3,"user3PWins":1})", true, 400, 0},
    {"statisticsNegative", "/updateEntry.php",
     R"({"uid":"${uid}","matches":-1,"winCount":5,"loseCount":4,"user2PWins":3,"user3PWins":1,"user4PWins":1})", true,
     400, 0},
    {"name", "/updateEntry.php", R"({"uid":"${uid}","pName":"Zed"})", true, 200, 1},
    {"language", "/updateEntry.php", R"({"uid":"${uid}","language":"HI"})", true, 200, 1},
    {"country", "/updateEntry.php", R"({"uid":"${uid}","country":"not_set"})", true, 200, 1},
    {"loginType", "/updateEntry.php", R"({"uid":"${uid}","logintype":"facebook"})", true, 200, 1},
    {"loginTypeUnknown", "/updateEntry.php", R"({"uid":"${uid}","logintype":"email"})", true, 400, 0},
    {"updateOfNothing", "/updateEntry.php", R"({"uid":"${uid}","colour":"red"})", true, 400, 0},
    {"updateUnknownPlayer", "/updateEntry.php", R"({"uid":"nobody","pCoins":"1"})", true, 200, 0},
    {"updateUnsigned", "/updateEntry.php", R"({"uid":"${uid}","pCoins":"1"})", false, 403, 0},
    {"score", "/updateScore.php",
     R"({"uid":"${uid}","dId":"${did}","hash":"${hashWin}","score":"+1","matchType":"2p","pName":"A","platform":"android"})",
     true, 200, 1},
    {"scoreOtherDid", "/updateScore.php",
     R"({"uid":"${uid}","dId":"other","hash":"${hashWin}","score":"+1","matchType":"2p","pName":"A","platform":"android"})",
     true, 200, 0},
    {"scoreHashOfOtherScore", "/updateScore.php",
     R"({"uid":"${uid}","dId":"${did}","hash":"${hashWin}","score":"-1","matchType":"2p","pName":"A","platform":"android"})",
     true, 403, 0},
    {"scoreBadMatchType", "/updateScore.php",
     R"({"uid":"${uid}","dId":"${did}","hash":"${hashWin}","score":"+1","matchType":"5p","pName":"A","platform":"android"})",
     true, 400, 0},
    {"leaderboard", "/getLeaderBoard.php", R"({"uid":"${uid}","dId":"${did}","hash":"${hashDid}"})", true, 200, 1},
    {"leaderboardUnknown", "/getLeaderBoard.php", R"({"uid":"nobody","dId":"","hash":"x"})", false, 200, 0},
    {"leaderboardWrongHash", "/getLeaderBoard.php", R"({"uid":"${uid}","dId":"${did}","hash":"x"})", true, 403, 0},
    {"userCheck", "/registerUser.php", R"({"uid":"${uid}"})", true, 200, 1},
    {"reRegistrationUnsigned", "/registerUser.php",
     R"({"uid":"${uid}","pName":"Mallory","platform":"android","country":"IN","language":"EN","logintype":"guest"})",
     false, 403, 0},
    {"registrationUidWithPath", "/registerUser.php",
     R"({"uid":"../x","pName":"Mallory","platform":"android","country":"IN","language":"EN","logintype":"guest"})",
     false, 400, 0},
    {"logout", "/fbUserDetails.php", R"({"uid":"${uid}","loginstatus":"false"})", true, 200, 1},
    {"socialDetails", "/fbUserDetails.php",
     R"({"uid":"${uid}","fb_name":"A","fb_email":"a@b.c","fb_gender":"","fb_img_url":"http://g/1","fb_id":"1"})", true,
     200, 1},
    {"socialDetailsMissingId", "/fbUserDetails.php",
     R"({"uid":"${uid}","fb_name":"A","fb_email":"a@b.c","fb_gender":"","fb_img_url":"http://g/1"})", true, 400, 0},
    {"socialPicture", "/fbUserDetails.php", R"({"uid":"${uid}","fb_img_url":"http://g/1/picture"})", true, 200, 1},
    {"rewardStatus", "/dailyRewards.php",
     R"({"hash":"${hash786}","dId":"${did}","pName":"A","hash_str":"786","spinComplete":"0"})", true, 200, 1},
    {"rewardCollect", "/dailyRewards.php",
     R"({"hash":"${hash123}","dId":"${did}","pName":"A","hash_str":"123","spinComplete":"1"})", true, 200, 1},
    {"rewardCollectWithStatusHash", "/dailyRewards.php",
     R"({"hash":"${hash786}","dId":"${did}","pName":"A","hash_str":"123","spinComplete":"1"})", true, 403, 0},
    {"rewardCodesDisagree", "/dailyRewards.php",
     R"({"hash":"${hash123}","dId":"${did}","pName":"A","hash_str":"123","spinComplete":"0"})", true, 400, 0},
    {"rewardUnknownPlayer", "/dailyRewards.php",
     R"({"hash":"x","dId":"nobody","pName":"A","hash_str":"786","spinComplete":"0"})", true, 200, 0},
    {"notJson", "/updateEntry.php", "uid=1", true, 400, 0},
    {"notAnObject", "/updateEntry.php", R"(["${uid}"])", true, 400, 0},
    {"unknownPath", "/deleteEverything.php", R"({"uid":"${uid}"})", true, 404, 0},
};

// Works on its own copy of the text, so the table stays as it is. With the account registered as
// alice-device, "uid":"${uid}" becomes "uid":"alice-device"; a placeholder that is not in the list
// is left standing.
std::string Fill(std::string text, const Account& a) {
    const std::pair<std::string, std::string> values[] = {
        {"${uid}", a.uid},          {"${did}", a.did},          {"${hashDid}", a.HashOf(a.did)},
        {"${hashWin}", a.HashOf("+1")}, {"${hash786}", a.HashOf("786")}, {"${hash123}", a.HashOf("123")}};
    // The search starts again at the front after each replacement, so a value must not contain its
    // own placeholder, or the inner loop would never end.
    for (const auto& [from, to] : values)
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from)) text.replace(at, from.size(), to);
    return text;
}

// Everything stored about the player, to see that a refusal changed nothing.
std::string Snapshot(GameServerHarness& h, const std::string& uid) {
    // Filled inside the transaction but returned after it, because the callback hands nothing
    // back.
    std::string text;
    // Reads the storage directly and sends no request, so that taking a snapshot cannot itself
    // disturb what the test compares.
    h.storage.Transact([&](StorageTransaction& store) {
        // The result is used unchecked: the uid must belong to a registered player.
        auto p = store.PlayerByUid(uid);
        const auto& s = p->statistics;
        // The bars keep neighbouring numbers apart: without them 1 and 12 would read the same as
        // 11 and 2. A detail that is absent shows as "-", which tells it from one stored as empty
        // text.
        text = p->name + "|" + p->country + "|" + p->language + "|" + p->loginType + "|" + p->coins + "|" +
               std::to_string(s.matches) + "|" + std::to_string(s.wins) + "|" + std::to_string(p->presenceMode) +
               "|" + std::to_string(p->lastSignedMicros) + "|" + std::to_string(store.ResultCount(p->id, "2p", true)) +
               "|" + store.Detail(p->id, "loginstatus").value_or("-") + "|" + store.Detail(p->id, "fb_id").value_or("-") +
               "|" + std::to_string(p->rewardDay);
    });
    return text;
}

// Holds no state; the harness is made in the test body, once for each row.
class PlayerRequest : public ::testing::TestWithParam<Case> {};

TEST_P(PlayerRequest, AnswersAsTheTableSays) {
    const Case& c = GetParam();
    // A new server and storage for each row, so that a successful row cannot change the starting
    // point of the next.
    GameServerHarness h;
    const Account alice = h.Register("alice-device", "Alice");
    // Must come after the registration, since Snapshot needs an existing player, and before the
    // request, which may change it.
    const std::string before = Snapshot(h, alice.uid);

    // A null account sends the request unsigned. That is how updateUnsigned gets its 403 with a
    // body that is otherwise acceptable.
    const Reply reply = h.Post(c.path, Fill(c.body, alice), c.isSigned ? &alice : nullptr);

    EXPECT_EQ(reply.status, c.status) << reply.body;
    const auto json = GameServerHarness::Json(reply);
    // Stops the test here, because value() below throws on anything that is not an object.
    ASSERT_TRUE(json.is_object()) << "every reply is a JSON object: " << reply.body;
    if (c.result >= 0) {
        // A reply without "result" reads as false, so a row expecting 0 accepts it as well.
        EXPECT_EQ(json.value("result", false), c.result == 1) << reply.body;
    }
    // A refusal answered with 200 is not required to carry an "error" member.
    if (c.status != 200) {
        EXPECT_TRUE(json.contains("error")) << reply.body;
    }
    // Covers refusals with 200 as well as those with an error status. It would show a half-applied
    // update: statisticsMissingMember sends five of the six counts, and storing its 9 matches
    // before noticing the gap would alter the snapshot.
    if (c.result != 1) {
        EXPECT_EQ(Snapshot(h, alice.uid), before) << "a refused request changed the player";
    }
}

// The row's name becomes the end of the test's name, so names must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, PlayerRequest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Changes coins, statistics and name in three separate requests and reads them back in one, so an
// update that wiped the fields of an earlier one would show.
TEST(PlayerRequests, UpdatesReachThePlayersOwnLeaderboardRecord) {
    GameServerHarness h;
    const Account a = h.Register("a", "Ann");
    h.PostJson("/updateEntry.php", {{"uid", a.uid}, {"pCoins", "5200"}}, &a);
    // The numbers agree with each other, 4 + 5 + 3 = 12 wins and 12 + 8 = 20 matches, and all six
    // differ, so two swapped members cannot go unnoticed.
    h.PostJson("/updateEntry.php",
               {{"uid", a.uid}, {"matches", 20}, {"winCount", 12}, {"loseCount", 8}, {"user2PWins", 4},
                {"user3PWins", 5}, {"user4PWins", 3}},
               &a);
    h.PostJson("/updateEntry.php", {{"uid", a.uid}, {"pName", "Annie"}}, &a);

    auto reply = h.PostJson("/getLeaderBoard.php", {{"uid", a.uid}, {"dId", a.did}, {"hash", a.HashOf(a.did)}}, &a);
    const auto own = reply["data"]["position"][0];
    // The player's key travels under the name "salt"; the request above is signed, which is the
    // condition for getting it.
    EXPECT_EQ(own["salt"], a.key);
    EXPECT_EQ(own["id"], a.did);
    EXPECT_EQ(own["name"], "Annie");
    // Coins come back as text, the way they were sent, while the counts below are numbers.
    EXPECT_EQ(own["coins"], "5200");
    EXPECT_EQ(own["win"], 12);
    EXPECT_EQ(own["lose"], 8);
    EXPECT_EQ(own["matches"], 20);
    EXPECT_EQ(own["2pwins"], 4);
    EXPECT_EQ(own["3pwins"], 5);
    EXPECT_EQ(own["4pwins"], 3);
    // The only player in this storage, hence the first rank.
    EXPECT_EQ(own["rank"], 1);
    // Compares the whole entry, so any further member, the key above all, would fail here. The
    // public entry names the player by uid, the own record by dId.
    EXPECT_EQ(reply["data"]["leaderboard"][0], (nlohmann::json{{"uid", "a"}, {"name", "Annie"}, {"win", 12}, {"lose", 8}}));
}

TEST(PlayerRequests, RegistrationIssuesTheKeyOnceAndASignedOneKeepsIt) {
    GameServerHarness h;
    const Account a = h.Register("a", "Ann");
    EXPECT_EQ(a.key.size(), 64u);
    EXPECT_FALSE(a.did.empty());
    // A second player in the same storage must get a did of its own.
    EXPECT_NE(h.Register("b").did, a.did);

    // Same uid as before with a new name, country, language and login type: the details may
    // change, the key and did may not.
    const nlohmann::ordered_json again{{"uid", "a"},       {"pName", "Ann B"},  {"platform", "android"},
                                       {"country", "FR"}, {"language", "FR"}, {"logintype", "facebook"}};
    auto reply = h.PostJson("/registerUser.php", again, &a);
    EXPECT_EQ(reply["data"]["key"], a.key);
    EXPECT_EQ(reply["data"]["dId"], a.did);
    EXPECT_EQ(reply["data"]["name"], "Ann B");
    // Looks into the storage too, since a reply could echo the new values without saving them.
    EXPECT_EQ(h.Find("a")->country, "FR");
    EXPECT_EQ(h.Find("a")->loginType, "facebook");

    // A body with nothing but a uid only asks whether the player exists. An unknown one has no key
    // to sign with, so the question is taken unsigned, and the exact comparison shows that no key
    // or did is handed out.
    EXPECT_EQ(h.PostJson("/registerUser.php", {{"uid", "new-device"}}), (nlohmann::json{{"result", true}, {"userExist", false}}));
}

TEST(PlayerRequests, ScoreReportsCountPerMatchTypeAndOutcome) {
    GameServerHarness h;
    const Account a = h.Register("a");
    // The hash is made from the score being reported, so it has to be computed for each call; a
    // hash of "+1" does not fit a report of "-1".
    const auto report = [&](const char* score, const char* type) {
        return h.PostJson("/updateScore.php",
                          {{"uid", a.uid}, {"dId", a.did}, {"hash", a.HashOf(score)}, {"score", score},
                           {"matchType", type}, {"pName", "A"}, {"platform", "android"}},
                          &a)["result"];
    };
    // Two equal reports are two games and must both count, giving the 2 expected below.
    EXPECT_EQ(report("+1", "2p"), true);
    EXPECT_EQ(report("+1", "2p"), true);
    EXPECT_EQ(report("-1", "2p"), true);
    EXPECT_EQ(report("+1", "4p"), true);
    // The replies only say that a report was taken, so the counts are read from the storage. The
    // last argument picks wins with true and losses with false.
    h.storage.Transact([&](StorageTransaction& store) {
        const auto id = store.PlayerByUid("a")->id;
        EXPECT_EQ(store.ResultCount(id, "2p", true), 2);
        EXPECT_EQ(store.ResultCount(id, "2p", false), 1);
        EXPECT_EQ(store.ResultCount(id, "4p", true), 1);
        // A match type never reported counts as zero.
        EXPECT_EQ(store.ResultCount(id, "3p", true), 0);
    });
}

TEST(PlayerRequests, BodyOver64KiBIsTooLarge) {
    GameServerHarness h;
    const Account a = h.Register("a");
    // The name alone is 70 * 1024 = 71,680 bytes, past the limit of 65,536. The body is valid JSON
    // and is sent signed, so its size is the only reason to refuse it.
    const std::string body = R"({"uid":"a","pName":")" + std::string(70 * 1024, 'x') + R"("})";
    EXPECT_EQ(h.Post("/updateEntry.php", body, &a).status, 413);
    // Still the name the account got at registration, so nothing of the large body was stored.
    EXPECT_EQ(h.Find("a")->name, "Player");
}

}  // namespace
