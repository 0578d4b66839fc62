#pragma once
// Serves a RoomService over TCP: accepts connections, runs the I/O on a pool
// of threads and ticks the service's timers.

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "RoomService.h"

namespace rooms {

class TcpServer {
public:
    // Port 0 takes a free port; port() tells which.
    TcpServer(RoomService& service, const std::string& host, std::uint16_t port);
    ~TcpServer();

    std::uint16_t port() const { return port_; }
    // Runs on `threads` threads until Stop(), or until a Drain ends.
    void Run(unsigned threads);
    void Stop();
    // Stops accepting, closes every connection with
    // Disconnect{DisconnectByServerLogic}, then stops once every connection
    // has gone or the close time-out has passed. Safe from any thread.
    void Drain();
    std::size_t OpenConnections() const { return open_; }

private:
    void Accept();
    void ScheduleTick();
    void WaitForClosed();

    RoomService& service_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer tick_;
    asio::steady_timer retry_;  // the next accept after a failed one
    asio::steady_timer drain_;  // the next look at the connections still closing
    std::uint16_t port_ = 0;
    std::atomic<std::size_t> open_ = 0;
    std::chrono::steady_clock::time_point drainUntil_;
};

}  // namespace rooms
