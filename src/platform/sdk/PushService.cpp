/*
 * Answers dependency questions from two scripted values and keeps the handlers for tokens and
 * messages. The synchronous query returns its value directly; the asynchronous one starts a thread
 * that only posts the continuation to the main-thread queue.
 */
#include "sdk/PushService.h"

#include "engine/World.h"
#include "sdk/EventLog.h"
#include "sdk/MainThreadQueue.h"

namespace sdk {
namespace {
const char* Name(DependencyStatus s) { return s == DependencyStatus::Available ? "available" : "missing"; }
}  // namespace

// Destroying a std::thread that is still joinable ends the program, so the workers are joined
// before their vector goes.
PushService::~PushService() { WaitForWorkers(); }

PushService& PushService::Current() { return engine::World::Current().Service<PushService>(); }

DependencyStatus PushService::GetDependencyStatus() {
    EventLog::Write("push", std::string("dependency status ") + Name(status));
    return status;
}

void PushService::CheckAndFixDependenciesAsync(Continuation continuation) {
    EventLog::Write("push", "check and fix dependencies");
    auto poster = MainThreadQueue::Current().poster();
    // Queue and answer are both fetched on the calling thread, so the worker reads no member and
    // later script changes do not alter this answer.
    DependencyStatus result = checkResult;
    workers_.emplace_back([poster, result, continuation = std::move(continuation)] {
        poster->Post([continuation, result] { continuation(result); });
    });
}

void PushService::WaitForWorkers() {
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
    workers_.clear();
}

void PushService::SubscribeTokenReceived(TextHandler handler) {
    EventLog::Write("push", "subscribe token received");
    tokenHandlers_.push_back(std::move(handler));
}

void PushService::SubscribeMessageReceived(TextHandler handler) {
    EventLog::Write("push", "subscribe message received");
    messageHandlers_.push_back(std::move(handler));
}

}  // namespace sdk
