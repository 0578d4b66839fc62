// The process on its test clock: daily rewards across days, the rate limit,
// and every answered write kept through a SIGKILL.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "SqliteStorage.h"
#include "fixtures/GameServerProcess.h"
#include "net/Sha1.h"

using fixtures::GameServerProcess;

namespace {

constexpr std::int64_t kDay = 86'400;

// Plays one account through nine days by setting the clock. Each step first asks for the state and
// then collects, so both the answer before and the answer after a collect are checked.
TEST(GameServerLimits, DailyRewardStreakFollowsUtcDaysOnTheTestClock) {
    GameServerProcess::Options options;
    options.testClock = true;
    GameServerProcess server(options);
    const auto a = server.Register("device-a");
    // Code "786" asks for the state and "123" collects. The code is hashed with the key and
    // repeated in hash_str, and spinComplete is "1" only for a collect. The std::string around the
    // code makes == compare text, not pointers.
    const auto request = [&](const char* code) {
        const std::string body = R"({"hash":")" + net::Sha1::Hex(code + a.key) + R"(","dId":")" + a.did +
                                 R"(","pName":"Player","hash_str":")" + code + R"(","spinComplete":")" +
                                 (std::string(code) == "123" ? "1" : "0") + R"("})";
        return server.Signed(a, "/dailyRewards.php", body).json;
    };
    // spinComplete_value must be the opposite of rewardtaken: 0 taken expects 1, and 1 taken
    // expects 0.
    const auto expect = [](const nlohmann::json& reply, bool result, int taken, int day, const char* when) {
        EXPECT_EQ(reply["result"], result) << when;
        EXPECT_EQ(reply["rewardtaken"], taken) << when;
        EXPECT_EQ(reply["spinComplete_value"], 1 - taken) << when;
        EXPECT_EQ(reply["daynumber"], day) << when;
    };
    const std::int64_t midnight = options.startSeconds;  // 2026-01-01 00:00:00 UTC
    server.SetClock(midnight + 10);
    expect(request("786"), true, 0, 1, "first day, due");
    EXPECT_EQ(request("786")["new_date"], "2026-01-01");
    expect(request("123"), true, 1, 1, "first collect");
    expect(request("123"), false, 1, 1, "second collect on the same day");
    // The last second of the first day, 86,399 seconds after midnight: the reward must still count
    // as taken.
    server.SetClock(midnight + kDay - 1);
    expect(request("786"), true, 1, 1, "23:59:59 is still the same day");
    for (int day = 2; day <= 7; ++day) {
        // Day n begins (n - 1) * 86,400 seconds after the first midnight, so day 2 is at +86,400
        // and day 7 at +518,400.
        server.SetClock(midnight + (day - 1) * kDay);
        // The day number stops growing at 5: days 2 to 5 expect their own number, days 6 and 7
        // expect 5 again.
        const int expected = std::min(day, 5);
        expect(request("786"), true, 0, expected, "a new day is due");
        expect(request("123"), true, 1, expected, "collected");
    }
    // The last collect was on day 7, which began at 6 * kDay. This is the start of day 9, so a
    // whole day has passed without a collect.
    server.SetClock(midnight + 8 * kDay);  // day 8 missed
    expect(request("786"), true, 0, 1, "after a missed day the streak starts again");
    expect(request("123"), true, 1, 1, "collected after the gap");
}

TEST(GameServerLimits, RequestsOverTheRateAreRefusedWith429) {
    GameServerProcess::Options options;
    // With the test clock the allowance refills only when SetClock moves it, so a slow machine
    // cannot let an extra request through.
    options.testClock = true;
    options.extra = {"--rate-limit", "2"};
    GameServerProcess server(options);
    // A burst of three seconds' worth, then two a second.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(server.Get("/documents/countries.json").status, 200) << i;
    // Two a second for three seconds allows 6 requests at once, so the seventh is the first one
    // refused.
    const auto refused = server.Get("/documents/countries.json");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.json["result"], false);
    EXPECT_EQ(server.Post("/updateEntry.php", "{}").status, 429) << "every path counts";
    // One second gives back two requests, not the whole burst: two pass and the third is refused.
    server.SetClock(server.clockSeconds() + 1);
    EXPECT_EQ(server.Get("/documents/countries.json").status, 200);
    EXPECT_EQ(server.Get("/documents/countries.json").status, 200);
    EXPECT_EQ(server.Get("/documents/countries.json").status, 429);
}

