#pragma once
// An animation: a length, whether it loops, events that call a named method
// at a time of the clip, and optional sprite frames for a host that draws.
//
//   media::AnimationClip roll("RollBLUE", 0.5f);
//   roll.events.push_back({0.5f, "animationCompleted"});
//   controller->AddState("RollBLUE", std::make_shared<const media::AnimationClip>(std::move(roll)));
//
// Times are seconds from the start of a pass; an event at or after `length`
// fires at the end of every pass. A negative time counts as 0.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/Sprite.h"

namespace media {

struct AnimationEvent {
    float time = 0;
    std::string method;  // a method without arguments (Behaviour::Method)
};

// The sprite shown from `time` until the next frame.
struct SpriteKeyframe {
    float time = 0;
    SpritePtr sprite;
};

struct AnimationClip {
    AnimationClip(std::string name_, float length_, bool loop_ = false)
        : name(std::move(name_)), length(length_), loop(loop_) {}

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<SpriteKeyframe> frames;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace media
