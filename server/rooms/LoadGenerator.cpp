/*
 * Simulates players on worker threads and measures how long the server takes to relay their moves.
 * RampTo hands player indexes to the workers; on a worker's I/O loop a connected player sends
 * Hello, joins a room on Welcome and counts as ready on Joined. From then on a timer sweep sends
 * its moves and pings, and received events add latencies to the worker's histogram while one
 * exists. Players, timer and histogram belong to the worker's thread, so other threads reach them
 * by posting; the ready and error counts are atomics read directly.
 */
#include "LoadGenerator.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <chrono>
#include <future>
#include <random>
#include <thread>

#include "rooms/FramedSocket.h"
#include "rooms/RoomOptions.h"

namespace rooms {
namespace {

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Latency counts in 10 us buckets up to 1 s.
class Histogram {
public:
    void Add(std::int64_t ns) {
        std::int64_t bucket = std::clamp<std::int64_t>(ns / 10000, 0, kBuckets - 1);
        ++counts_[static_cast<std::size_t>(bucket)];
        ++total_;
        max_ = std::max(max_, ns);
    }
    void Merge(const Histogram& o) {
        for (std::size_t i = 0; i < counts_.size(); ++i) counts_[i] += o.counts_[i];
        total_ += o.total_;
        max_ = std::max(max_, o.max_);
    }
    double PercentileMs(double p) const {
        if (total_ == 0) return 0;
        auto want = static_cast<std::uint64_t>(p * static_cast<double>(total_));
        std::uint64_t seen = 0;
        for (std::size_t i = 0; i < counts_.size(); ++i) {
            seen += counts_[i];
            // The upper edge of the bucket is reported: a sample of 25,000 ns sits in bucket 2 and
            // reads as 0.03 ms. With 100 samples and p = 0.5, want is 50 and the 51st smallest
            // sample decides.
            if (seen > want) return static_cast<double>(i + 1) * 0.01;
        }
        return MaxMs();
    }
    double MaxMs() const { return static_cast<double>(max_) / 1e6; }
    std::uint64_t total() const { return total_; }

private:
    static constexpr std::int64_t kBuckets = 100000;
    std::array<std::uint64_t, kBuckets> counts_{};
    std::uint64_t total_ = 0;
    std::int64_t max_ = 0;
};

}  // namespace

class LoadGenerator::Worker {
public:
    Worker(const Options& options, int core, unsigned seed)
        : options_(options), work_(asio::make_work_guard(io_)), sweep_(io_), random_(seed) {
        thread_ = std::thread([this, core] {
            if (core >= 0) {
                cpu_set_t set;
                CPU_ZERO(&set);
                CPU_SET(core, &set);
                pthread_setaffinity_np(pthread_self(), sizeof set, &set);
            }
            // The work guard keeps both run() and poll() from stopping the loop for lack of work,
            // so either form goes on until the destructor calls stop().
            if (options_.pollMicros <= 0) {
                io_.run();
                return;
            }
            while (!io_.stopped()) {
                io_.poll();
                std::this_thread::sleep_for(std::chrono::microseconds(options_.pollMicros));
            }
        });
        asio::post(io_, [this] { Sweep(); });
    }
    ~Worker() {
        // Sockets are closed on the thread that uses them, and the loop stops only after that; the
        // join then ensures that no handler is running when the members are destroyed.
        asio::post(io_, [this] {
            for (auto& p : players_)
                if (p->socket) p->socket->Close();
            io_.stop();
        });
        thread_.join();
    }

    void AddPlayer(std::size_t index) {
        asio::post(io_, [this, index] { Connect(index); });
    }
    std::size_t ready() const { return ready_.load(); }

