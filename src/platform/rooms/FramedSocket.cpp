#include "rooms/FramedSocket.h"

#include <sys/socket.h>

#include <cerrno>

#include "rooms/WireCodec.h"

namespace rooms {

FramedSocket::FramedSocket(asio::ip::tcp::socket socket) : socket_(std::move(socket)) {
    asio::error_code ec;
    auto ep = socket_.remote_endpoint(ec);
    remote_ = ec ? std::string("?") : ep.address().to_string() + ":" + std::to_string(ep.port());
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
}

void FramedSocket::Start(Handlers handlers) {
    handlers_ = std::move(handlers);
    Read();
}

void FramedSocket::Read() {
    if (in_.size() - inUsed_ < 512) in_.resize(in_.size() * 2);
    std::lock_guard lock(mutex_);
    if (ended_) return;
    socket_.async_read_some(asio::buffer(in_.data() + inUsed_, in_.size() - inUsed_),
                            [self = shared_from_this()](std::error_code ec, std::size_t n) {
                                if (ec) return self->Ended();
                                self->inUsed_ += n;
                                if (!self->TakeFrames()) {
                                    self->dropping_ = true;
                                    self->inUsed_ = 0;
                                }
                                self->Read();
                            });
}

bool FramedSocket::TakeFrames() {
    if (dropping_) return false;
    std::size_t pos = 0;
    bool ok = true;
    while (inUsed_ - pos >= WireCodec::kHeader) {
        std::uint32_t length = WireCodec::BodyLength(in_.data() + pos);
        if (length == 0 || length > kMaxFrame) {
            if (handlers_.onBadFrame)
                handlers_.onBadFrame(length == 0 ? "empty frame"
                                                 : "frame of " + std::to_string(length) + " bytes over the size limit");
            ok = false;
            break;
        }
        std::size_t whole = WireCodec::kHeader + length;
        if (inUsed_ - pos < whole) {
            if (in_.size() < whole) in_.resize(whole);
            break;
        }
        std::string why;
        if (!WireCodec::DecodeBody(in_.data() + pos + WireCodec::kHeader, length, incoming_, why)) {
            if (handlers_.onBadFrame) handlers_.onBadFrame(why);
            ok = false;
            break;
        }
        pos += whole;
        if (handlers_.onMessage) handlers_.onMessage(incoming_);
    }
    std::copy(in_.begin() + static_cast<long>(pos), in_.begin() + static_cast<long>(inUsed_), in_.begin());
    inUsed_ -= pos;
    return ok;
}

void FramedSocket::Ended() {
    {
        std::lock_guard lock(mutex_);
        if (ended_) return;
        ended_ = closing_ = true;
        queued_.clear();
        asio::error_code ec;
        socket_.close(ec);
    }
    auto onClosed = std::move(handlers_.onClosed);
    handlers_ = {};  // breaks the owner's reference cycle
    if (onClosed) onClosed();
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
    closing_ = true;
    Push();
}

void FramedSocket::Push() {
    if (waiting_ || ended_) return;
    if (!queued_.empty()) {
        ssize_t n = ::send(socket_.native_handle(), queued_.data(), queued_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            queued_.erase(queued_.begin(), queued_.begin() + n);
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            queued_.clear();
            closing_ = true;
        }
    }
    if (queued_.empty()) {
        if (closing_) Stop();
        return;
    }
    if (queued_.size() > kMaxQueued) {
        // The peer stopped reading; drop it rather than grow without bound.
        queued_.clear();
        closing_ = true;
        return Stop();
    }
    waiting_ = true;
    socket_.async_wait(asio::ip::tcp::socket::wait_write, [self = shared_from_this()](std::error_code ec) {
        std::lock_guard lock(self->mutex_);
        self->waiting_ = false;
        if (ec) {
            self->queued_.clear();
            self->closing_ = true;
            return self->Stop();
        }
        self->Push();
    });
}

void FramedSocket::Stop() {
    // The read in flight then ends, and with it the connection.
    if (stopped_ || ended_) return;
    stopped_ = true;
    asio::error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
}

}  // namespace rooms
