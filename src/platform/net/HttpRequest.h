#pragma once
// One HTTP request in flight and, once done, its reply. HttpClient makes it
// and fills it in the frame's network phase, so everything here is read and
// called on the device's thread.
//
//   auto request = net::HttpClient::Current().Get(url);
//   co_await request;                      // in a routine: resumes once done
//   if (!request->isError()) Use(request->text());
//
//   request->OnDone(this, [this](const net::HttpRequest& r) { ... });
//
// An error is a transport failure, a time-out or an HTTP status of 400 or
// more; `error()` then says which.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace net {

class HttpRequest {
public:
    using Callback = std::function<void(const HttpRequest&)>;

    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    bool isError() const { return done_ && !error_.empty(); }
    // Empty unless the request failed.
    const std::string& error() const { return error_; }
    // 0 when no reply arrived.
    long responseCode() const { return responseCode_; }
    // The reply's body (also when the status is an error).
    const std::string& text() const { return body_; }

    // Runs in the network phase once the request is done (at once when it
    // already is). With an owner, the callback is dropped if the owner has
    // been destroyed by then.
    void OnDone(Callback callback) { OnDone(nullptr, std::move(callback)); }
    void OnDone(const engine::Object* owner, Callback callback);

    // Filled by HttpClient.
    void Complete(long responseCode, std::string body, std::string error);

private:
    struct Listener {
        bool owned;
        std::weak_ptr<char> owner;
        Callback fn;
    };
    std::string url_;
    bool done_ = false;
    long responseCode_ = 0;
    std::string body_;
    std::string error_;
    std::vector<Listener> listeners_;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

// `co_await request` inside a routine waits until the request is done.
struct HttpAwaiter {
    HttpRequestPtr request;
    bool await_ready() const noexcept { return !request || request->isDone(); }
    void await_suspend(engine::Routine::Handle h) const {
        engine::WaitUntil([r = request] { return r->isDone(); }).await_suspend(h);
    }
    const HttpRequest& await_resume() const noexcept { return *request; }
};

inline HttpAwaiter operator co_await(HttpRequestPtr request) { return {std::move(request)}; }

}  // namespace net
