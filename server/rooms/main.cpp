// ludo-rooms: the rooms service over TCP.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "ProcessStats.h"
#include "RoomService.h"
#include "ServerStartup.h"
#include "TcpServer.h"
#include "engine/Log.h"
#include "rooms/SteadyClock.h"

namespace {

constexpr std::uint16_t kDefaultPort = 5055;  // the game's built-in roomsServerPort

// Only the port's default comes from a constant; the other numbers are typed into the text and
// have to be changed together with ServiceOptions, for example 131072 for its 128 * 1024.
void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: ludo-rooms [options]\n"
                 "  --host ADDRESS          address to listen on (default 127.0.0.1)\n"
                 "  --port N                port to listen on (default %u; 0 takes a free one)\n"
                 "  --threads N             I/O threads (default: the machine's cores)\n"
                 "  --server-timeout MS     close a client silent this long (default 20000)\n"
                 "  --list-interval MS      room-list changes at most this often (default 1000)\n"
                 "  --rate N                messages a second per connection (default 50)\n"
                 "  --burst N               messages at once per connection (default 100)\n"
                 "  --max-cached-events N   event cache per room (default 4096)\n"
                 "  --max-cache-bytes N     event cache bytes per room (default 131072)\n"
                 "  --max-player-ttl MS     longer player TTLs, and -1, are cut to this\n"
                 "                          (default 600000)\n"
                 "  --max-empty-room-ttl MS likewise for the empty-room TTL (default 300000)\n"
                 "  --max-rooms N           rooms per namespace (default 20000)\n"
                 "  --max-rooms-per-address N\n"
                 "                          live rooms created from one address, per namespace\n"
                 "                          (default 512; 0: no limit)\n"
                 "  --list-page N           lobby entries per room-list page (default 500)\n"
                 "  --max-connections N     connections in all (default 50000, at most the\n"
                 "                          open-file limit less a reserve)\n"
                 "  --max-per-address N     connections from one address (default 512; 0: no limit)\n"
                 "  --hello-timeout MS      a connection must greet within this (default 5000)\n"
                 "  --close-timeout MS      a closed peer has this long to take its queued bytes\n"
                 "                          (default 5000)\n"
                 "  --max-namespaces N      application id and version pairs (default 1000)\n"
                 "  --namespace-idle MS     a namespace without sessions and rooms is freed after\n"
                 "                          this (default 60000)\n"
                 "  --quiet                 log warnings and errors only\n"
                 "  --help                  this text\n",
                 kDefaultPort);
}

}  // namespace

