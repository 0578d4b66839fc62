// The leaderboard order and rank, and the players-online counts window.
#include <gtest/gtest.h>

#include "GameServerHarness.h"

using namespace game;
using namespace game::testing;

namespace {

void SetStatistics(GameServerHarness& h, const Account& a, int wins, int losses) {
    h.PostJson("/updateEntry.php",
               {{"uid", a.uid}, {"matches", wins + losses}, {"winCount", wins}, {"loseCount", losses},
                {"user2PWins", wins}, {"user3PWins", 0}, {"user4PWins", 0}},
               &a);
}

nlohmann::json Leaderboard(GameServerHarness& h, const Account& a) {
    return h.PostJson("/getLeaderBoard.php", {{"uid", a.uid}, {"dId", a.did}, {"hash", a.HashOf(a.did)}}, &a);
}

TEST(Leaderboard, OrdersByWinsThenFewerLossesThenEarlierRegistration) {
    GameServerHarness h;
    struct Row {
        const char* uid;
        int wins, losses, rank;
    };
    // Registered in this order.
    const Row rows[] = {{"p5-2", 5, 2, 4}, {"p5-1", 5, 1, 2}, {"p7-9", 7, 9, 1}, {"p5-1-later", 5, 1, 3},
                        {"p0-0", 0, 0, 5}};
    std::vector<Account> accounts;
    for (const auto& r : rows) {
        accounts.push_back(h.Register(r.uid));
        SetStatistics(h, accounts.back(), r.wins, r.losses);
    }
    const auto board = Leaderboard(h, accounts[0])["data"]["leaderboard"];
    std::vector<std::string> order;
    for (const auto& row : board) order.push_back(row["uid"]);
    EXPECT_EQ(order, (std::vector<std::string>{"p7-9", "p5-1", "p5-1-later", "p5-2", "p0-0"}));
    for (std::size_t i = 0; i < accounts.size(); ++i)
        EXPECT_EQ(Leaderboard(h, accounts[i])["data"]["position"][0]["rank"], rows[i].rank) << rows[i].uid;
}

TEST(Leaderboard, ShowsTenRowsAndTheOwnRankBelowThem) {
    GameServerHarness h;
    std::vector<Account> accounts;
    for (int i = 0; i < 12; ++i) {
        std::string uid = "p";
        uid += std::to_string(i);  // (not "p" + ...: a false -Wrestrict of GCC 12)
        accounts.push_back(h.Register(uid));
        SetStatistics(h, accounts.back(), 20 - i, 0);
    }
    const auto reply = Leaderboard(h, accounts[11]);
    EXPECT_EQ(reply["data"]["leaderboard"].size(), 10u);
    EXPECT_EQ(reply["data"]["leaderboard"][0]["uid"], "p0");
    EXPECT_EQ(reply["data"]["position"][0]["rank"], 12);
}

class PlayersOnline : public ::testing::Test {
protected:
    nlohmann::json Start(const Account& a, const std::string& mode) {
        return h.PostJson("/PlayersCount.php", {{"dId", a.did},
                                                {"hash", a.HashOf(a.did)},
                                                {"fetchType", "post"},
                                                {"mode", mode},
                                                {"action", "start"},
                                                {"hascounttype", mode}},
                          &a);
    }
    void Hascount(const Account& a) { h.PostJson("/updateEntry.php", {{"uid", a.uid}, {"hascount", 0}}, &a); }
    std::vector<int> Counts() {
        auto reply = h.PostJson("/PlayersCount.php", {{"dId", asker.did}, {"hash", asker.HashOf(asker.did)}, {"fetchType", "get"}},
                                &asker);
        std::vector<int> counts;
        for (const auto& entry : reply["data"]["p_count"]) counts.push_back(entry["count"]);
        return counts;
    }
    void Advance(int seconds) { h.clock.now += seconds * 1'000'000LL; }

    GameServerHarness h;
    Account asker = h.Register("asker");
};

TEST_F(PlayersOnline, CountStartReportsOfTheLastThirtySecondsPerMode) {
    const Account a = h.Register("a"), b = h.Register("b"), c = h.Register("c");
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
    Start(a, "3");
    Start(b, "1");
    Start(c, "2");
    Start(c, "4");  // the latest report counts, in its mode only
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 1, 1}));  // computer, local, online, private

    Hascount(b);  // back in the menus
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 1}));

    Advance(30);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 1})) << "30 s is still inside the window";
    Advance(1);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
    Start(a, "3");
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 0})) << "a new report counts again";
}

}  // namespace
