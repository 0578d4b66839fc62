#pragma once
// The state machine an Animator runs: boolean parameters, states that play
// a clip (or none), and transitions between states on parameter values. One
// controller serves every animator that shares the asset.
//
//   auto die = std::make_shared<media::AnimatorController>();
//   die->AddParameter("BLUE");
//   die->AddState("Idle");                 // the first state is the entry state
//   die->AddState("RollBLUE", rollBlue);
//   die->AddTransition("Idle", "RollBLUE", {{"BLUE", true}});
//
// Names are checked when they are added: a duplicate, or a transition that
// names an unknown state or parameter, is refused with a logged error.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "media/AnimationClip.h"

namespace media {

struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

class AnimatorController {
public:
    // Times of a state's clip, in ticks of the engine's clock (Time.h).
    struct TimedEvent {
        double ticks;
        std::string method;
    };
    struct TimedFrame {
        double ticks;
        SpritePtr sprite;
    };
    struct Transition {
        int to;
        std::vector<std::pair<int, bool>> conditions;  // parameter index, value
        bool atEnd;
    };
    struct State {
        std::string name;
        AnimationClipPtr clip;
        double lengthTicks = 0;
        bool loop = false;                // only for a clip longer than zero
        std::vector<TimedEvent> events;   // in time order, none after the end
        std::vector<TimedFrame> frames;   // in time order
        std::vector<Transition> transitions;
    };
    struct Parameter {
        std::string name;
        bool defaultValue;
    };

    bool AddParameter(std::string name, bool defaultValue = false);
    bool AddState(std::string name, AnimationClipPtr clip = nullptr);
    // From `from` to `to` as soon as every condition holds; with `atEnd` only
    // once the clip of `from` has played to its end (for a looping clip: at
    // least one whole pass). Transitions of a state are tried in the order
    // they were added.
    bool AddTransition(const std::string& from, const std::string& to, std::vector<AnimatorCondition> conditions,
                       bool atEnd = false);

    // -1 when there is none of that name.
    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }

private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
};

}  // namespace media
