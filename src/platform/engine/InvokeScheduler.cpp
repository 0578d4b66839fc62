/*
 * Holds timed calls in one unsorted list and runs the due ones in Step, earliest first and in
 * request order on a tie. Cancelling only marks an entry, which queries then ignore and the end of
 * Step removes. Methods may therefore schedule and cancel calls while Step is running.
 */
#include "engine/InvokeScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Log.h"

namespace engine {

void InvokeScheduler::Schedule(Behaviour* owner, const std::string& method, double dueTicks, double periodTicks) {
    // Repeated requests for the same method are not merged; each gets its own order number and
    // runs separately.
    calls_.push_back({owner, method, dueTicks, periodTicks, nextOrder_++});
}

void InvokeScheduler::Cancel(const Behaviour* owner, const std::string& method) {
    for (auto& c : calls_)
        if (c.owner == owner && c.method == method) c.cancelled = true;
}

void InvokeScheduler::CancelAll(const Behaviour* owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

bool InvokeScheduler::IsPending(const Behaviour* owner, const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.method == method; });
}

bool InvokeScheduler::IsPending(const Behaviour* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.owner == owner; });
}

std::size_t InvokeScheduler::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

std::optional<double> InvokeScheduler::NextDue() const {
    std::optional<double> due;
    for (const Call& c : calls_)
        if (!c.cancelled && (!due || c.due < *due)) due = c.due;
    return due;
}

void InvokeScheduler::Step(double scaledTicks) {
    const std::uint64_t firstNew = nextOrder_;  // requested from here on: next step
    const std::uint64_t step = ++steps_;
    // The small margin lets a call run on its tick even if rounding left its due time a hair above
    // it.
    const double now = scaledTicks + 1e-9;
    for (;;) {
        // The earliest due call among those requested before this step.
        std::size_t best = calls_.size();
        // Searches again after every run, because the method just called may have cancelled or
        // added entries.
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            if (c.cancelled || c.order >= firstNew || c.ranInStep == step || c.due > now) continue;
            if (best == calls_.size() || c.due < calls_[best].due ||
                (c.due == calls_[best].due && c.order < calls_[best].order))
                best = i;
        }
        if (best == calls_.size()) break;

        // A copy, because the method may schedule another call and the growing list could move its
        // entries.
        Call call = calls_[best];
        // The next due time counts from the old one, not from now, so a late step causes no drift:
        // due 10 with period 3 gives 13 even when run at 11. A period below one tick moves on by a
        // full tick.
        if (call.period >= 0) {
            // Stays pending (so IsInvoking holds and a cancel inside the run
            // sticks) with its request order, but runs at most once a step.
            calls_[best].due += std::max(call.period, 1.0);
            calls_[best].ranInStep = step;
        } else {
            // Marked before the run, so IsInvoking no longer counts this call inside the method,
            // and a method that schedules itself again adds a fresh entry for the next step.
            calls_[best].cancelled = true;
        }
        if (!call.owner->methods().CallPlain(call.method))
            LogWarning("Invoke: no method \"", call.method, "\" on ", call.owner->gameObject().name());
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
