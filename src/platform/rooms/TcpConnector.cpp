/*
 * Runs one I/O context on a thread of its own and opens links whose network work happens there.
 */
#include "rooms/TcpConnector.h"

#include "rooms/TcpLink.h"

namespace rooms {

// The work guard keeps run() from returning while no link has anything pending.
TcpConnector::TcpConnector() : work_(asio::make_work_guard(io_)), thread_([this] { io_.run(); }) {}

TcpConnector::~TcpConnector() {
    work_.reset();
    io_.stop();
    thread_.join();
}

std::unique_ptr<ClientLink> TcpConnector::Open(const std::string& address) {
    // Splitting at the last colon turns "::1:80" into host "::1" and port "80".
    auto colon = address.rfind(':');
    std::string host = colon == std::string::npos ? address : address.substr(0, colon);
    std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
    return std::make_unique<TcpLink>(io_, host, port);
}

}  // namespace rooms