TEST(GameServerLimits, TestClockOnlyWithALoopbackHost) {
    const std::string command = std::string(LUDO_GAME_SERVER_BINARY) +
                                " --host 0.0.0.0 --port 0 --test-clock /nonexistent >/dev/null 2>&1";
    // std::system returns a wait status, so WIFEXITED has to hold before WEXITSTATUS means
    // anything. Expecting exactly 2 also tells a refusal by the server from a shell that could not
    // find the program, which exits with 127.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// Four threads write without pause until the server is killed under them. The database file is
// then opened directly and compared with what each thread had been told was done.
TEST(GameServerLimits, EveryAnsweredWriteSurvivesASigkill) {
    GameServerProcess server;
    constexpr int kWriters = 4;
    std::vector<GameServerProcess::Account> accounts;
    for (int w = 0; w < kWriters; ++w) accounts.push_back(server.Register("writer-" + std::to_string(w)));

    std::atomic<int> answeredTotal = 0;
    // Each writer touches only its own element, and the main thread reads them after the joins, so
    // these need no lock. Only the running total is shared while the threads work.
    std::vector<int> lastCoins(kWriters, 0), answeredScores(kWriters, 0);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            const auto& a = accounts[static_cast<std::size_t>(w)];
            const std::string score = R"({"uid":")" + a.uid + R"(","dId":")" + a.did + R"(","hash":")" +
                                      net::Sha1::Hex("+1" + a.key) +
                                      R"(","score":"+1","matchType":"2p","pName":"W","platform":"android"})";
            for (int i = 1;; ++i) {
                // Odd turns set coins to i and even turns report a score. The coins a writer sends
                // only rise (1, 3, 5), which lets the check below use >=: if 7 was answered and 9
                // was committed without an answer, 9 still passes.
                const bool coins = i % 2 == 1;
                const auto reply =
                    coins ? server.Signed(a, "/updateEntry.php",
                                          R"({"uid":")" + a.uid + R"(","pCoins":")" + std::to_string(i) + R"("})")
                          : server.Signed(a, "/updateScore.php", score);
                // The writers have no other way out of the loop, so the joins below depend on a
                // dead connection giving a status other than 200.
                if (reply.status != 200) return;  // the server has gone
                (coins ? lastCoins[static_cast<std::size_t>(w)] = i : ++answeredScores[static_cast<std::size_t>(w)]);
                ++answeredTotal;
            }
        });
    while (answeredTotal < 300) std::this_thread::yield();
    // At least 300 writes are answered by now and the writers are still sending, so the kill can
    // fall in the middle of a request.
    server.Kill();
    for (auto& t : writers) t.join();

    {
        // The enclosing block closes this storage before Restart lets the server open the same
        // file again.
        game::SqliteStorage storage(server.dataDir() + "/game.sqlite3");
        storage.Transact([&](game::StorageTransaction& store) {
        for (int w = 0; w < kWriters; ++w) {
            const auto player = store.PlayerByUid(accounts[static_cast<std::size_t>(w)].uid);
            // ASSERT_TRUE returns from the lambda only, so the restart below is still tried after
            // a failure here.
            ASSERT_TRUE(player);
            // A write may have committed without its answer arriving, never the other way round.
            EXPECT_GE(std::stoi(player->coins), lastCoins[static_cast<std::size_t>(w)]) << w;
            EXPECT_GE(store.ResultCount(player->id, "2p", true), answeredScores[static_cast<std::size_t>(w)]) << w;
        }
        });
    }
    server.Restart();
    // Signed with the key handed out before the kill, so the server must have kept the account as
    // well as its results.
    const auto after = server.Signed(accounts[0], "/updateEntry.php", R"({"uid":"writer-0","pCoins":"1"})");
    EXPECT_EQ(after.status, 200) << "the restarted server serves on: " << after.body;
}

}  // namespace
