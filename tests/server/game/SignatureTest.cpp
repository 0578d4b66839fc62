// Requests of a player with a key must be signed, in time, and with a time
// not taken before; the key goes out only to signed requests.
#include <gtest/gtest.h>

#include "GameServerHarness.h"
#include "UnixTime.h"

using namespace game;
using namespace game::testing;

namespace {

// Checks which signed requests a server accepts, judged by signature, by distance from the clock
// and by whether the time was used before. The helpers build the coins update by hand and pass it
// straight to the server, so a test can choose each header itself. Times are microseconds relative
// to `now`, and the clock moves only when a test moves it. A restart is played by a second server
// over the same storage with its own later clock: it knows the stored mark but not the list of
// times the first one took.
class Signatures : public ::testing::Test {
protected:
    // The coins update of `a`, with the given headers.
    Reply Coins(const std::string& coins, const std::string& time, const std::string& signature) {
        // The signature covers the body text, so this must match the text in SignAt byte for byte.
        Request request{"POST", "/updateEntry.php", R"({"uid":"a","pCoins":")" + coins + R"("})", time, signature,
                        std::nullopt};
        return h.server.Handle(request);
    }
    // Signs time, path and body together. Given another coins value or key than the request uses,
    // it yields a well-formed signature that does not fit.
    std::string SignAt(std::int64_t micros, const std::string& coins, const std::string& key) {
        return RequestSignature::Sign(key, fixtures::RequestSigner::Time(micros), "/updateEntry.php",
                                      R"({"uid":"a","pCoins":")" + coins + R"("})");
    }
    // Sends a correctly signed request, to the harness's server unless another one is given.
    Reply CoinsAt(std::int64_t micros, const std::string& coins, GameServer* to = nullptr) {
        Request request{"POST", "/updateEntry.php", R"({"uid":"a","pCoins":")" + coins + R"("})",
                        fixtures::RequestSigner::Time(micros), SignAt(micros, coins, a.key), std::nullopt};
        return (to ? *to : h.server).Handle(request);
    }

    // The order of these three matters: the account is registered through the harness, and `now`
    // reads its clock.
    GameServerHarness h;
    Account a = h.Register("a");
    std::int64_t now = h.clock.now;
};

TEST_F(Signatures, RightOnesAreTakenAndEveryOtherIsRefusedWithNothingChanged) {
    // Uses up the time `now`, which the replayed case below depends on.
    EXPECT_EQ(CoinsAt(now, "100").status, 200);
    EXPECT_EQ(h.Find("a")->coins, "100");

    struct Case {
        const char* name;
        Reply reply;
    };
    // One second ahead is within the allowed distance and not used yet, so the cases with this
    // time fail by their signature alone.
    const std::int64_t later = now + 1'000'000;
    // The requests are sent here, in this order, while the array is being filled; the loop below
    // only looks at the replies.
    Case cases[] = {
        {"unsigned", Coins("1", "", "")},
        {"time without signature", Coins("2", fixtures::RequestSigner::Time(later), "")},
        {"other key", Coins("3", fixtures::RequestSigner::Time(later), SignAt(later, "3", std::string(64, '0')))},
        {"signature of another body", Coins("4", fixtures::RequestSigner::Time(later), SignAt(later, "40", a.key))},
        {"upper-case hex", Coins("5", fixtures::RequestSigner::Time(later), [&] {
             // The right signature with its letters in upper case: the comparison is exact.
             auto s = SignAt(later, "5", a.key);
             for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
             return s;
         }())},
        {"replayed", CoinsAt(now, "100")},
        {"older than the last", CoinsAt(now - 1, "6")},
        {"301 s behind", CoinsAt(now - 301'000'000, "7")},
        {"301 s ahead", CoinsAt(now + 301'000'000, "8")},
        {"time not a number", Coins("9", "soon", SignAt(later, "9", a.key))},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.reply.status, 403) << c.name << ": " << c.reply.body;
        EXPECT_EQ(GameServerHarness::Json(c.reply)["result"], false) << c.name;
    }
    EXPECT_EQ(h.Find("a")->coins, "100");
    // This time lies before `later`, which several refused requests carried; none of them counted
    // as used.
    EXPECT_EQ(CoinsAt(now + 1, "101").status, 200) << "a refusal does not move the last accepted time";
    EXPECT_EQ(CoinsAt(now + 299'000'000, "102").status, 200) << "299 s ahead is in time";
}

TEST_F(Signatures, SeveralRequestsWithinOneSecondEachTakeTheirOwnTime) {
    EXPECT_EQ(CoinsAt(now, "1").status, 200);
    // One microsecond later by the request's time while the clock stands still, so times are told
    // apart to the microsecond.
    EXPECT_EQ(CoinsAt(now + 1, "2").status, 200);
    EXPECT_EQ(CoinsAt(now + 2, "3").status, 200);
    EXPECT_EQ(h.Find("a")->coins, "3");
}

