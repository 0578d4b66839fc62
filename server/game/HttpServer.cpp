#include "HttpServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <stdexcept>

#include "AddressRateLimiter.h"
#include "engine/Log.h"

namespace game {
namespace {

void JsonError(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_content(R"({"result":false,"error":")" + message + R"("})", "application/json");
}

std::string TransportError(int status) {
    switch (status) {
        case 404: return "no such request";
        case 413: return "the body is larger than 256 KiB";
        default: return "the request cannot be read (HTTP " + std::to_string(status) + ")";
    }
}

Request FromHttp(const httplib::Request& in) {
    Request request{in.method, in.path, in.body, in.get_header_value("X-Ludo-Time"),
                    in.get_header_value("X-Ludo-Signature"), std::nullopt};
    if (in.is_multipart_form_data()) {
        request.upload.emplace();
        if (in.has_file("uid")) request.upload->uid = in.get_file_value("uid").content;
        if (in.has_file("profile_pic")) request.upload->picture = in.get_file_value("profile_pic").content;
    }
    return request;
}

}  // namespace

HttpServer::HttpServer(const std::string& host, int port, int threads, double rateLimit, const Clock& clock)
    : server_(std::make_unique<httplib::Server>()) {
    if (rateLimit > 0) limiter_ = std::make_unique<AddressRateLimiter>(rateLimit, clock);
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server_->set_payload_max_length(kMaxUploadBody);
    server_->set_keep_alive_max_count(100000);
    // A reply's header and body go out in separate writes; without this a kept-alive
    // client waits for the delayed acknowledgement of the first.
    server_->set_tcp_nodelay(true);
    // The library listens with a queue of 5, too short for a crowd of clients
    // connecting at once: the listening socket is caught here and given the
    // system's longest queue once bound.
    socket_t listening = INVALID_SOCKET;
    server_->set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0 || ::listen(listening, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    server_->set_socket_options(httplib::default_socket_options);
}

HttpServer::~HttpServer() = default;

void HttpServer::Run(Handler handler) {
    server_->set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
        if (!limiter_ || limiter_->Allow(in.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        JsonError(out, 429, "too many requests");
        return httplib::Server::HandlerResponse::Handled;
    });
    auto serve = [&handler](const httplib::Request& in, httplib::Response& out) {
        const Reply reply = handler(FromHttp(in));
        out.status = reply.status;
        out.set_content(reply.body, reply.contentType.c_str());
    };
    server_->Get(".*", serve);
    server_->Post(".*", serve);
    // Errors the transport itself finds (too large, malformed, other methods) get a JSON body too.
    server_->set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request&, httplib::Response& out) {
            if (!out.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            JsonError(out, out.status, TransportError(out.status));
            return httplib::Server::HandlerResponse::Handled;
        }));
    server_->set_logger([](const httplib::Request& in, const httplib::Response& out) {
        engine::LogInfo("game: ", in.remote_addr, " ", in.method, " ", in.path, " ", out.status);
    });
    server_->listen_after_bind();
}

void HttpServer::Stop() { server_->stop(); }

}  // namespace game
