#include "rooms/FramedSocket.h"

#include <sys/socket.h>

#include <cerrno>

#include "rooms/WireCodec.h"

namespace rooms {

FramedSocket::FramedSocket(asio::ip::tcp::socket socket)
    : socket_(std::move(socket)), strand_(asio::make_strand(socket_.get_executor())) {
    asio::error_code ec;
    auto ep = socket_.remote_endpoint(ec);
    remote_ = ec ? std::string("?") : ep.address().to_string() + ":" + std::to_string(ep.port());
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
}

void FramedSocket::Start(Handlers handlers) {
    handlers_ = std::move(handlers);
    asio::post(strand_, [self = shared_from_this()] { self->Read(); });
}

void FramedSocket::Read() {
    if (in_.size() - inUsed_ < 512) in_.resize(in_.size() * 2);
    socket_.async_read_some(asio::buffer(in_.data() + inUsed_, in_.size() - inUsed_),
                            asio::bind_executor(strand_, [self = shared_from_this()](std::error_code ec, std::size_t n) {
                                if (ec) return self->Ended();
                                self->inUsed_ += n;
                                if (self->TakeFrames()) self->Read();
                            }));
}

bool FramedSocket::TakeFrames() {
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
        Message m;
        std::string why;
        if (!WireCodec::DecodeBody(in_.data() + pos + WireCodec::kHeader, length, m, why)) {
            if (handlers_.onBadFrame) handlers_.onBadFrame(why);
            ok = false;
            break;
        }
        pos += whole;
        if (handlers_.onMessage) handlers_.onMessage(m);
    }
    std::copy(in_.begin() + static_cast<long>(pos), in_.begin() + static_cast<long>(inUsed_), in_.begin());
    inUsed_ -= pos;
    return ok;
}

void FramedSocket::Send(const Message& m) {
    std::lock_guard lock(mutex_);
    if (closing_ || ended_) return;
    WireCodec::AppendFrame(m, queued_);
    if (!writeScheduled_) {
        // Nothing in flight: hand the bytes to the kernel at once, which saves
        // the trip through the strand for the common small message. The socket
        // is closed only under this mutex, so the descriptor is still ours.
        ssize_t n = ::send(socket_.native_handle(), queued_.data(), queued_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n == static_cast<ssize_t>(queued_.size())) {
            queued_.clear();
            return;
        }
        if (n > 0) {
            queued_.erase(queued_.begin(), queued_.begin() + n);
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            queued_.clear();
            closing_ = true;
            asio::post(strand_, [self = shared_from_this()] { self->Shutdown(); });
            return;
        }
        writeScheduled_ = true;
        asio::post(strand_, [self = shared_from_this()] { self->Write(); });
        return;
    }
    if (queued_.size() > kMaxQueued) {
        // The peer stopped reading; drop it rather than grow without bound.
        queued_.clear();
        closing_ = true;
        asio::post(strand_, [self = shared_from_this()] { self->Shutdown(); });
    }
}

void FramedSocket::Close(const Message* last) {
    std::lock_guard lock(mutex_);
    if (closing_ || ended_) return;
    if (last) WireCodec::AppendFrame(*last, queued_);
    closing_ = true;
    if (!writeScheduled_) {
        writeScheduled_ = true;
        asio::post(strand_, [self = shared_from_this()] { self->Write(); });
    }
}

void FramedSocket::Write() {
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty()) {
            writeScheduled_ = false;
            if (closing_) asio::post(strand_, [self = shared_from_this()] { self->Shutdown(); });
            return;
        }
        writing_.swap(queued_);
        queued_.clear();
    }
    asio::async_write(socket_, asio::buffer(writing_),
                      asio::bind_executor(strand_, [self = shared_from_this()](std::error_code ec, std::size_t) {
                          self->writing_.clear();
                          if (ec) return self->Shutdown();
                          self->Write();
                      }));
}

void FramedSocket::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        asio::error_code ec;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    }
    Ended();
}

void FramedSocket::Ended() {
    {
        std::lock_guard lock(mutex_);
        if (ended_) return;
        ended_ = true;
        closing_ = true;
        asio::error_code ec;
        socket_.close(ec);
    }
    auto onClosed = std::move(handlers_.onClosed);
    handlers_ = {};  // breaks the owner's reference cycle
    if (onClosed) onClosed();
}

}  // namespace rooms
