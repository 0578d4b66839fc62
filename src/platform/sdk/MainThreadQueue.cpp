/*
 * Collects calls from any thread under a mutex and runs them when the World reaches its input
 * phase. Threads share the Poster and not the queue, so the Poster may outlive it; the destructor
 * closes it, and later posts are dropped.
 */
#include "sdk/MainThreadQueue.h"

#include "engine/World.h"

namespace sdk {

void MainThreadQueue::Poster::Post(Call call) {
    std::lock_guard lock(mutex_);
    if (!closed_) calls_.push_back(std::move(call));
}

MainThreadQueue::MainThreadQueue() : poster_(std::make_shared<Poster>()) {
    world_ = engine::World::CurrentOrNull();
    // Without a World no handler is registered, and posted calls wait until someone calls Drain.
    if (world_) phaseHandler_ = world_->AddPhaseHandler(engine::FramePhase::Input, [this] { Drain(); });
}

MainThreadQueue::~MainThreadQueue() {
    if (world_) world_->RemovePhaseHandler(phaseHandler_);
    std::lock_guard lock(poster_->mutex_);
    poster_->closed_ = true;
    poster_->calls_.clear();
}

MainThreadQueue& MainThreadQueue::Current() { return engine::World::Current().Service<MainThreadQueue>(); }

void MainThreadQueue::Drain() {
    std::vector<Call> calls;
    {
        std::lock_guard lock(poster_->mutex_);
        // Swapped out under the lock but run after it is released: a call may then post again
        // without a deadlock, and its new call waits for the next Drain.
        calls.swap(poster_->calls_);
    }
    for (auto& call : calls) call();
}

}  // namespace sdk
