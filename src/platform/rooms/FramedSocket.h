#pragma once
// A TCP connection that carries frames: it reads frame after frame and hands
// each decoded message (or the reason it could not be decoded) to its owner,
// and writes outgoing frames. A peer that stops reading is dropped once its
// queue passes a limit, and a close waits a bounded time for the peer to take
// what is queued. Send, SendFrame and Close are safe from any thread; the
// handlers run on the I/O threads, one at a time.

#include <asio.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rooms/FrameSplitter.h"
#include "rooms/Protocol.h"

namespace rooms {

class FramedSocket : public std::enable_shared_from_this<FramedSocket> {
public:
    struct Handlers {
        std::function<void(const Message&)> onMessage;
        std::function<void(const std::string&)> onBadFrame;  // later input is dropped; the owner closes
        std::function<void(const std::string& why)> onClosed;  // once, when the connection ended
    };
    struct Limits {
        std::size_t maxQueued = 8 * 1024 * 1024;  // a peer that does not read is closed past this
        std::int64_t closeTimeoutMs = 5000;       // a close drops what the peer has not taken by then
    };

    explicit FramedSocket(asio::ip::tcp::socket socket);
    FramedSocket(asio::ip::tcp::socket socket, Limits limits);

    void Start(Handlers handlers);
    void Send(const Message& m);
    // A frame encoded already (WireCodec), as when one message goes to many.
    void SendFrame(const std::vector<std::uint8_t>& frame);
    // Sends `last` (when given) and whatever is queued, then closes.
    void Close(const Message* last = nullptr);
    // Bytes waiting for the peer to take them.
    std::size_t Queued();
    const std::string& remote() const { return remote_; }

private:
    // The read chain: one read in flight at a time, so splitter_ and
    // handlers_ need no lock. It ends when the socket fails or is shut down,
    // and only it closes the socket.
    void Read();
    void Ended(const std::string& why);
    // The rest hold mutex_. Push hands the kernel what it takes now and waits
    // for room for the rest; a frame goes out in the call that queued it
    // unless the peer is slow to read.
    void Push();
    void Stop(std::string why);

    asio::ip::tcp::socket socket_;
    std::string remote_;
    const Limits limits_;
    Handlers handlers_;
    FrameSplitter splitter_;

    std::mutex mutex_;  // the fields below, and every operation started on socket_ and closeTimer_
    asio::steady_timer closeTimer_;
    std::vector<std::uint8_t> queued_;
    std::string stopReason_;
    bool waiting_ = false;  // for room in the kernel's buffer
    bool closing_ = false;
    bool stopped_ = false;
    bool ended_ = false;
};

}  // namespace rooms
