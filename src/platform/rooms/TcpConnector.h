#pragma once
// Client connections over TCP. The connector runs one I/O thread for all its
// links; arrived messages wait in each link's queue for the main thread.

#include <asio.hpp>
#include <memory>
#include <string>
#include <thread>

#include "rooms/Connector.h"

namespace rooms {

class TcpConnector : public Connector {
public:
    TcpConnector();
    ~TcpConnector() override;
    // `address` is "host:port".
    std::unique_ptr<ClientLink> Open(const std::string& address) override;

private:
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::thread thread_;
};

}  // namespace rooms
