#pragma once
// A TCP connection that carries frames: it reads frame after frame and hands
// each decoded message (or the reason it could not be decoded) to its owner,
// and writes outgoing frames. Send, SendFrame and Close are safe from any
// thread; the handlers run on the I/O threads, one at a time.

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
        std::function<void(const std::string&)> onBadFrame;  // later input is dropped; the owner closes
        std::function<void()> onClosed;                      // once, when the connection ended
    };
    // A peer that does not read what it is sent is closed past this much.
    static constexpr std::size_t kMaxQueued = 8 * 1024 * 1024;

    explicit FramedSocket(asio::ip::tcp::socket socket);

    void Start(Handlers handlers);
    void Send(const Message& m);
    // A frame encoded already (WireCodec), as when one message goes to many.
    void SendFrame(const std::vector<std::uint8_t>& frame);
    // Sends `last` (when given) and whatever is queued, then closes.
    void Close(const Message* last = nullptr);
    const std::string& remote() const { return remote_; }

private:
    // The read chain: one read in flight at a time, so in_ and handlers_ need
    // no lock. It ends when the socket fails or is shut down, and only it
    // closes the socket.
    void Read();
    // Hands over every whole frame in the buffer; false after a bad one.
    bool TakeFrames();
    void Ended();
    // The rest hold mutex_. Push hands the kernel what it takes now and waits
    // for room for the rest; a frame goes out in the call that queued it
    // unless the peer is slow to read.
    void Push();
    void Stop();

    asio::ip::tcp::socket socket_;
    std::string remote_;
    Handlers handlers_;
    // Arrived bytes, frames and partial frames: one read takes whatever is there.
    std::vector<std::uint8_t> in_ = std::vector<std::uint8_t>(2048);
    std::size_t inUsed_ = 0;
    bool dropping_ = false;  // after a bad frame
    Message incoming_;       // reused, so decoding keeps its field storage

    std::mutex mutex_;  // the fields below, and every operation started on socket_
    std::vector<std::uint8_t> queued_;
    bool waiting_ = false;  // for room in the kernel's buffer
    bool closing_ = false;
    bool stopped_ = false;
    bool ended_ = false;
};

}  // namespace rooms