// Reads the options, fits the connection limit to the open-file limit, then serves until a stop
// signal has drained the server. The exit status is 0 after a drain or --help, 1 when setting up
// or running the server throws, and 2 for a bad command line.
int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    long long port = kDefaultPort;
    // hardware_concurrency may return 0 when it cannot tell, hence the lower bound of 1.
    long long threads = std::max(1u, std::thread::hardware_concurrency());
    // The defaults stand unless an option below replaces them. The service may still lower
    // maxCacheBytes: with the default maxRoomBytes and maxQueuedBytes the budget is at most
    // 8388608 - 196608 = 8192000 bytes less two frames, whatever --max-cache-bytes asks for.
    rooms::ServiceOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            Usage(stdout);
            return 0;
        }
        // A flag without a value has to be handled above the next check, which takes the following
        // argument as the value.
        if (arg == "--quiet") {
            engine::SetLogLevel(engine::LogLevel::Warning);
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "ludo-rooms: %s needs a value\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
        const char* value = argv[++i];
        long long n = 0;
        bool ok = true;
        // ParseNumber refuses empty text, trailing characters and values out of range, so --port
        // fails for both 5055x and 70000. The comma operator stores n even then, but a false ok
        // ends the program below before the options are used. The ranges also keep the narrowing
        // casts exact: the port fits 16 bits and the TTLs fit 32.
        if (arg == "--host") host = value;
        else if (arg == "--port") ok = rooms::ParseNumber(value, 0, 65535, port);
        else if (arg == "--threads") ok = rooms::ParseNumber(value, 1, 1024, threads);
        else if (arg == "--server-timeout") ok = rooms::ParseNumber(value, 1, 86400000, n), options.serverTimeoutMs = n;
        else if (arg == "--list-interval") ok = rooms::ParseNumber(value, 0, 86400000, n), options.listIntervalMs = n;
        else if (arg == "--rate") ok = rooms::ParseNumber(value, 20, 1000000, n), options.messagesPerSecond = static_cast<double>(n);
        else if (arg == "--burst") ok = rooms::ParseNumber(value, 20, 1000000, n), options.messageBurst = static_cast<double>(n);
        else if (arg == "--max-cached-events") ok = rooms::ParseNumber(value, 0, 1000000, n), options.maxCachedEvents = n;
        else if (arg == "--max-cache-bytes") ok = rooms::ParseNumber(value, 0, 64 * 1024 * 1024, n), options.maxCacheBytes = n;
        else if (arg == "--max-player-ttl") ok = rooms::ParseNumber(value, 0, INT32_MAX, n), options.maxPlayerTtlMs = static_cast<std::int32_t>(n);
        else if (arg == "--max-empty-room-ttl") ok = rooms::ParseNumber(value, 0, INT32_MAX, n), options.maxEmptyRoomTtlMs = static_cast<std::int32_t>(n);
        else if (arg == "--max-rooms") ok = rooms::ParseNumber(value, 1, 10000000, n), options.maxRoomsPerNamespace = n;
        else if (arg == "--max-rooms-per-address") ok = rooms::ParseNumber(value, 0, 10000000, n), options.maxRoomsPerAddress = n;
        else if (arg == "--list-page") ok = rooms::ParseNumber(value, 1, 1000, n), options.listPageEntries = n;
        else if (arg == "--max-connections") ok = rooms::ParseNumber(value, 1, 10000000, n), options.maxConnections = n;
        else if (arg == "--max-per-address") ok = rooms::ParseNumber(value, 0, 10000000, n), options.maxPerAddress = n;
        else if (arg == "--hello-timeout") ok = rooms::ParseNumber(value, 1, 86400000, n), options.helloTimeoutMs = n;
        else if (arg == "--close-timeout") ok = rooms::ParseNumber(value, 0, 86400000, n), options.closeTimeoutMs = n;
        else if (arg == "--max-namespaces") ok = rooms::ParseNumber(value, 1, 10000000, n), options.maxNamespaces = n;
        else if (arg == "--namespace-idle") ok = rooms::ParseNumber(value, 0, 86400000, n), options.namespaceIdleMs = n;
        else {
            std::fprintf(stderr, "ludo-rooms: unknown option %s\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "ludo-rooms: bad value for %s: %s\n", arg.c_str(), value);
            return 2;
        }
    }

    // Signals are taken by one thread that stops the server.
    const sigset_t stopSignals = rooms::BlockStopSignals();
    // Descriptors beyond the connections: the listener, the log, the I/O machinery.
    constexpr std::uint64_t kReservedFiles = 64;
    std::uint64_t files = rooms::ProcessStats::RaiseFileLimit();
    // Each connection takes a descriptor. With a limit of 1024 the default of 50000 becomes 1024 -
    // 64 = 960; with 1048576 it stays. The first test keeps the unsigned subtraction from
    // wrapping. This has to come before the service takes its copy of the options.
    if (files > kReservedFiles && options.maxConnections > files - kReservedFiles) {
        options.maxConnections = files - kReservedFiles;
        std::fprintf(stderr, "ludo-rooms: at most %zu connections, for the open-file limit of %llu\n",
                     options.maxConnections, static_cast<unsigned long long>(files));
    }

    // The service keeps a reference to the clock, and the server one to the service, so each is
    // declared after what it uses and destroyed before it.
    rooms::SteadyClock clock;
    rooms::RoomService service(clock, options);
    try {
        // The constructor already listens, so a bad address or a port in use throws here, before
        // the listening line is printed or the signal thread exists.
        rooms::TcpServer server(service, host, static_cast<std::uint16_t>(port));
        // Prints the port really bound, which differs from the option for --port 0. It is flushed
        // because a program reading it through a pipe or file would otherwise not see it while it
        // sits in the buffer.
        std::printf("ludo-rooms listening on %s:%u\n", host.c_str(), server.port());
        std::fflush(stdout);
        std::thread stopper([&] {
            int sig = 0;
            // Takes one signal only. Both stay blocked afterwards, so a second SIGTERM during the
            // drain remains pending and does not cut it short.
            sigwait(&stopSignals, &sig);
            engine::LogInfo("rooms: stopping on signal ", sig);
            // Drain only posts work to the server's io_context and returns; the main thread stays
            // in Run until the drain stops it.
            server.Drain();
        });
        stopper.detach();
        server.Run(static_cast<unsigned>(threads));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ludo-rooms: %s\n", e.what());
        return 1;
    }
    return 0;
}
