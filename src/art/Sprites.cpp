/*
 * Draws sprites on demand and keeps them in one process-wide catalogue, which fills its registry
 * when first used. Get looks in the drawn sprites first, then asks the registry for the drawing,
 * runs it and stores the result. The mutex guards the two maps; the registry stays unchanged after
 * construction.
 */
#include "art/Sprites.h"

#include <map>
#include <mutex>

#include "art/AvatarArt.h"
#include "art/BoardArt.h"
#include "art/DiceArt.h"
#include "art/FlagArt.h"
#include "art/GiftArt.h"
#include "art/IconArt.h"
#include "art/SmileyArt.h"
#include "art/SpriteRegistry.h"
#include "art/TokenArt.h"
#include "art/TrophyArt.h"
#include "art/UiArt.h"
#include "engine/Log.h"

namespace art {
namespace {
// Process-wide on purpose: the pictures are the same for every device and
// are only read once drawn.
struct Catalogue {
    SpriteRegistry registry;
    std::mutex mutex;
    std::map<std::string, media::SpritePtr> drawn;
    std::map<std::string, bool> unknownLogged;

    Catalogue() {
        BoardArt::Register(registry);
        TokenArt::Register(registry);
        DiceArt::Register(registry);
        UiArt::Register(registry);
        IconArt::Register(registry);
        AvatarArt::Register(registry);
        FlagArt::Register(registry);
        TrophyArt::Register(registry);
        SmileyArt::Register(registry);
        GiftArt::Register(registry);
    }
};

Catalogue& Instance() {
    static Catalogue catalogue;
    return catalogue;
}
}  // namespace

// A drawing runs with the mutex held, so it must not call back into Get, Has or UnloadUnused:
// std::mutex is not recursive and the thread would block itself.
media::SpritePtr Sprites::Get(const std::string& name) {
    Catalogue& c = Instance();
    std::lock_guard lock(c.mutex);
    if (auto it = c.drawn.find(name); it != c.drawn.end()) return it->second;
    Drawing drawing = c.registry.Find(name);
    if (!drawing) {
        // The first miss inserts false here and logs; the next line sets it to true, which
        // silences later misses of the same name.
        if (!c.unknownLogged[name]) engine::LogWarning("art: no sprite named ", name);
        c.unknownLogged[name] = true;
        return nullptr;
    }
    auto sprite = std::make_shared<const media::Sprite>(name, drawing(), c.registry.BorderOf(name));
    c.drawn.emplace(name, sprite);
    return sprite;
}

bool Sprites::Has(const std::string& name) {
    Catalogue& c = Instance();
    std::lock_guard lock(c.mutex);
    return c.drawn.count(name) || c.registry.Find(name);
}

int Sprites::UnloadUnused() {
    Catalogue& c = Instance();
    std::lock_guard lock(c.mutex);
    // Under the lock nobody can take a new share of a sprite only the map holds.
    return static_cast<int>(std::erase_if(c.drawn, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

// Needs no lock, because it reads only the registry.
std::vector<std::string> Sprites::Names() { return Instance().registry.Names(); }

}  // namespace art
