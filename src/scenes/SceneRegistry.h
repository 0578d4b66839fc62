#pragma once
// Registers the builder of every scene of the game.

namespace scenes {

// The scene the game starts in: the loading scene.
inline constexpr const char* kFirstScene = "Loading";

void RegisterAllScenes();

}  // namespace scenes
