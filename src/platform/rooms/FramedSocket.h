#pragma once
// A TCP connection that carries frames: it reads frame after frame and hands
// each decoded message (or the reason it could not be decoded) to its owner,
// and queues outgoing frames, written in batches. All socket work runs on the
// connection's strand; Send and Close are safe from any thread.

#include <asio.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rooms/Protocol.h"

namespace rooms {

class FramedSocket : public std::enable_shared_from_this<FramedSocket> {
public:
    struct Handlers {
        std::function<void(const Message&)> onMessage;
        std::function<void(const std::string&)> onBadFrame;  // reading stops; the owner closes
        std::function<void()> onClosed;                      // once, when the connection ended
    };
    // A peer that does not read what it is sent is closed past this much.
    static constexpr std::size_t kMaxQueued = 8 * 1024 * 1024;

    explicit FramedSocket(asio::ip::tcp::socket socket);

    void Start(Handlers handlers);
    void Send(const Message& m);
    // Sends `last` (when given) and whatever is queued, then closes.
    void Close(const Message* last = nullptr);
    const std::string& remote() const { return remote_; }

private:
    void Read();
    // Hands over every whole frame in the buffer; false after a bad one.
    bool TakeFrames();
    void Write();
    void Shutdown();
    void Ended();

    asio::ip::tcp::socket socket_;
    asio::strand<asio::any_io_executor> strand_;
    std::string remote_;
    Handlers handlers_;
    // Arrived bytes, frames and partial frames: one read takes whatever is there.
    std::vector<std::uint8_t> in_ = std::vector<std::uint8_t>(2048);
    std::size_t inUsed_ = 0;

    std::mutex mutex_;  // the fields below
    std::vector<std::uint8_t> queued_, writing_;
    bool writeScheduled_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

}  // namespace rooms
