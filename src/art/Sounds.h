#pragma once
// The sound catalogue: every clip of the game, synthesised in code on its
// first request and then shared by every device of the process (thread-safe;
// clips never change).
//
//   audio->_click = art::Sounds::Get("Click");
//
// Effects: Click, Intro, Jump, Kill, Safe, Active (a token leaves its base),
// Dice, Win, Success, GameOver, FastMove, ChatReceived, ChatNotification,
// Coins. Music loops: BackgroundMusic, SearchMusic.

#include <string>
#include <vector>

#include "media/AudioClip.h"

namespace art {

class Sounds {
public:
    // Null (and logged) for a name the catalogue does not know.
    static media::AudioClipPtr Get(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace art
