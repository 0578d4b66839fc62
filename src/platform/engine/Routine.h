#pragma once
// Routines: C++20 coroutines started and owned by a Behaviour
// (Behaviour::StartCoroutine). A routine runs at once until its first wait,
// then resumes in the routine step of a later frame (World.h):
//   co_await engine::WaitForSeconds(s);          // scaled time; frozen at timeScale 0
//   co_await engine::WaitForSecondsRealtime(s);  // unscaled time
//   co_await engine::NextFrame();                // the next frame's routine step
//   co_await engine::WaitUntil([&] { return ready; });  // checked every routine step
//   co_await OtherRoutine();                     // runs it inline until it ends
// A wait is over on the first routine step whose time reaches its due time,
// so a wait that starts in the routine step itself ends at the earliest in
// the next frame. A routine resumes at most once per routine step. Routines
// stop when their owner is destroyed or its object is deactivated; stopping a
// routine destroys its frame (its locals' destructors run).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class RoutineRunner;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineRunner* runner = nullptr;
        Handle parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    ChildAwaiter operator co_await() && noexcept { return {h_}; }
    Handle Release() { Handle h = h_; h_ = {}; return h; }
    bool valid() const { return static_cast<bool>(h_); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledUntil, RealtimeUntil, Until } kind = Kind::NextFrame;
    double due = 0;                   // ticks, for the time waits
    std::function<bool()> predicate;  // for Until
};

// One started routine: the root coroutine and the chain of routines it awaits.
class RoutineRunner {
public:
    RoutineRunner(Behaviour* owner, std::uint64_t id, Routine::Handle root);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    Behaviour* owner() const { return owner_; }
    std::uint64_t id() const { return id_; }
    bool finished() const { return finished_; }
    bool running() const { return running_; }
    bool stopped() const { return stopped_; }
    void Stop() { stopped_ = true; }

    // Resumes the innermost routine; `step` numbers the routine step.
    void Resume(std::uint64_t step);
    bool Ready(std::uint64_t step, std::int64_t frame, double scaledTicks, std::int64_t ticks) const;

    void SetWait(RoutineWait wait);
    const RoutineWait& wait() const { return wait_; }
    void Push(Routine::Handle child) { stack_.push_back(child); }
    void PopFinished() { stack_.pop_back(); }
    void MarkFinished() { finished_ = true; }
    void MarkFailed() { failed_ = true; }
    bool failed() const { return failed_; }

private:
    Behaviour* owner_;
    std::uint64_t id_;
    Routine::Handle root_;
    std::vector<Routine::Handle> stack_;  // root first; not owning
    RoutineWait wait_;
    std::int64_t waitFrame_ = 0;
    std::uint64_t lastStep_ = 0;
    bool running_ = false;
    bool finished_ = false;
    bool stopped_ = false;
    bool failed_ = false;
};

// The waits.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle h) const;
    double seconds;
};

struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle h) const;
    double seconds;
};

struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

// Stepping of every running routine of a World.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    std::uint64_t Start(Behaviour* owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour* owner);
    bool IsRunning(std::uint64_t id) const;
    int CountOf(const Behaviour* owner) const;
    void Step(std::int64_t frame, double scaledTicks, std::int64_t ticks);

    // When the waiting routines are due: the next frame, or the earliest
    // time waits (ticks; infinite: none). WaitUntil's conditions are not
    // known ahead.
    struct Wakes {
        bool nextFrame = false;
        double scaledDue = std::numeric_limits<double>::infinity();
        double realtimeDue = std::numeric_limits<double>::infinity();
    };
    Wakes NextWakes() const;

private:
    void Collect();
    std::vector<std::unique_ptr<RoutineRunner>> runners_;
    std::uint64_t nextId_ = 0;
    std::uint64_t step_ = 0;
    int busy_ = 0;  // routines running or a step in progress
};

}  // namespace engine
