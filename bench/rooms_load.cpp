// Load on the rooms server: `ludo-rooms` pinned to one core (taskset), the load
// generator's threads on the other cores, rooms of four players each sending a
// move every 2 s on average, relayed to the other three. One benchmark per
// level of the ramp; the players of a level stay for the next.
//
//   bench_rooms_load                          the ramp 2000, 4000, 8000, 12000, 16000
//   LUDO_ROOMS_LEVELS=2000,4000 LUDO_ROOMS_SECONDS=5 bench_rooms_load
//   LUDO_ROOMS_BINARY=/path/to/ludo-rooms bench_rooms_load
//   LUDO_ROOMS_POLL_US=500 bench_rooms_load   generator threads poll (see LoadGenerator::Options)
//
// By hand against a running server (started with --max-per-address 0
// --max-rooms-per-address 0):
// ludo-rooms-load --port N --server-pid PID.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "LoadGenerator.h"
#include "ProcessStats.h"
#include "ServerProcess.h"

namespace {

std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

std::string ServerBinary() {
    std::string given = Env("LUDO_ROOMS_BINARY", "");
    if (!given.empty()) return given;
    // bench/bench_rooms_load and server/rooms/ludo-rooms share the build folder.
    auto self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "server" / "rooms" / "ludo-rooms").string();
}

struct Rig {
    Rig() {
        signal(SIGPIPE, SIG_IGN);
        rooms::ProcessStats::RaiseFileLimit();
        server = std::make_unique<rooms::ServerProcess>(
            std::vector<std::string>{"taskset", "-c", "0", ServerBinary(), "--threads", "1", "--quiet",
                                     "--max-per-address", "0", "--max-rooms-per-address", "0"});  // all from loopback
        unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        rooms::LoadGenerator::Options o;
        o.port = static_cast<std::uint16_t>(server->port());
        o.threads = cores - 1;
        o.pollMicros = std::atol(Env("LUDO_ROOMS_POLL_US", "0").c_str());
        for (unsigned c = 1; c < cores; ++c) o.cores.push_back(static_cast<int>(c));
        generator = std::make_unique<rooms::LoadGenerator>(o);
    }
    std::unique_ptr<rooms::ServerProcess> server;
    std::unique_ptr<rooms::LoadGenerator> generator;
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

void BM_RoomsLoad(benchmark::State& state) {
    Rig& rig = TheRig();
    double seconds = std::atof(Env("LUDO_ROOMS_SECONDS", "10").c_str());
    for (auto _ : state) {
        rig.generator->RampTo(static_cast<std::size_t>(state.range(0)));
        rig.generator->Measure(2);  // settle after the ramp
        rooms::ProcessStats stats(rig.server->pid());
        // taskset execs the server, so the process is the server itself.
        double cpuBefore = stats.CpuSeconds();
        rooms::LoadReport r = rig.generator->Measure(seconds);
        state.SetIterationTime(seconds);
        state.counters["players"] = static_cast<double>(r.players);
        state.counters["relays_per_s"] = r.relaysPerSecond;
        state.counters["p50_ms"] = r.p50Ms;
        state.counters["p99_ms"] = r.p99Ms;
        state.counters["max_ms"] = r.maxMs;
        state.counters["server_cpu_pct"] = (stats.CpuSeconds() - cpuBefore) / seconds * 100;
        state.counters["server_rss_mib"] = static_cast<double>(stats.ResidentBytes()) / (1024 * 1024);
        state.counters["errors"] = static_cast<double>(r.errors);
    }
}

void RegisterLevels() {
    auto* b = benchmark::RegisterBenchmark("RoomsLoad", BM_RoomsLoad);
    std::stringstream list(Env("LUDO_ROOMS_LEVELS", "2000,4000,8000,12000,16000"));
    std::string level;
    while (std::getline(list, level, ',')) b->Arg(std::stol(level));
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

const int registered = (RegisterLevels(), 0);

}  // namespace
