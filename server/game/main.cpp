// ludo-game-server: the game's HTTP server (players, statistics, leaderboard,
// counts, pictures, documents) over SQLite.
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "DocumentFolder.h"
#include "FileClock.h"
#include "GameServer.h"
#include "HttpServer.h"
#include "PictureStore.h"
#include "ServerStartup.h"
#include "SqliteStorage.h"
#include "SystemClock.h"
#include "engine/Log.h"

namespace {

constexpr int kDefaultPort = 8080;  // the port of the game's built-in "gameServerBaseAddress"

// Without HOME the data goes below the current directory.
std::string DefaultDataDir() {
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/ludo-server/game";
}

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: ludo-game-server [options]\n"
                 "  --host ADDRESS     address to listen on (default 127.0.0.1)\n"
                 "  --port N           port to listen on (default %d; 0 takes a free one)\n"
                 "  --data-dir DIR     database and pictures (default ~/.local/share/ludo-server/game)\n"
                 "  --documents DIR    documents served under /documents/ (default the shipped set)\n"
                 "  --public-base URL  address clients reach this server at, put for ${BASE} in\n"
                 "                     documents (default http://HOST:PORT/)\n"
                 "  --threads N        threads serving the requests of all connections\n"
                 "                     (default: the machine's cores)\n"
                 "  --rate-limit N     requests a second per address, bursts of 3 s (default 20; 0: off)\n"
                 "  --test-clock FILE  read the time from FILE (Unix seconds); loopback hosts only\n"
                 "  --help             this text\n",
                 kDefaultPort);
}

// Judges the text alone and looks no name up. `rfind` from position 0 can match only at the start,
// so it is a prefix test.
bool IsLoopback(const std::string& host) { return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0; }

}  // namespace

// Exits with 0 after --help or a normal stop, 1 when start-up or serving throws, and 2 for a bad
// command line.
int main(int argc, char** argv) {
    std::string host = "127.0.0.1", dataDir = DefaultDataDir(), publicBase, testClock;
    std::string documents = std::string(LUDO_SOURCE_DATA_DIR) + "/server/documents";
    long long port = kDefaultPort, rateLimit = 20;
    // hardware_concurrency may give 0 when the number of cores is unknown; the maximum keeps at
    // least one thread.
    long long threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The one option without a value, so it is handled before the check that a value follows.
        if (arg == "--help") {
            Usage(stdout);
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "ludo-game-server: %s needs a value\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
        // Steps over the value, so that the loop's own increment lands on the next option.
        const char* value = argv[++i];
        bool ok = true;
        if (arg == "--host") host = value;
        else if (arg == "--port") ok = rooms::ParseNumber(value, 0, 65535, port);
        else if (arg == "--data-dir") dataDir = value;
        else if (arg == "--documents") documents = value;
        else if (arg == "--public-base") publicBase = value;
        else if (arg == "--threads") ok = rooms::ParseNumber(value, 1, 4096, threads);
        else if (arg == "--rate-limit") ok = rooms::ParseNumber(value, 0, 1000000, rateLimit);
        else if (arg == "--test-clock") testClock = value;
        else {
            std::fprintf(stderr, "ludo-game-server: unknown option %s\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "ludo-game-server: bad value for %s: %s\n", arg.c_str(), value);
            return 2;
        }
    }
    // Checked after the loop because --host may come later on the command line than --test-clock.
    if (!testClock.empty() && !IsLoopback(host)) {
        std::fprintf(stderr, "ludo-game-server: --test-clock only with a loopback --host\n");
        return 2;
    }

    // New threads inherit the signal mask, so this comes before any thread is started here;
    // sigwait below needs the signals blocked, or they could act on the process before it takes
    // them.
    const sigset_t stopSignals = rooms::BlockStopSignals();

    try {
        // Makes missing parents too, so this one call creates the data directory along with its
        // pictures.
        std::filesystem::create_directories(dataDir + "/pictures");
        ::chmod(dataDir.c_str(), 0700);
        // The HTTP server and the game server both work from this clock, so a test clock moves
        // time for both. It is declared before them and so destroyed after them.
        std::unique_ptr<game::Clock> clock;
        if (testClock.empty()) clock = std::make_unique<game::SystemClock>();
        else clock = std::make_unique<game::FileClock>(testClock);

        game::SqliteStorage storage(dataDir + "/game.sqlite3");
        game::HttpServer http(host, static_cast<int>(port), static_cast<int>(threads), static_cast<double>(rateLimit),
                              *clock);
        // The HTTP server is built first because the default address needs its real port: with
        // --port 0 the `port` variable is still 0, while http.port() gives the one taken.
        if (publicBase.empty()) publicBase = "http://" + host + ":" + std::to_string(http.port()) + "/";
        const game::DocumentFolder folder(documents, publicBase);
        const game::PictureStore pictures(dataDir + "/pictures");
        game::GameServer server(storage, *clock, pictures, folder);

        std::printf("ludo-game-server listening on %s:%d\n", host.c_str(), http.port());
        // Output to a pipe or file is buffered; the flush lets a program that started the server
        // read the port at once.
        std::fflush(stdout);
        engine::LogInfo("game: ", folder.size(), " documents from ", documents, "; data in ", dataDir,
                        testClock.empty() ? "" : "; test clock ", testClock);
        // Waits for the signal in an ordinary thread, where logging and Stop can be called; a
        // signal handler may use only async-signal-safe functions.
        std::thread stopper([&] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            engine::LogInfo("game: stopping on signal ", sig);
            http.Stop();
        });
        stopper.detach();
        http.Run([&server](const game::Request& request) { return server.Handle(request); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ludo-game-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
