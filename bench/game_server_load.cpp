// Load on the game server, by hand: `ludo-game-server` pinned to core 0
// (taskset) with one request thread (its event loop serves every connection;
// more threads than cores only add switches) and no rate limit, the clients
// on the other cores. Each client is a registered player on its own
// kept-alive connection sending, in turn, a leaderboard request, a coins
// update and a players-count request, all signed, as fast as answers come.
// One benchmark per number of clients; the leaderboard holds 1000 players.
// With LUDO_GAME_RATE the clients together offer that many requests a second,
// each on its own schedule, and a latency counts from when its request was
// due, so a server that falls behind shows it; without, each client sends as
// soon as its answer comes.
// On a shared machine the server's core is not its own: server_cpu_pct says
// how much of it the server had, and requests_per_cpu_s what a whole core
// would serve at that speed.
//
//   bench_game_server_load                            1, 16 and 256 clients, 5 s each
//   LUDO_GAME_CLIENTS=16 LUDO_GAME_SECONDS=10 bench_game_server_load
//   LUDO_GAME_RATE=10000 bench_game_server_load          10,000 requests a second offered
//   LUDO_GAME_SERVER_BINARY=/path/to/ludo-game-server bench_game_server_load
#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ProcessStats.h"
#include "ServerProcess.h"
#include "fixtures/RequestSigner.h"
#include "fixtures/ScratchFolder.h"
#include "net/Sha1.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

std::string ServerBinary() {
    std::string given = Env("LUDO_GAME_SERVER_BINARY", "");
    if (!given.empty()) return given;
    auto self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "server" / "game" / "ludo-game-server").string();
}

std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Player {
    std::string uid, did, key;
    fixtures::RequestSigner signer;
};

// One client: a player on a kept-alive connection.
class LoadClient {
public:
    LoadClient(unsigned port, Player& player) : http_("127.0.0.1", static_cast<int>(port)), player_(player) {
        http_.set_keep_alive(true);
        http_.set_tcp_nodelay(true);
        const std::string hash = net::Sha1::Hex(player.did + player.key);
        leaderboard_ = R"({"uid":")" + player.uid + R"(","dId":")" + player.did + R"(","hash":")" + hash + R"("})";
        count_ = R"({"dId":")" + player.did + R"(","hash":")" + hash + R"(","fetchType":"get"})";
    }

    // Latencies in milliseconds from `due` go to `latencies`; false for a failed request.
    bool Send(int step, std::vector<float>& latencies, Clock::time_point due) {
        std::string path, body;
        switch (step % 3) {
            case 0: path = "/getLeaderBoard.php", body = leaderboard_; break;
            case 1:
                path = "/updateEntry.php";
                body = R"({"uid":")" + player_.uid + R"(","pCoins":")" + std::to_string(25000 + step) + R"("})";
                break;
            default: path = "/PlayersCount.php", body = count_; break;
        }
        const auto signature = player_.signer.Next(player_.key, path, body, NowMicros());
        const httplib::Headers headers = {{"X-Ludo-Time", signature.time}, {"X-Ludo-Signature", signature.value}};
        const auto result = http_.Post(path.c_str(), headers, body, "application/json");
        latencies.push_back(std::chrono::duration<float, std::milli>(Clock::now() - due).count());
        return result && result->status == 200;
    }

private:
    httplib::Client http_;
    Player& player_;
    std::string leaderboard_, count_;
};

std::unique_ptr<rooms::ServerProcess> StartServer(const std::string& dataDir) {
    return std::make_unique<rooms::ServerProcess>(std::vector<std::string>{
        "taskset", "-c", "0", ServerBinary(), "--data-dir", dataDir, "--rate-limit", "0", "--threads", "1"});
}

