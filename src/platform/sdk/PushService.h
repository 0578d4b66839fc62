#pragma once
// Stand-in for the push-messaging SDK: a synchronous dependency status, an
// asynchronous check-and-fix whose answer comes from a worker thread, and the
// token and message events. The continuation is handed to the device's
// thread (MainThreadQueue), so callers never run off it. What it is asked is
// written to the event log. Tests script the two answers. One per World.

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace sdk {

enum class DependencyStatus { Available, Missing };

class PushService {
public:
    using Continuation = std::function<void(DependencyStatus)>;
    using TextHandler = std::function<void(const std::string&)>;

    PushService() = default;
    ~PushService();
    PushService(const PushService&) = delete;
    PushService& operator=(const PushService&) = delete;

    static PushService& Current();

    // The scripted answers.
    DependencyStatus status = DependencyStatus::Available;
    DependencyStatus checkResult = DependencyStatus::Available;

    DependencyStatus GetDependencyStatus();
    void CheckAndFixDependenciesAsync(Continuation continuation);
    // Joins the workers: their continuations are then posted.
    void WaitForWorkers();

    void SubscribeTokenReceived(TextHandler handler);
    void SubscribeMessageReceived(TextHandler handler);
    int subscriberCount() const { return static_cast<int>(tokenHandlers_.size() + messageHandlers_.size()); }

private:
    std::vector<std::thread> workers_;
    std::vector<TextHandler> tokenHandlers_;
    std::vector<TextHandler> messageHandlers_;
};

}  // namespace sdk
