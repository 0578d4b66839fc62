/*
 * Runs one client connection as a chain of asynchronous steps. Start arms the idle timer and
 * enters Advance, which looks at the buffered bytes and reads more, refuses or answers. A finished
 * write that does not close returns to Advance, so further requests on the connection are served
 * in turn. Each pending operation holds a shared_ptr to the connection, which must therefore be
 * owned by one before Start and lives until its last operation ends.
 */
#include "HttpConnection.h"

#include <algorithm>
#include <chrono>

#include "MultipartForm.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr std::size_t kMaxHead = 16 * 1024;
// A refused body larger than this is not read to its end: the connection just closes.
constexpr std::size_t kMaxDropped = 16 * 1024 * 1024;
// Only arriving bytes renew this limit; time spent sending a reply counts as idle.
constexpr auto kIdleLimit = std::chrono::seconds(5);
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// Put together by hand: the string stream behind LogInfo cost more than the
// rest of the line's way to the log.
void LogExchange(const std::string& address, const std::string& method, const std::string& path, int status) {
    std::string line = "game: ";
    line.append(address).append(" ").append(method).append(" ").append(path).append(" ").append(std::to_string(status));
    engine::Log(engine::LogLevel::Info, line);
}

}  // namespace

Reply HttpConnection::TransportError(int status) {
    std::string message;
    switch (status) {
        case 411: message = "a body needs a Content-Length"; break;
        case 413: message = "the body is larger than 256 KiB"; break;
        case 500: message = "the server could not handle the request"; break;
        default: message = "the request cannot be read (HTTP " + std::to_string(status) + ")";
    }
    // The message is put into the JSON unescaped, so the texts above must stay free of quotes and
    // backslashes.
    return Reply{status, R"({"result":false,"error":")" + message + R"("})", "application/json"};
}

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const Serve& serve)
    : socket_(std::move(socket)), idle_(socket_.get_executor()), serve_(serve) {
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    address_ = socket_.remote_endpoint(ignored).address().to_string();
}

void HttpConnection::Start() {
    // Set before WatchIdle, which computes its deadline from it.
    lastRead_ = std::chrono::steady_clock::now();
    WatchIdle();
    Advance();
}

void HttpConnection::Advance() {
    // An empty head_ means the head of the next request is still awaited; a set one means its body
    // is being collected.
    if (!head_) {
        const auto end = buffer_.find("\r\n\r\n");
        if (end == std::string::npos) return buffer_.size() > kMaxHead ? Refuse(400) : ReadMore();
        head_ = HttpHead::Parse(std::string_view(buffer_).substr(0, end));
        buffer_.erase(0, end + 4);
        if (!head_) return Refuse(400);
        if (head_->chunked) return Refuse(411);
        if (head_->contentLength > kMaxUploadBody) return Refuse(413);
        // Comes after the size checks, so a client is not invited to send a body that would be
        // refused. After the write, Advance runs again with head_ set and goes straight to the
        // body, so the invitation is sent once.
        if (head_->expectsContinue && buffer_.size() < head_->contentLength) return Write(kContinue, false);
    }
    if (buffer_.size() < head_->contentLength) return ReadMore();
    Answer();
}

void HttpConnection::ReadMore() {
    socket_.async_read_some(asio::buffer(chunk_), [self = shared_from_this()](std::error_code error, std::size_t n) {
        if (error) return self->Close();
        self->lastRead_ = std::chrono::steady_clock::now();
        self->buffer_.append(self->chunk_.data(), n);
        self->Advance();
    });
}

void HttpConnection::Answer() {
    // Taken out and reset here, so that the Advance after the reply starts on a new head.
    const HttpHead head = std::move(*head_);
    head_.reset();
    Request request{head.method, head.path, buffer_.substr(0, head.contentLength), head.time, head.signature,
                    std::nullopt};
    buffer_.erase(0, head.contentLength);  // what follows is the next request
    if (const auto boundary = head.FormBoundary(); !boundary.empty()) {
        // Stays set with empty fields when the form does not parse or lacks them; UploadPicture
        // answers that with 400.
        request.upload.emplace();
        if (auto fields = MultipartForm::Parse(request.body, boundary)) {
            if (auto uid = fields->find("uid"); uid != fields->end()) request.upload->uid = std::move(uid->second);
            if (auto picture = fields->find("profile_pic"); picture != fields->end())
                request.upload->picture = std::move(picture->second);
        }
        request.body.clear();
    }
    Reply reply;
    try {
        reply = serve_(address_, request);
    } catch (const std::exception& e) {
        engine::LogError("game: ", request.path, ": ", e.what());
        reply = TransportError(500);
    }
    LogExchange(address_, request.method, request.path, reply.status);
    Send(reply, !head.keepAlive);
}

void HttpConnection::Refuse(int status) {
    LogExchange(address_, head_ ? head_->method : "-", head_ ? head_->path : "-", status);
    // Closing a socket with unread bytes can reset the connection and lose the reply, so the rest
    // of the body is counted for dropping. With a length of 300000 and 1000 bytes buffered, 299000
    // are left to drop.
    if (head_ && status == 413 && head_->contentLength <= kMaxDropped)
        toDrop_ = head_->contentLength - std::min(buffer_.size(), head_->contentLength);
    head_.reset();
    Send(TransportError(status), true);
}

void HttpConnection::Send(const Reply& reply, bool close) {
    out_.clear();
    out_.append("HTTP/1.1 ").append(std::to_string(reply.status)).append(" ").append(Reason(reply.status));
    out_.append("\r\nContent-Type: ").append(reply.contentType);
    out_.append("\r\nContent-Length: ").append(std::to_string(reply.body.size()));
    out_.append(close ? "\r\nConnection: close\r\n\r\n" : "\r\n\r\n").append(reply.body);
    Write(out_, close);
}

// async_write does not copy the data, so it must stay valid until the handler runs: callers pass
// the member out_ or the constant kContinue.
void HttpConnection::Write(std::string_view data, bool close) {
    asio::async_write(socket_, asio::buffer(data), [self = shared_from_this(), close](std::error_code error, std::size_t) {
        if (error) return self->Close();
        if (close) return self->DropAndClose();
        self->Advance();
    });
}

void HttpConnection::DropAndClose() {
    asio::error_code ignored;
    // Ending only the send side tells the client that the reply is complete, while the rest of its
    // body can still be received.
    socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    if (toDrop_ == 0) return Close();
    socket_.async_read_some(asio::buffer(chunk_), [self = shared_from_this()](std::error_code error, std::size_t n) {
        if (error) return self->Close();
        self->lastRead_ = std::chrono::steady_clock::now();
        // The client may send more than it announced; the minimum keeps the unsigned count from
        // wrapping.
        self->toDrop_ -= std::min(n, self->toDrop_);
        self->DropAndClose();
    });
}

void HttpConnection::WatchIdle() {
    idle_.expires_at(lastRead_ + kIdleLimit);
    idle_.async_wait([self = shared_from_this()](std::error_code error) {
        if (error) return;
        // Reads do not move the timer; it fires at the old deadline and is armed again from the
        // latest read. After a read at 3 s it wakes at 5 s, sees 2 s of silence and waits until 8
        // s.
        if (std::chrono::steady_clock::now() - self->lastRead_ >= kIdleLimit) return self->Close();
        self->WatchIdle();
    });
}

void HttpConnection::Close() {
    asio::error_code ignored;
    // Cancelling the timer and closing the socket end the pending operations with an error, so
    // their handlers let go of the connection. A read or write handler then calls Close again,
    // which finds nothing left to do.
    idle_.cancel();
    socket_.close(ignored);
}

}  // namespace game
