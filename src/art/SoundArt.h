#pragma once
// The compositions of the game's sound clips, by name: the fourteen effects
// (Click, Intro, Jump, Kill, Safe, Active, Dice, Win, Success, GameOver,
// FastMove, ChatReceived, ChatNotification, Coins) and the two music loops
// (BackgroundMusic, SearchMusic). Mono, Synth::kRate samples a second.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace art {

class SoundArt {
public:
    using Composition = std::function<std::vector<std::int16_t>()>;
    static const std::map<std::string, Composition>& All();
};

}  // namespace art