    // Runs `fn` on the worker's thread and waits for it.
    template <class Fn>
    auto OnThread(Fn fn) {
        // The lambda may capture locals by reference because the caller blocks until the result is
        // set. Calling this from the worker's own thread would wait forever, and `fn` must return
        // a value, which is why StartMeasuring returns 0.
        std::promise<decltype(fn())> done;
        asio::post(io_, [&] { done.set_value(fn()); });
        return done.get_future().get();
    }
    void StartMeasuring() {
        OnThread([this] {
            histogram_ = std::make_unique<Histogram>();
            return 0;
        });
    }
    std::unique_ptr<Histogram> StopMeasuring() {
        return OnThread([this] { return std::move(histogram_); });
    }
    std::uint64_t errors() const { return errors_.load(); }

private:
    struct Player {
        std::size_t index = 0;
        std::shared_ptr<FramedSocket> socket;
        bool inRoom = false;
        std::int64_t nextMove = 0, lastSent = 0;
        std::int32_t turn = 0;
    };

    void Connect(std::size_t index) {
        auto player = std::make_shared<Player>();
        player->index = index;
        // Listed before the connection is made; Sweep passes over it until inRoom is set. After a
        // failed connect the player stays in the list and is not retried.
        players_.push_back(player);
        auto socket = std::make_shared<asio::ip::tcp::socket>(io_);
        asio::ip::tcp::endpoint to(asio::ip::make_address(options_.host), options_.port);
        socket->async_connect(to, [this, player, socket](std::error_code ec) {
            if (ec) {
                ++errors_;
                return;
            }
            player->socket = std::make_shared<FramedSocket>(std::move(*socket));
            FramedSocket::Handlers h;
            // The player owns the socket that is given these handlers, so a shared pointer in them
            // would form a cycle.
            std::weak_ptr<Player> weak = player;
            h.onMessage = [this, weak](const Message& m) {
                if (auto p = weak.lock()) OnMessage(*p, m);
            };
            h.onBadFrame = [this](const std::string&) { ++errors_; };
            h.onClosed = [this, weak](const std::string&) {
                auto p = weak.lock();
                // Only a player that reached its room was counted, so a connection lost earlier
                // must not lower ready_.
                if (p && p->inRoom) --ready_;
                if (p) p->inRoom = false;
                ++errors_;
            };
            player->socket->Start(std::move(h));
            std::string id = "load-" + std::to_string(player->index);
            Send(*player, msg::Hello(1, "ludo-load", "v1", id, id, {}));
        });
    }

    void Send(Player& p, const Message& m) {
        p.socket->Send(m);
        p.lastSent = NowNs();
    }

    void OnMessage(Player& p, const Message& m) {
        switch (m.type) {
            case MsgType::Welcome: {
                RoomOptions o;
                o.settings.maxPlayers = 4;
                // Players 0 to 3 name load-room-0 and 4 to 7 load-room-1; whichever comes first
                // creates it.
                Send(p, msg::JoinOrCreate(2, "load-room-" + std::to_string(p.index / 4), o.ToValue()));
                return;
            }
            case MsgType::Joined: {
                p.inRoom = true;
                ++ready_;
                std::uniform_int_distribution<std::int64_t> phase(0, options_.moveIntervalMs * 1000000);
                p.nextMove = NowNs() + phase(random_);
                return;
            }
            case MsgType::Event: {
                // Moves cached by the room are replayed to a joining player with old stamps;
                // without a histogram, as during a ramp before Measure, they are ignored.
                if (!histogram_) return;
                const Value& t = m.at(field::eventContent).asMap().count("t")
                                     ? m.at(field::eventContent).asMap().at("t")
                                     : Value();
                if (t.isInteger()) histogram_->Add(NowNs() - t.asInt());
                return;
            }
            case MsgType::OpResult:
                if (m.i32(field::resultCode) != 0) ++errors_;
                return;
            case MsgType::Disconnect: ++errors_; return;
            default: return;
        }
    }

