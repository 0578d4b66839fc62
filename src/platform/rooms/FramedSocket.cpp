/*
 * Carries messages over one TCP socket. A chain of reads fills the splitter and passes decoded
 * messages to the handlers, while senders append frames to queued_ and Push() writes what the
 * kernel takes, waiting for room to send the rest. Stop() only shuts the socket down; the read
 * that then fails reaches Ended(), which closes it and reports the end once. The mutex guards the
 * queue, the flags and the socket calls made after Start().
 */
#include "rooms/FramedSocket.h"

#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "rooms/WireCodec.h"

namespace rooms {
namespace {
// 2097152 gives "2 MiB", 1500 gives "1500 bytes".
std::string Bytes(std::size_t n) {
    constexpr std::size_t kMiB = 1024 * 1024;
    return n % kMiB == 0 ? std::to_string(n / kMiB) + " MiB" : std::to_string(n) + " bytes";
}
}  // namespace

FramedSocket::FramedSocket(asio::ip::tcp::socket socket) : FramedSocket(std::move(socket), Limits{}) {}

FramedSocket::FramedSocket(asio::ip::tcp::socket socket, Limits limits)
    : socket_(std::move(socket)), limits_(limits), closeTimer_(socket_.get_executor()) {
    // A peer that has already gone yields "?" here instead of an exception.
    asio::error_code ec;
    auto ep = socket_.remote_endpoint(ec);
    remote_ = ec ? std::string("?") : ep.address().to_string() + ":" + std::to_string(ep.port());
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
}

// Reading can't begin in the constructor: shared_from_this() needs an owning shared_ptr first.
void FramedSocket::Start(Handlers handlers) {
    handlers_ = std::move(handlers);
    Read();
}

void FramedSocket::Read() {
    std::span<std::uint8_t> space = splitter_.Space();
    std::lock_guard lock(mutex_);
    if (ended_) return;
    socket_.async_read_some(asio::buffer(space.data(), space.size()),
                            [self = shared_from_this()](std::error_code ec, std::size_t n) {
                                if (ec) return self->Ended(ec == asio::error::eof ? "closed by the peer" : ec.message());
                                self->splitter_.Filled(n);
                                std::string why;
                                bool ok = self->splitter_.Take(
                                    [&](const Message& m) {
                                        if (self->handlers_.onMessage) self->handlers_.onMessage(m);
                                    },
                                    why);
                                // A broken splitter fails each later Take with an empty reason, so
                                // a bad frame is reported once. Reading goes on so that the end of
                                // the connection is still noticed.
                                if (!ok && !why.empty() && self->handlers_.onBadFrame) self->handlers_.onBadFrame(why);
                                self->Read();
                            });
}

void FramedSocket::Ended(const std::string& why) {
    std::string reason;
    {
        std::lock_guard lock(mutex_);
        if (ended_) return;
        ended_ = closing_ = true;
        queued_.clear();
        closeTimer_.cancel();
        asio::error_code ec;
        socket_.close(ec);
        // After Stop() the read reports just the effect of the shutdown, so the stored reason
        // wins.
        reason = stopReason_.empty() ? why : stopReason_;
    }
    // Runs outside the lock, so the callback may call back into this socket; moved out first to
    // survive the reset of handlers_.
    auto onClosed = std::move(handlers_.onClosed);
    handlers_ = {};  // breaks the owner's reference cycle
    if (onClosed) onClosed(reason);
}

void FramedSocket::Send(const Message& m) {
    std::lock_guard lock(mutex_);
    if (closing_) return;
    WireCodec::AppendFrame(m, queued_);
    Push();
}

void FramedSocket::SendFrame(const std::vector<std::uint8_t>& frame) {
    std::lock_guard lock(mutex_);
    if (closing_) return;
    queued_.insert(queued_.end(), frame.begin(), frame.end());
    Push();
}

void FramedSocket::Close(const Message* last) {
    std::lock_guard lock(mutex_);
    if (closing_) return;
    if (last) WireCodec::AppendFrame(*last, queued_);
    // Set before Push(), so a queue that drains at once also stops the socket.
    closing_ = true;
    Push();
    if (stopped_ || ended_) return;
    closeTimer_.expires_after(std::chrono::milliseconds(limits_.closeTimeoutMs));
    closeTimer_.async_wait([self = shared_from_this()](std::error_code ec) {
        // Cancelled by Stop() or Ended(): the close finished in time.
        if (ec) return;
        std::lock_guard lock(self->mutex_);
        self->queued_.clear();
        self->Stop("the peer did not take its bytes within " + std::to_string(self->limits_.closeTimeoutMs) +
                   " ms of the close");
    });
}

std::size_t FramedSocket::Queued() {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

// Callers hold mutex_. While a wait is pending, new bytes just join the queue, which keeps their
// order. If 100 bytes are queued and the kernel takes 60, the other 40 wait until the socket is
// writable.
void FramedSocket::Push() {
    if (waiting_ || ended_) return;
    if (!queued_.empty()) {
        // Never blocks while the lock is held, and a closed peer gives an error code instead of
        // SIGPIPE.
        ssize_t n = ::send(socket_.native_handle(), queued_.data(), queued_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            queued_.erase(queued_.begin(), queued_.begin() + n);
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            queued_.clear();
            closing_ = true;
            return Stop(std::string("write failed: ") + std::strerror(errno));
        }
    }
    if (queued_.empty()) {
        if (closing_) Stop("closed");
        return;
    }
    if (queued_.size() > limits_.maxQueued) {
        // The peer stopped reading; drop it rather than grow without bound.
        queued_.clear();
        closing_ = true;
        return Stop("send queue over " + Bytes(limits_.maxQueued));
    }
    waiting_ = true;
    socket_.async_wait(asio::ip::tcp::socket::wait_write, [self = shared_from_this()](std::error_code ec) {
        std::lock_guard lock(self->mutex_);
        self->waiting_ = false;
        if (ec) {
            self->queued_.clear();
            self->closing_ = true;
            return self->Stop("write failed: " + ec.message());
        }
        self->Push();
    });
}

// Needs mutex_ held; the first reason is kept and later calls do nothing.
void FramedSocket::Stop(std::string why) {
    // The read in flight then ends, and with it the connection.
    if (stopped_ || ended_) return;
    stopped_ = true;
    stopReason_ = std::move(why);
    closeTimer_.cancel();
    asio::error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
}

}  // namespace rooms