TEST_F(Signatures, RequestsSentTogetherAreTakenInEitherOrderButEachTimeOnce) {
    EXPECT_EQ(CoinsAt(now + 2, "2").status, 200);
    EXPECT_EQ(CoinsAt(now + 1, "1").status, 200) << "signed first, arrived second";
    EXPECT_EQ(CoinsAt(now + 1, "1").status, 403) << "replayed";
    EXPECT_EQ(CoinsAt(now + 2, "2").status, 403) << "replayed";
    // The mark is the highest time taken, not the one that arrived last.
    EXPECT_EQ(h.Find("a")->lastSignedMicros, now + 2);

    // A server started later refuses every time from before its start and,
    // up to the stored mark, the times taken ahead of the earlier run's clock:
    // its list of taken times begins at its start.
    EXPECT_EQ(CoinsAt(now + 20'000'000, "20").status, 200) << "a client 20 s ahead";
    ManualClock later;
    // The second server starts 10 s on, between the first requests and the one sent 20 s ahead.
    later.now = now + 10'000'000;
    GameServer restarted(h.storage, later, h.pictures, h.documentFolder);
    EXPECT_EQ(CoinsAt(now + 1, "1", &restarted).status, 403) << "captured before the restart";
    // Never used, so it is the start time alone that refuses it.
    EXPECT_EQ(CoinsAt(now + 3, "3", &restarted).status, 403) << "before the start";
    EXPECT_EQ(CoinsAt(now + 20'000'000, "20", &restarted).status, 403) << "captured ahead of the earlier clock";
    // Also never used, but the new server cannot tell that, so everything up to the mark of 20 s
    // is refused.
    EXPECT_EQ(CoinsAt(now + 19'000'000, "19", &restarted).status, 403) << "below the stored mark";
    EXPECT_EQ(CoinsAt(now + 22'000'000, "22", &restarted).status, 200);
    // Passes although 22 s was taken just before: what bars a time is the mark left by the earlier
    // run, 20 s, not one set in this run.
    EXPECT_EQ(CoinsAt(now + 21'000'000, "21", &restarted).status, 200) << "above the mark, not taken yet";
    EXPECT_EQ(CoinsAt(now + 21'000'000, "21", &restarted).status, 403) << "replayed";
    EXPECT_EQ(h.Find("a")->coins, "21");
}

TEST_F(Signatures, OnlyATimeAheadOfTheClockIsStoredTheStartRefusesTheOthersAfterARestart) {
    // Puts the clock 5 s on, so that a time of 4 s is behind it yet after the server's start.
    h.clock.now = now + 5'000'000;
    EXPECT_EQ(CoinsAt(now + 4'000'000, "1").status, 200);
    EXPECT_EQ(h.Find("a")->lastSignedMicros, 0) << "behind the clock";

    ManualClock later;
    later.now = now + 5'100'000;
    GameServer restarted(h.storage, later, h.pictures, h.documentFolder);
    // The storage holds no mark for this request; it is refused because 4 s lies before the start
    // at 5.1 s.
    EXPECT_EQ(CoinsAt(now + 4'000'000, "1", &restarted).status, 403) << "captured before the restart";
    EXPECT_EQ(CoinsAt(now + 5'200'000, "2", &restarted).status, 200);
    EXPECT_EQ(h.Find("a")->lastSignedMicros, now + 5'200'000) << "ahead of the clock";
    // 5.15 s is below the 5.2 s just stored, but this same server took that one and knows that
    // 5.15 s is still free.
    EXPECT_EQ(CoinsAt(now + 5'150'000, "3", &restarted).status, 200) << "ahead, below the mark, not taken yet";
    EXPECT_EQ(h.Find("a")->lastSignedMicros, now + 5'200'000);
    EXPECT_EQ(h.Find("a")->coins, "3");
}

TEST_F(Signatures, TheKeyGoesOnlyToASignedRequest) {
    const nlohmann::ordered_json leaderboard{{"uid", "a"}, {"dId", a.did}, {"hash", a.HashOf(a.did)}};
    // The hash is right, so only the missing signature keeps the key back.
    EXPECT_EQ(h.PostJson("/getLeaderBoard.php", leaderboard)["result"], false);
    EXPECT_EQ(h.PostJson("/getLeaderBoard.php", leaderboard, &a)["data"]["position"][0]["salt"], a.key);
}

TEST(UnixTimeText, ReadsSecondsWithAnOptionalFraction) {
    // The fraction counts as decimal places, so ".5" is 500,000 microseconds and not 5. A seventh
    // digit is refused and not rounded, and so are a sign, an exponent, spaces and a bare point.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"1767225600", 1767225600'000000},  {"1767225600.5", 1767225600'500000},
        {"1767225600.000001", 1767225600'000001}, {"1767225600.", std::nullopt},
        {"1767225600.1234567", std::nullopt}, {"-1", std::nullopt},
        {"1e9", std::nullopt},               {"", std::nullopt},
        {" 1", std::nullopt},                {"1767225600.5x", std::nullopt},
    };
    for (const auto& [text, micros] : cases) EXPECT_EQ(UnixTime::ParseMicros(text), micros) << text;
    // 1767225600 s is exactly 20,454 days of 86,400 s, the first moment of that date.
    EXPECT_EQ(UnixTime::DateText(UnixTime::Day(1767225600'000000)), "2026-01-01");
}

}  // namespace
