// ludo-rooms-load: the rooms load generator, run by hand against a running
// ludo-rooms. Prints one line per level of the ramp.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "LoadGenerator.h"
#include "ProcessStats.h"

namespace {

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: ludo-rooms-load --port N [options]\n"
                 "  --host ADDRESS     the server (default 127.0.0.1)\n"
                 "  --port N           the server's port\n"
                 "  --levels LIST      players per level (default 2000,4000,8000,12000,16000)\n"
                 "  --seconds S        measuring time per level (default 10)\n"
                 "  --threads N        generator threads (default: cores - 1)\n"
                 "  --first-core N     pin generator threads to cores N.. (default 1; -1: no pinning)\n"
                 "  --poll-us N        generator threads look for data every N us instead of\n"
                 "                     sleeping until it arrives (default 0: sleep)\n"
                 "  --server-pid PID   report that process's CPU and memory\n"
                 "  --help             this text\n");
}

}  // namespace

int main(int argc, char** argv) {
    rooms::LoadGenerator::Options options;
    std::string levels = "2000,4000,8000,12000,16000";
    double seconds = 10;
    long firstCore = 1;
    long serverPid = -1;
    // hardware_concurrency may return 0, and a single core would leave no generator thread; at
    // least 2 here keeps the default of cores - 1 at 1 or more.
    unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    options.threads = cores - 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            Usage(stdout);
            return 0;
        }
        // Apart from --help each option takes a value, so a last argument without one is a usage
        // error.
        if (i + 1 >= argc) {
            Usage(stderr);
            return 2;
        }
        std::string value = argv[++i];
        if (arg == "--host") options.host = value;
        else if (arg == "--port") options.port = static_cast<std::uint16_t>(std::atoi(value.c_str()));
        else if (arg == "--levels") levels = value;
        else if (arg == "--seconds") seconds = std::atof(value.c_str());
        else if (arg == "--threads") options.threads = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
        else if (arg == "--first-core") firstCore = std::atol(value.c_str());
        else if (arg == "--server-pid") serverPid = std::atol(value.c_str());
        else if (arg == "--poll-us") options.pollMicros = std::max(0L, std::atol(value.c_str()));
        else {
            Usage(stderr);
            return 2;
        }
    }
    // atoi gives 0 for text that is no number, so such a port ends here too.
    if (options.port == 0) {
        Usage(stderr);
        return 2;
    }
    // A write to a connection the server has closed then fails with an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);
    std::printf("open-file limit %llu\n", static_cast<unsigned long long>(rooms::ProcessStats::RaiseFileLimit()));
    // The threads go round the cores from firstCore up: with 8 cores and firstCore 1, threads 0 to
    // 6 get cores 1 to 7, and a thread 7 would get core 1 again. A negative firstCore adds no
    // cores. The list has to be filled before the generator is made from the options.
    if (firstCore >= 0)
        for (unsigned i = 0; i < options.threads; ++i)
            options.cores.push_back(static_cast<int>(firstCore + i % (cores - static_cast<unsigned>(firstCore))));
    rooms::LoadGenerator generator(options);
    rooms::ProcessStats server(static_cast<pid_t>(serverPid));
    std::printf("%8s %10s %10s %8s %8s %8s %7s %9s %7s\n", "players", "connected", "relays/s", "p50 ms", "p99 ms",
                "max ms", "cpu %", "rss MiB", "errors");
    std::stringstream list(levels);
    std::string level;
    while (std::getline(list, level, ',')) {
        std::size_t want = std::stoul(level);
        generator.RampTo(want);
        generator.Measure(2);  // settle after the ramp
        // Read after the ramp and the settling time, so that their CPU use stays out of this
        // level's figure.
        double cpuBefore = server.CpuSeconds();
        rooms::LoadReport r = generator.Measure(seconds);
        // Per cent of one core: 15 CPU seconds over a 10 s measurement give 150, so a server with
        // several threads can pass 100. Without a server pid both this and the memory column show
        // -1.
        double cpu = serverPid > 0 ? (server.CpuSeconds() - cpuBefore) / seconds * 100 : -1;
        double rss = serverPid > 0 ? static_cast<double>(server.ResidentBytes()) / (1024 * 1024) : -1;
        std::printf("%8zu %10zu %10.0f %8.2f %8.2f %8.2f %7.1f %9.1f %7llu\n", want, r.players, r.relaysPerSecond,
                    r.p50Ms, r.p99Ms, r.maxMs, cpu, rss, static_cast<unsigned long long>(r.errors));
        // Shows each row as its level ends even when stdout is a file or pipe, which is buffered
        // in blocks.
        std::fflush(stdout);
    }
    return 0;
}
