/*
 * Runs a controller's state machine for one object: due clip events call methods by name, then
 * parameters may move it to another state. Clip time is never accumulated; Enter stamps the scaled
 * clock and StateTicks subtracts. Update fires events, takes at most one transition and fires what
 * is due in the new state. Every state change goes through Enter, which bumps entries_, so code
 * that has just called out can tell that the machine moved, even back into the same state.
 */
#include "media/Animator.h"

#include <cmath>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace media {
namespace {
double Now() { return engine::World::Current().clock().scaledTicks; }
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

Animator::Animator(const Animator& other) : Component(other) { SetController(other.controller_); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

void Animator::Reset() {
    values_.clear();
    if (controller_)
        for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    Enter(controller_ && !controller_->states().empty() ? 0 : -1);
}

void Animator::Enter(int state) {
    state_ = state;
    // With no current world the stamp is 0; OnEnable enters again and stamps the real time.
    enteredAt_ = engine::World::CurrentOrNull() ? Now() : 0;
    pass_ = 0;
    nextEvent_ = 0;
    ++entries_;
}

const AnimatorController::State* Animator::state() const {
    return state_ >= 0 ? &controller_->states()[state_] : nullptr;
}

double Animator::StateTicks() const { return Now() - enteredAt_; }

void Animator::SetBool(std::string_view name, bool value) {
    const int i = controller_ ? controller_->ParameterIndex(name) : -1;
    if (i < 0) {
        engine::LogError("animator on ", gameObject().path(), " has no parameter \"", name, "\"");
        return;
    }
    if (static_cast<std::size_t>(i) >= values_.size()) values_.resize(controller_->parameters().size());
    values_[i] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = controller_ ? controller_->ParameterIndex(name) : -1;
    if (i < 0) {
        engine::LogError("animator on ", gameObject().path(), " has no parameter \"", name, "\"");
        return false;
    }
    return Value(i);
}

// A parameter added to the controller after this animator took it reads its default.
bool Animator::Value(int i) const {
    return static_cast<std::size_t>(i) < values_.size() ? values_[i] : controller_->parameters()[i].defaultValue;
}

void Animator::Play(std::string_view name) {
    const int s = controller_ ? controller_->StateIndex(name) : -1;
    if (s < 0) {
        engine::LogError("animator on ", gameObject().path(), " has no state \"", name, "\"");
        return;
    }
    Enter(s);
}

std::string_view Animator::currentState() const {
    const State* s = state();
    return s ? std::string_view(s->name) : std::string_view();
}

float Animator::stateTime() const { return static_cast<float>(StateTicks() * engine::Time::kStep); }

SpritePtr Animator::currentSprite() const {
    const State* s = state();
    if (!s || s->frames.empty()) return nullptr;
    double t = StateTicks();
    // AddState lets only clips longer than zero loop, so the divisor is never 0: at tick 70 a
    // 30-tick loop shows tick 10. Other clips hold at their end.
    if (s->loop)
        t = std::fmod(t, s->lengthTicks);
    else if (s->lengthTicks > 0 && t > s->lengthTicks)
        t = s->lengthTicks;
    SpritePtr shown;
    for (const auto& f : s->frames) {
        if (f.ticks > t) break;
        shown = f.sprite;
    }
    return shown;
}

// Only the state restarts; values_ is left alone so that parameters set while disabled count,
// whereas a Play made then is overridden.
void Animator::OnEnable() { Enter(state_ >= 0 ? 0 : -1); }

// Reset bumps entries_, so an event loop still on the stack stops even if the called method
// disables and re-enables the animator.
void Animator::OnDisable() {
    // Values set while not live survive until the next enable; see the header.
    Reset();
}

void Animator::Update() {
    if (!state()) return;
    // Its frames, events and transitions come on time.
    engine::World::Current().RequestNextFrame();
    const unsigned long entry = entries_;
    FireDueEvents();
    if (entry != entries_ || !isActiveAndEnabled()) return;
    if (TakeTransition()) FireDueEvents();
}

void Animator::FireDueEvents() {
    const State& s = *state();
    if (s.events.empty()) return;
    // One reading serves the whole loop, which catches up after a long frame: with a 30-tick loop,
    // an event at 10 and now at 75, it fires for 10, 40 and 70, then stops at 100.
    const double now = StateTicks();
    const unsigned long entry = entries_;
    for (;;) {
        if (nextEvent_ >= s.events.size()) {
            if (!s.loop) return;
            nextEvent_ = 0;
            ++pass_;
        }
        // Pass k of a looping clip fires its events at k * length + t.
        const auto& e = s.events[nextEvent_];
        if (static_cast<double>(pass_) * s.lengthTicks + e.ticks > now) return;
        // Advance before the call: the method may enter a state, which sets nextEvent_ to 0, and a
        // later increment would skip that state's first event.
        ++nextEvent_;
        Fire(e.method);
        if (entry != entries_ || !isActiveAndEnabled()) return;
    }
}

void Animator::Fire(const std::string& method) {
    // The receivers are taken first: a called method may add components.
    std::vector<engine::Behaviour*> receivers;
    for (const auto& c : gameObject().components())
        if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && b->methods().HasPlain(method))
            receivers.push_back(b);
    if (receivers.empty()) {
        engine::LogError("animation event \"", method, "\" of state \"", state()->name, "\" on ",
                         gameObject().path(), " has no receiver");
        return;
    }
    // Every receiver collected is called, even if an earlier one changes the state.
    for (engine::Behaviour* b : receivers) b->methods().CallPlain(method);
}

bool Animator::TakeTransition() {
    const State& s = *state();
    const double now = StateTicks();
    for (const auto& t : s.transitions) {
        // A state without a clip has length 0, so its atEnd transitions are open at once.
        if (t.atEnd && now < s.lengthTicks) continue;
        bool holds = true;
        for (const auto& [parameter, value] : t.conditions)
            if (Value(parameter) != value) {
                holds = false;
                break;
            }
        if (!holds) continue;
        Enter(t.to);
        return true;
    }
    return false;
}

}  // namespace media
