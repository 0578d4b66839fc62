#include "net/HttpRequest.h"

namespace net {

void HttpRequest::OnDone(const engine::Object* owner, Callback callback) {
    Listener listener{owner != nullptr, owner ? owner->LifeToken() : std::weak_ptr<char>{}, std::move(callback)};
    if (!done_) {
        listeners_.push_back(std::move(listener));
        return;
    }
    if (!listener.owned || !listener.owner.expired()) listener.fn(*this);
}

void HttpRequest::Complete(long responseCode, std::string body, std::string error) {
    done_ = true;
    responseCode_ = responseCode;
    body_ = std::move(body);
    error_ = std::move(error);
    // A callback may add another one; those run at once (done_ is set).
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& l : listeners)
        if (!l.owned || !l.owner.expired()) l.fn(*this);
}

}  // namespace net
