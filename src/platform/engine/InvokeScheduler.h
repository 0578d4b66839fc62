#pragma once
// Named invocations of a World: a behaviour's method without arguments, run by
// name after a delay, once or repeatedly, on scaled time.
//  - A call is due at (time of the request) + delay, rounded up to whole ticks
//    (Time.h), and runs in the invocation step of the first frame whose scaled
//    time reaches it; calls due in one step run by due time, then in the order
//    they were requested. A call requested during the invocation step runs at
//    the earliest in the next frame's.
//  - A repeating call is next due one period after its previous due time; it
//    runs at most once per step and keeps the order of its first request.
//  - Cancel(owner, name) drops every pending call of that name on that owner;
//    a repeating call cancelled from inside its own run does not come back.
//  - Calls run whether or not the behaviour is enabled or its object active,
//    and die with the behaviour. The method is looked up when the call runs; an
//    unknown name is logged and dropped.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

class InvokeScheduler {
public:
    void Schedule(Behaviour* owner, const std::string& method, double dueTicks, double periodTicks);
    void Cancel(const Behaviour* owner, const std::string& method);
    void CancelAll(const Behaviour* owner);
    bool IsPending(const Behaviour* owner, const std::string& method) const;
    bool IsPending(const Behaviour* owner) const;
    std::size_t pendingCount() const;
    // The earliest due time of a pending call, in scaled ticks; none: no call.
    std::optional<double> NextDue() const;
    void Step(double scaledTicks);

private:
    struct Call {
        Behaviour* owner;
        std::string method;
        double due;
        double period;  // < 0: once
        std::uint64_t order;  // of the request
        std::uint64_t ranInStep = 0;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t steps_ = 0;
};

}  // namespace engine
