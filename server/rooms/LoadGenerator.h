#pragma once
// Load for the rooms server: players in rooms of four on TCP, each sending a
// move of about 40 bytes every 2 s on average (random phase), relayed by the
// server to the other three; every receiver measures the latency from the
// send time stamped in the move. Keep-alives as in play. The players are
// spread over worker threads (pinned to the given cores), each with its own
// I/O loop, so the generator is not what limits the server.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rooms {

struct LoadReport {
    std::size_t players = 0;       // in their rooms
    double relaysPerSecond = 0;    // moves received, all players together
    double p50Ms = 0, p99Ms = 0, maxMs = 0;
    std::uint64_t errors = 0;      // failed connects, refusals, lost connections
};

class LoadGenerator {
public:
    struct Options {
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;
        unsigned threads = 4;
        std::vector<int> cores;            // pin worker i to cores[i % size]; empty: no pinning
        std::int64_t moveIntervalMs = 2000;  // mean
        std::int64_t keepAliveMs = 1000;
        int connectsPerSecond = 4000;
        // 0: workers sleep until data arrives, and on loopback each wake-up is
        // paid by the sending server's core. > 0: they look this often instead,
        // as remote clients would cost the server nothing to wake (the wait
        // counts in the measured latency).
        std::int64_t pollMicros = 0;
    };

    explicit LoadGenerator(Options options);
    ~LoadGenerator();

    // Adds players until `total` are connected and in rooms (or `timeoutMs` passes).
    std::size_t RampTo(std::size_t total, std::int64_t timeoutMs = 60000);
    // Measures for `seconds` and reports.
    LoadReport Measure(double seconds);

private:
    class Worker;
    Options options_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::size_t added_ = 0;
};

}  // namespace rooms
