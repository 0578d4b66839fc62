/*
 * Runs coroutines cooperatively, resuming them from the scheduler's step. Start wraps a coroutine
 * in a runner and runs it to its first wait; a wait stores its condition in the runner, and Step
 * resumes the runners whose condition holds. Awaiting another routine pushes it on the runner's
 * stack, so a resume reaches the innermost one, and its end pops it and continues the parent.
 * Stopped and finished runners stay in the list until Collect finds busy_ at zero.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // A coroutine frame has one owner: the old frame is destroyed before the new one is taken,
        // and the source is emptied so that its destructor does not destroy it again.
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception being handled, to find out its type.
        throw;
    } catch (const std::exception& e) {
        LogError("routine stopped by an exception: ", e.what());
    } catch (...) {
        LogError("routine stopped by an exception");
    }
    if (runner) runner->MarkFailed();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineRunner* runner = p.runner;
    if (!runner) return std::noop_coroutine();
    // An exception in a nested routine ends the whole chain: the awaiting routines are not resumed
    // and cannot catch it.
    if (!p.parent || runner->failed()) {
        runner->MarkFinished();
        return std::noop_coroutine();
    }
    runner->PopFinished();
    return p.parent;  // the awaiting routine goes on at once
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineRunner* runner = parent.promise().runner;
    // Set before the child runs, because its own waits find their runner through its promise.
    child.promise().runner = runner;
    child.promise().parent = parent;
    runner->Push(child);
    // Returning the handle starts the child at once, within the same step.
    return child;
}

RoutineRunner::RoutineRunner(Behaviour* owner, std::uint64_t id, Routine::Handle root)
    : owner_(owner), id_(id), root_(root) {
    // The promise keeps the runner's address, so a runner must not move; the scheduler holds it by
    // unique_ptr, which lets the list grow.
    root_.promise().runner = this;
    stack_.push_back(root_);
}

RoutineRunner::~RoutineRunner() {
    if (root_) root_.destroy();
}

void RoutineRunner::Resume(std::uint64_t step) {
    lastStep_ = step;
    running_ = true;
    // The stack may grow or shrink during this call, as routines await others or end.
    stack_.back().resume();
    running_ = false;
}

void RoutineRunner::SetWait(RoutineWait wait) {
    wait_ = std::move(wait);
    // Remembers the frame in which the wait began: one begun in frame 10 ends in frame 11 at the
    // earliest.
    waitFrame_ = World::Current().clock().frame;
}

bool RoutineRunner::Ready(std::uint64_t step, std::int64_t frame, double scaledTicks, std::int64_t ticks) const {
    // Without this, a condition that is already true could resume the routine again in the same
    // step.
    if (step == lastStep_) return false;  // at most once per routine step
    switch (wait_.kind) {
        case RoutineWait::Kind::NextFrame: return frame > waitFrame_;
        // The small margin absorbs rounding in the accumulated scaled time, so a due time of 30 is
        // met at 29.9999999999.
        case RoutineWait::Kind::ScaledUntil: return scaledTicks + 1e-9 >= wait_.due;
        case RoutineWait::Kind::RealtimeUntil: return static_cast<double>(ticks) >= wait_.due;
        case RoutineWait::Kind::Until: return wait_.predicate();
    }
    return false;
}

namespace {
RoutineRunner& RunnerOf(Routine::Handle h) { return *h.promise().runner; }
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // The due time is fixed here, counted from the moment of the wait; the scaled clock decides
    // when it is reached.
    double now = World::Current().clock().scaledTicks;
    RunnerOf(h).SetWait({RoutineWait::Kind::ScaledUntil, now + Time::SecondsToTicks(seconds), {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    double now = static_cast<double>(World::Current().clock().ticks);
    RunnerOf(h).SetWait({RoutineWait::Kind::RealtimeUntil, now + Time::SecondsToTicks(seconds), {}});
}

void NextFrame::await_suspend(Routine::Handle h) const { RunnerOf(h).SetWait({}); }

void WaitUntil::await_suspend(Routine::Handle h) const {
    RunnerOf(h).SetWait({RoutineWait::Kind::Until, 0, predicate});
}

RoutineScheduler::~RoutineScheduler() { runners_.clear(); }

// Returns 0 when there is nothing left to stop: an empty routine, or one that ended before its
// first wait.
std::uint64_t RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    auto runner = std::make_unique<RoutineRunner>(owner, ++nextId_, h);
    RoutineRunner* raw = runner.get();
    runners_.push_back(std::move(runner));
    // A counter rather than a flag, because a routine may start another one, or be running inside
    // Step, and only the outermost call may collect.
    ++busy_;
    raw->Resume(0);  // runs until its first wait, as part of the call
    --busy_;
    // Read before Collect, which destroys a finished runner.
    std::uint64_t id = raw->finished() ? 0 : raw->id();
    Collect();
    return id;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& r : runners_)
        if (r->id() == id) r->Stop();
    // Has no effect when called from inside a routine; the runner is then only marked and goes
    // when the outermost call ends.
    Collect();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& r : runners_)
        if (r->owner() == owner) r->Stop();
    Collect();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(runners_.begin(), runners_.end(),
                       [&](auto& r) { return r->id() == id && !r->stopped() && !r->finished(); });
}

int RoutineScheduler::CountOf(const Behaviour* owner) const {
    return static_cast<int>(std::count_if(runners_.begin(), runners_.end(), [&](auto& r) {
        return r->owner() == owner && !r->stopped() && !r->finished();
    }));
}

void RoutineScheduler::Step(std::int64_t frame, double scaledTicks, std::int64_t ticks) {
    ++step_;
    ++busy_;
    // Routines started during this step wait for the next one.
    std::vector<RoutineRunner*> current;
    current.reserve(runners_.size());
    // Pointers to the runners stay valid while the list itself grows, as the runners do not move.
    for (auto& r : runners_) current.push_back(r.get());
    for (RoutineRunner* r : current) {
        // A runner stopped by an earlier one in this step is still in the list
        // (Collect only runs below and outside a running routine).
        if (r->stopped() || r->finished()) continue;
        // Checked just before each resume, so a predicate sees what earlier routines did in this
        // step.
        if (r->Ready(step_, frame, scaledTicks, ticks)) r->Resume(step_);
    }
    --busy_;
    Collect();
}

// Tells what the routines wait for next, keeping the earliest due time for each of the two clocks,
// as scaled and real ticks cannot be compared.
RoutineScheduler::Wakes RoutineScheduler::NextWakes() const {
    Wakes wakes;
    for (const auto& r : runners_) {
        if (r->stopped() || r->finished()) continue;
        const RoutineWait& w = r->wait();
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame: wakes.nextFrame = true; break;
            case RoutineWait::Kind::ScaledUntil: wakes.scaledDue = std::min(wakes.scaledDue, w.due); break;
            case RoutineWait::Kind::RealtimeUntil: wakes.realtimeDue = std::min(wakes.realtimeDue, w.due); break;
            // A predicate has no due time, so it adds nothing here; a caller cannot learn from the
            // result that one is pending.
            case RoutineWait::Kind::Until: break;
        }
    }
    return wakes;
}

void RoutineScheduler::Collect() {
    // Runners go only when no routine is running: a routine may stop itself or
    // others, and the step holds pointers to them.
    if (busy_ > 0) return;
    std::erase_if(runners_, [](auto& r) { return (r->stopped() || r->finished()) && !r->running(); });
}

}  // namespace engine
