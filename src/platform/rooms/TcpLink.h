#pragma once
// One client connection over TCP (made by TcpConnector).

#include <asio.hpp>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "rooms/ClientLink.h"
#include "rooms/FramedSocket.h"

namespace rooms {

class TcpLink : public ClientLink {
public:
    TcpLink(asio::io_context& io, const std::string& host, const std::string& port);
    ~TcpLink() override;

    Status status() const override;
    void Send(const Message& m) override;
    bool Receive(Message& out) override;
    void Close() override;

private:
    // Shared with the I/O thread's handlers, which may outlive the link.
    struct State {
        std::mutex mutex;
        std::deque<Message> inbox;
        Status status = Status::Connecting;
        std::shared_ptr<FramedSocket> socket;
        bool closeRequested = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace rooms