    void Sweep() {
        std::int64_t now = NowNs();
        // Half to one and a half times the mean, in nanoseconds: 1 s to 3 s for the default 2000
        // ms.
        std::uniform_int_distribution<std::int64_t> interval(options_.moveIntervalMs * 500000,
                                                             options_.moveIntervalMs * 1500000);
        for (auto& p : players_) {
            if (!p->inRoom) continue;
            if (now >= p->nextMove) {
                // Stamped afresh, not with `now`, so the time spent on earlier players in this
                // sweep does not count as latency.
                Value move = ValueMap{{"turn", p->turn++}, {"move", "D6"}, {"t", NowNs()}};
                Send(*p, msg::RaiseEvent(3, 1, move, Receivers::Others, {}, CachePolicy::AddToRoomCache));
                // Counted from now, so a delayed sweep does not cause a run of catch-up moves.
                p->nextMove = now + interval(random_);
            } else if (now - p->lastSent >= options_.keepAliveMs * 1000000) {
                Send(*p, msg::Ping(now / 1000000));
            }
        }
        sweep_.expires_after(std::chrono::milliseconds(5));
        sweep_.async_wait([this](std::error_code ec) {
            if (!ec) Sweep();
        });
    }

    const Options& options_;
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::steady_timer sweep_;
    std::mt19937_64 random_;
    std::vector<std::shared_ptr<Player>> players_;
    std::unique_ptr<Histogram> histogram_;
    std::atomic<std::size_t> ready_{0};
    std::atomic<std::uint64_t> errors_{0};
    std::thread thread_;
};

LoadGenerator::LoadGenerator(Options options) : options_(std::move(options)) {
    for (unsigned i = 0; i < options_.threads; ++i) {
        // With cores {2, 3} and four threads, the workers get 2, 3, 2, 3. The fixed seeds give
        // each worker its own repeatable sequence.
        int core = options_.cores.empty() ? -1 : options_.cores[i % options_.cores.size()];
        workers_.push_back(std::make_unique<Worker>(options_, core, 1234 + i));
    }
}

LoadGenerator::~LoadGenerator() = default;

std::size_t LoadGenerator::RampTo(std::size_t total, std::int64_t timeoutMs) {
    auto start = std::chrono::steady_clock::now();
    auto Ready = [&] {
        std::size_t n = 0;
        for (auto& w : workers_) n += w->ready();
        return n;
    };
    // A room's four players go to one worker, in steps of connectsPerSecond.
    const std::size_t batch = std::max(4, options_.connectsPerSecond / 10) / 4 * 4;
    // `total` includes players added by earlier calls, so a second call continues the numbering
    // and fills up a partly filled room. The batch is a multiple of four: 4000 connects a second
    // give 400 every 100 ms, and 50 give 4.
    while (added_ < total) {
        std::size_t until = std::min(total, added_ + batch);
        for (; added_ < until; ++added_) workers_[(added_ / 4) % workers_.size()]->AddPlayer(added_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The time-out runs from the start of the call but is tested only here, after all players have
    // been handed out.
    while (Ready() < total &&
           std::chrono::steady_clock::now() - start < std::chrono::milliseconds(timeoutMs))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Ready();
}

LoadReport LoadGenerator::Measure(double seconds) {
    std::uint64_t errorsBefore = 0;
    // Error counts run from the worker's start, so this sum is subtracted below to leave those of
    // this measurement.
    for (auto& w : workers_) errorsBefore += w->errors();
    for (auto& w : workers_) w->StartMeasuring();
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    Histogram all;
    for (auto& w : workers_) all.Merge(*w->StopMeasuring());
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    LoadReport r;
    for (auto& w : workers_) {
        r.players += w->ready();
        r.errors += w->errors();
    }
    r.errors -= errorsBefore;
    r.relaysPerSecond = static_cast<double>(all.total()) / elapsed;
    r.p50Ms = all.PercentileMs(0.50);
    r.p99Ms = all.PercentileMs(0.99);
    r.maxMs = all.MaxMs();
    return r;
}

}  // namespace rooms
