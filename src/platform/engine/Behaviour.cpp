/*
 * Passes timed calls and routines on to the current World's scheduler and routine runner, with
 * this behaviour as the owner they are later found by. No timing state is kept here.
 */
#include "engine/Behaviour.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

void Behaviour::Invoke(const std::string& name, float delay) {
    World& w = World::Current();
    // The period -1 marks a single call, since the scheduler repeats any period from 0 up. The due
    // time counts scaled ticks.
    w.invocations().Schedule(this, name, w.clock().scaledTicks + Time::SecondsToTicks(delay), -1);
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float period) {
    World& w = World::Current();
    // A period of 0 still repeats, at most once per scheduler step.
    w.invocations().Schedule(this, name, w.clock().scaledTicks + Time::SecondsToTicks(delay),
                             Time::SecondsToTicks(period));
}

void Behaviour::CancelInvoke(const std::string& name) { World::Current().invocations().Cancel(this, name); }
void Behaviour::CancelInvoke() { World::Current().invocations().CancelAll(this); }
bool Behaviour::IsInvoking(const std::string& name) const { return World::Current().invocations().IsPending(this, name); }
bool Behaviour::IsInvoking() const { return World::Current().invocations().IsPending(this); }

std::uint64_t Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        // Deactivation stops routines, so an inactive object starts none.
        LogWarning("routine not started: ", gameObject().name(), " is inactive");
        // The same value as for a routine that ended at once, so callers cannot tell the two
        // apart.
        return 0;
    }
    return World::Current().routines().Start(this, std::move(routine));
}
void Behaviour::StopCoroutine(std::uint64_t id) { World::Current().routines().Stop(id); }
void Behaviour::StopAllCoroutines() { World::Current().routines().StopAll(this); }
int Behaviour::runningRoutines() const { return World::Current().routines().CountOf(this); }

}  // namespace engine