// The players, registered once with statistics that spread the leaderboard.
struct Population {
    Population() {
        signal(SIGPIPE, SIG_IGN);
        // The clients keep off the server's core.
        cpu_set_t cores;
        CPU_ZERO(&cores);
        for (unsigned c = 1; c < std::max(2u, std::thread::hardware_concurrency()); ++c) CPU_SET(c, &cores);
        sched_setaffinity(0, sizeof cores, &cores);

        auto server = StartServer(folder.File("data"));
        httplib::Client http("127.0.0.1", static_cast<int>(server->port()));
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        players.resize(1000);
        for (std::size_t i = 0; i < players.size(); ++i) {
            Player& p = players[i];
            p.uid = "load-" + std::to_string(i);
            const nlohmann::ordered_json registration{{"uid", p.uid},     {"pName", "Load " + std::to_string(i)},
                                                      {"platform", "android"}, {"country", "IN"},
                                                      {"language", "EN"},  {"logintype", "guest"}};
            const auto reply = nlohmann::json::parse(http.Post("/registerUser.php", registration.dump(), "application/json")->body);
            p.did = reply["data"]["dId"];
            p.key = reply["data"]["key"];
            const auto wins = static_cast<int>(i * 7919 % 300), losses = static_cast<int>(i * 104729 % 200);
            const std::string statistics = nlohmann::ordered_json{{"uid", p.uid},       {"matches", wins + losses},
                                                                   {"winCount", wins},   {"loseCount", losses},
                                                                   {"user2PWins", wins}, {"user3PWins", 0},
                                                                   {"user4PWins", 0}}
                                               .dump();
            const auto signature = p.signer.Next(p.key, "/updateEntry.php", statistics, NowMicros());
            http.Post("/updateEntry.php", {{"X-Ludo-Time", signature.time}, {"X-Ludo-Signature", signature.value}},
                      statistics, "application/json");
        }
    }
    fixtures::ScratchFolder folder;
    std::vector<Player> players;
};

Population& ThePopulation() {
    static Population population;
    return population;
}

float Percentile(std::vector<float>& values, double p) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void BM_GameServerLoad(benchmark::State& state) {
    Population& population = ThePopulation();
    const auto clients = static_cast<std::size_t>(state.range(0));
    const double seconds = std::atof(Env("LUDO_GAME_SECONDS", "5").c_str());
    const double rate = std::atof(Env("LUDO_GAME_RATE", "0").c_str());
    // Each client's time between requests when a rate is offered.
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(rate > 0 ? static_cast<double>(clients) / rate : 0));
    for (auto _ : state) {
        auto server = StartServer(population.folder.File("data"));
        std::atomic<bool> go = false, stop = false;
        Clock::time_point start;
        std::atomic<std::size_t> connected = 0;
        std::atomic<long> errors = 0;
        std::vector<std::vector<float>> latencies(clients);
        std::vector<std::thread> threads;
        for (std::size_t c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                LoadClient client(server->port(), population.players[c]);
                latencies[c].reserve(1 << 16);
                // Connected before the clock starts: the listen queue is short, so a
                // crowd of first connections would measure its retries.
                std::vector<float> warmUp;
                while (!client.Send(2, warmUp, Clock::now())) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                ++connected;
                while (!go) std::this_thread::yield();
                // Offered requests are spread evenly over the clients' schedules.
                auto due = start + period * static_cast<long>(c) / static_cast<long>(clients);
                for (int step = 0; !stop; ++step, due += period) {
                    if (rate > 0) std::this_thread::sleep_until(due);
                    if (!client.Send(step, latencies[c], rate > 0 ? due : Clock::now())) ++errors;
                }
            });
        while (connected < clients) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // taskset execs the server, so the process is the server itself.
        const rooms::ProcessStats stats(server->pid());
        const double cpuBefore = stats.CpuSeconds();
        start = Clock::now();
        go = true;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        stop = true;
        const double cpuSeconds = stats.CpuSeconds() - cpuBefore;
        for (auto& t : threads) t.join();

        std::vector<float> all;
        for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        state.SetIterationTime(seconds);
        state.counters["clients"] = static_cast<double>(clients);
        state.counters["offered_per_s"] = rate;
        state.counters["requests_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = Percentile(all, 0.50);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["errors"] = static_cast<double>(errors);
        // The server's share of its core, and what a whole core of that speed would serve.
        state.counters["server_cpu_pct"] = cpuSeconds / seconds * 100;
        state.counters["requests_per_cpu_s"] = static_cast<double>(all.size()) / cpuSeconds;
    }
}

void RegisterLevels() {
    auto* b = benchmark::RegisterBenchmark("GameServerLoad", BM_GameServerLoad);
    std::stringstream list(Env("LUDO_GAME_CLIENTS", "1,16,256"));
    std::string level;
    while (std::getline(list, level, ',')) b->Arg(std::stol(level));
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

const int registered = (RegisterLevels(), 0);

}  // namespace
