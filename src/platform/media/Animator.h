#pragma once
// An animation state machine on a scene object (AnimatorController.h).
//
// Timing, on scaled time:
//  - A state is entered at the scaled time of the frame it is entered in;
//    its clip's time is the scaled time since then, in whole ticks.
//  - The animator steps in its own Update (step 3 of the frame, World.h):
//    first the events of the current state that are due (an event at time t
//    fires in the first step whose clip time reaches t, like an invocation
//    with delay t; an event at 0 fires in the step of the entering frame, or
//    the next step for a state entered after it), then the first transition
//    of the state whose conditions hold (and, for an `atEnd` one, whose clip
//    has played to its end); the state it leads to is entered at once and
//    its time-0 events fire in the same step. One transition per step.
//  - So a parameter set in the input phase (a tap) takes effect in that
//    frame; one set later in the frame (an invocation, a routine, a tween
//    callback), in the next.
//  - An event calls the method of that name (Behaviour::Method) on every
//    behaviour of the animator's object that has it, in component order; a
//    name nobody has is logged. When a called method changes the state
//    (Play, deactivation), the events left of the old state are dropped.
//  - A looping clip fires its events in every pass; a clip that does not
//    loop stays at its end until a transition leaves the state.
//  - Stopping being live (disabled, object deactivated) returns the animator
//    to the entry state with every parameter at its default; parameters set
//    while it is not live are kept for when it is live again. Becoming live
//    enters the entry state anew.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "media/AnimatorController.h"

namespace media {

class Animator : public engine::Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // The controller; the copy starts in the entry state.
    Animator(const Animator& other);

    // Every parameter at its default, the entry state entered now.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Enters the state now, from its beginning.
    void Play(std::string_view state);

    // Empty without a controller.
    std::string_view currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    // Scaled seconds since the current state was entered.
    float stateTime() const;
    // The frame the current clip shows now; null when it has no frames.
    SpritePtr currentSprite() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using State = AnimatorController::State;

    const State* state() const;
    double StateTicks() const;
    void Reset();
    void Enter(int state);
    void FireDueEvents();
    void Fire(const std::string& method);
    bool TakeTransition();
    bool Value(int parameter) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> values_;
    int state_ = -1;
    double enteredAt_ = 0;     // scaled ticks
    // The next event to fire: its pass of the clip and its index.
    long long pass_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned long entries_ = 0;  // counts state entries, to notice a change made by an event
};

}  // namespace media
