/*
 * Builds the tables an Animator reads, turning names into indices and seconds into ticks once, so
 * transitions are evaluated without name lookups. The methods only append, so an index stays
 * valid, while a pointer to a state may not survive another AddState. States and parameters must
 * be added before the transitions that name them.
 */
#include "media/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"

namespace media {

using engine::Time;

bool AnimatorController::AddParameter(std::string name, bool defaultValue) {
    if (ParameterIndex(name) >= 0) {
        engine::LogError("animator parameter \"", name, "\" added twice");
        return false;
    }
    parameters_.push_back({std::move(name), defaultValue});
    return true;
}

bool AnimatorController::AddState(std::string name, AnimationClipPtr clip) {
    if (StateIndex(name) >= 0) {
        engine::LogError("animator state \"", name, "\" added twice");
        return false;
    }
    State s;
    s.name = std::move(name);
    if (clip) {
        s.lengthTicks = Time::SecondsToTicks(clip->length);
        // A zero-length clip must not loop: if it had events, the animator would never run out of
        // due ones.
        s.loop = clip->loop && s.lengthTicks > 0;
        // An event past the end is pulled back to it: 45 ticks in a 30-tick clip becomes 30, or it
        // would fall into a later pass of a loop.
        for (const AnimationEvent& e : clip->events)
            s.events.push_back({std::min(Time::SecondsToTicks(e.time), s.lengthTicks), e.method});
        for (const SpriteKeyframe& f : clip->frames) s.frames.push_back({Time::SecondsToTicks(f.time), f.sprite});
        // Sorting follows the clamp, and stability keeps events of equal time in the order they
        // were listed.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const TimedEvent& a, const TimedEvent& b) { return a.ticks < b.ticks; });
        // Of frames with equal times the last listed is shown, since currentSprite takes the last
        // one due.
        std::stable_sort(s.frames.begin(), s.frames.end(),
                         [](const TimedFrame& a, const TimedFrame& b) { return a.ticks < b.ticks; });
    }
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
    return true;
}

bool AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                       std::vector<AnimatorCondition> conditions, bool atEnd) {
    const int source = StateIndex(from);
    const int target = StateIndex(to);
    if (source < 0 || target < 0) {
        engine::LogError("animator transition \"", from, "\" -> \"", to, "\" names an unknown state");
        return false;
    }
    // Built aside and appended last, so an unknown parameter leaves the source state untouched.
    Transition t{target, {}, atEnd};
    for (const AnimatorCondition& c : conditions) {
        const int p = ParameterIndex(c.parameter);
        if (p < 0) {
            engine::LogError("animator transition \"", from, "\" -> \"", to, "\" names an unknown parameter \"",
                             c.parameter, "\"");
            return false;
        }
        t.conditions.emplace_back(p, c.value);
    }
    states_[source].transitions.push_back(std::move(t));
    return true;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace media
