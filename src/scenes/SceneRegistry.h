#pragma once
// Registers the builder of every scene of the game.

namespace scenes {

// The scene the game starts in.
inline constexpr const char* kFirstScene = "Boot";

void RegisterAllScenes();

}  // namespace scenes
