// The leaderboard order and rank, and the players-online counts window.
#include <gtest/gtest.h>

#include "GameServerHarness.h"

using namespace game;
using namespace game::testing;

namespace {

// Posts one player's totals. The matches field is derived as wins plus losses, and the wins are
// all booked as two-player wins so that the per-size counts add up to winCount: 5 wins and 2
// losses go out as 7 matches, winCount 5 and user2PWins 5.
void SetStatistics(GameServerHarness& h, const Account& a, int wins, int losses) {
    h.PostJson("/updateEntry.php",
               {{"uid", a.uid}, {"matches", wins + losses}, {"winCount", wins}, {"loseCount", losses},
                {"user2PWins", wins}, {"user3PWins", 0}, {"user4PWins", 0}},
               &a);
}

nlohmann::json Leaderboard(GameServerHarness& h, const Account& a) {
    // Returns the whole reply, so a caller can read both data.leaderboard, the shared rows, and
    // data.position, the rank of the account that asked.
    return h.PostJson("/getLeaderBoard.php", {{"uid", a.uid}, {"dId", a.did}, {"hash", a.HashOf(a.did)}}, &a);
}

TEST(Leaderboard, OrdersByWinsThenFewerLossesThenEarlierRegistration) {
    GameServerHarness h;
    struct Row {
        const char* uid;
        // The rank is the expected place on the board, not the place in this table.
        int wins, losses, rank;
    };
    // Registered in this order.
    const Row rows[] = {{"p5-2", 5, 2, 4}, {"p5-1", 5, 1, 2}, {"p7-9", 7, 9, 1}, {"p5-1-later", 5, 1, 3},
                        {"p0-0", 0, 0, 5}};
    std::vector<Account> accounts;
    for (const auto& r : rows) {
        // Registering inside the loop makes the registration order equal the row order, which
        // decides the tie between p5-1 and p5-1-later.
        accounts.push_back(h.Register(r.uid));
        SetStatistics(h, accounts.back(), r.wins, r.losses);
    }
    // The plain auto copies the array out of the temporary reply, so board stays valid after this
    // statement.
    const auto board = Leaderboard(h, accounts[0])["data"]["leaderboard"];
    std::vector<std::string> order;
    for (const auto& row : board) order.push_back(row["uid"]);
    // p7-9 leads on 7 wins in spite of 9 losses. Of the three with 5 wins, p5-2 comes last for its
    // 2 losses, and p5-1 goes before p5-1-later because it registered second and the other fourth.
    EXPECT_EQ(order, (std::vector<std::string>{"p7-9", "p5-1", "p5-1-later", "p5-2", "p0-0"}));
    // Here each account asks for itself, since position holds the asker's own rank. Equal records
    // still get different ranks: p5-1 is 2 and p5-1-later is 3.
    for (std::size_t i = 0; i < accounts.size(); ++i)
        EXPECT_EQ(Leaderboard(h, accounts[i])["data"]["position"][0]["rank"], rows[i].rank) << rows[i].uid;
}

TEST(Leaderboard, ShowsTenRowsAndTheOwnRankBelowThem) {
    GameServerHarness h;
    std::vector<Account> accounts;
    // Wins fall from 20 for p0 to 9 for p11, so there are no ties and the place is simply i + 1.
    for (int i = 0; i < 12; ++i) {
        std::string uid = "p";
        uid += std::to_string(i);  // (not "p" + ...: a false -Wrestrict of GCC 12)
        accounts.push_back(h.Register(uid));
        SetStatistics(h, accounts.back(), 20 - i, 0);
    }
    // p11 is twelfth, two places below the last row shown, so its rank can only come from the
    // position part.
    const auto reply = Leaderboard(h, accounts[11]);
    EXPECT_EQ(reply["data"]["leaderboard"].size(), 10u);
    EXPECT_EQ(reply["data"]["leaderboard"][0]["uid"], "p0");
    EXPECT_EQ(reply["data"]["position"][0]["rank"], 12);
}

// The ranks come from an order kept beside the database: it must move with
// each commit, stand still through a rollback, and be read back on opening.
TEST(Leaderboard, RanksFollowCommitsOnlyAndAreReadBackOnOpening) {
    // Declared before the storages so that it is destroyed after them; the folder must outlive the
    // open database.
    fixtures::ScratchFolder folder;
    const auto path = folder.File("game.sqlite3");
    // Changes only the wins of a player that must already exist, as the lookup is dereferenced
    // unchecked. It returns the changed copy, so a caller can ask for its rank within the same
    // transaction.
    const auto setWins = [](StorageTransaction& store, const std::string& uid, int wins) {
        auto player = *store.PlayerByUid(uid);
        player.statistics.wins = wins;
        store.SaveStatistics(player);
        return player;
    };
    // Lists the ranks by player, in the order a, b, c, and not by place: {2, 3, 1} means that c
    // leads, a is second and b third.
    const auto ranks = [](SqliteStorage& storage) {
        std::vector<std::int64_t> ranks;
        storage.Transact([&](StorageTransaction& store) {
            for (const char* uid : {"a", "b", "c"}) ranks.push_back(store.Rank(*store.PlayerByUid(uid)));
        });
        return ranks;
    };
    {
        // This storage lives only in the inner block, so it is closed before the same file is
        // opened again below.
        SqliteStorage storage(path);
        storage.Transact([&](StorageTransaction& store) {
            for (const char* uid : {"a", "b", "c"}) {
                Player player;
                player.uid = player.did = uid;
                store.AddPlayer(player);
            }
            // Only c gets wins. The records of a and b stay level, and a ranks higher because it
            // was added first.
            setWins(store, "c", 2);
        });
        EXPECT_EQ(ranks(storage), (std::vector<std::int64_t>{2, 3, 1}));
        // The exception has to pass out of Transact to the caller, and the change made before it
        // must be undone. Had the rank order kept a's 5 wins, the next read would give {1, 3, 2}.
        EXPECT_THROW(storage.Transact([&](StorageTransaction& store) {
            const auto a = setWins(store, "a", 5);
            EXPECT_EQ(store.Rank(a), 1) << "a transaction sees its own change";
            throw std::runtime_error("refused");
        }),
                     std::runtime_error);
        EXPECT_EQ(ranks(storage), (std::vector<std::int64_t>{2, 3, 1})) << "rolled back";
        // With 3 wins b passes c, who has 2, and a drops to last: {3, 1, 2}.
        storage.Transact([&](StorageTransaction& store) { setWins(store, "b", 3); });
        EXPECT_EQ(ranks(storage), (std::vector<std::int64_t>{3, 1, 2}));
    }
    // A new storage object has nothing in memory from the first one, so equal ranks show that the
    // order was rebuilt from the file.
    SqliteStorage reopened(path);
    EXPECT_EQ(ranks(reopened), (std::vector<std::int64_t>{3, 1, 2}));
}

// The first rows are kept between reads: a rename, a move into or out of
// them, a new player and a rollback must each show on the next read.
TEST(Leaderboard, TopRowsFollowRenamesMovesNewPlayersAndRollbacks) {
    fixtures::ScratchFolder folder;
    SqliteStorage storage(folder.File("game.sqlite3"));
    // Renders the first two rows as name:wins with a space after each, so one string comparison
    // checks names, wins, order and number of rows.
    const auto top = [&] {
        std::string text;
        storage.Transact([&](StorageTransaction& store) {
            for (const auto& row : store.TopPlayers(2)) text += row.name + ":" + std::to_string(row.wins) + " ";
        });
        return text;
    };
    // Writes name and wins in one transaction, adding the player first if the uid is unknown. With
    // commit false it throws after both saves, and the catch below swallows that exception so the
    // test can go on to read the rolled-back state.
    const auto change = [&](const std::string& uid, const std::string& name, int wins, bool commit = true) {
        try {
            storage.Transact([&](StorageTransaction& store) {
                auto player = store.PlayerByUid(uid);
                if (!player) {
                    player.emplace();
                    player->uid = player->did = uid;
                    // The local copy takes over the id it was given, because the two saves below
                    // work from that copy.
                    player->id = store.AddPlayer(*player);
                }
                player->name = name;
                store.SaveProfile(*player);
                player->statistics.wins = wins;
                store.SaveStatistics(*player);
                if (commit) return;
                // This read happens while the change is uncommitted, so it could leave the refused
                // row among the kept ones; the read after the rollback checks that it does not. It
                // expects the player in first place, so a refused change must carry the most wins.
                EXPECT_EQ(store.TopPlayers(2)[0].name, name) << "a transaction sees its own change";
                throw std::runtime_error("refused");
            });
        } catch (const std::runtime_error&) {
        }
    };
    change("a", "A", 5);
    EXPECT_EQ(top(), "A:5 ");
    change("b", "B", 3);
    EXPECT_EQ(top(), "A:5 B:3 ") << "a new player";
    // One win is too few for the two rows, so the text must not change.
    change("c", "C", 1);
    EXPECT_EQ(top(), "A:5 B:3 ");
    change("a", "Anna", 5);
    EXPECT_EQ(top(), "Anna:5 B:3 ") << "renamed";
    change("c", "C", 9);
    EXPECT_EQ(top(), "C:9 Anna:5 ") << "moved in, pushing one out";
    // B was pushed out by C's 9 wins and has to come back, although nothing about B itself was
    // written.
    change("c", "C", 0);
    EXPECT_EQ(top(), "Anna:5 B:3 ") << "moved out";
    // Bo's 7 wins would beat Anna's 5, so both the name and the order would show a leftover of the
    // refused change.
    change("b", "Bo", 7, false);
    EXPECT_EQ(top(), "Anna:5 B:3 ") << "rolled back";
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
    // Returns the counts in the order of the reply. The asker only sends fetchType get and never
    // starts a game, so asking does not change the result.
    std::vector<int> Counts() {
        auto reply = h.PostJson("/PlayersCount.php", {{"dId", asker.did}, {"hash", asker.HashOf(asker.did)}, {"fetchType", "get"}},
                                &asker);
        std::vector<int> counts;
        for (const auto& entry : reply["data"]["p_count"]) counts.push_back(entry["count"]);
        return counts;
    }
    // The harness clock counts microseconds and is moved by hand, so no test has to sleep. The LL
    // suffix makes the product 64 bits wide.
    void Advance(int seconds) { h.clock.now += seconds * 1'000'000LL; }

    GameServerHarness h;
    // Must stay below h: members are initialised in declaration order, and registering the asker
    // needs a working harness.
    Account asker = h.Register("asker");
};

TEST_F(PlayersOnline, CountStartReportsOfTheLastThirtySecondsPerMode) {
    const Account a = h.Register("a"), b = h.Register("b"), c = h.Register("c");
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
    Start(a, "3");
    Start(b, "1");
    Start(c, "2");
    Start(c, "4");  // the latest report counts, in its mode only
    // Mode "1" is the first entry and "4" the last. b counts in the first, a in the third and c in
    // the fourth; c's earlier report for "2" no longer counts, so the second stays 0.
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 1, 1}));  // computer, local, online, private

    Hascount(b);  // back in the menus
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 1}));

    Advance(30);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 1})) << "30 s is still inside the window";
    // Now 31 s have passed since the reports of a and c, and both drop out without any message
    // from them.
    Advance(1);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
    Start(a, "3");
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 0})) << "a new report counts again";
}

}  // namespace
