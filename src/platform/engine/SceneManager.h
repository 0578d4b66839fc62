#pragma once
// Scene loading on the current World (World.h has the timing).

#include <string>

#include "engine/World.h"

namespace engine {

class SceneManager {
public:
    static void RegisterScene(const std::string& name, SceneBuilder builder) {
        World::RegisterScene(name, std::move(builder));
    }
    static void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
    static const std::string& GetActiveSceneName() { return World::Current().activeSceneName(); }
};

}  // namespace engine
