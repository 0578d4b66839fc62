/*
 * Resolves a sprite name to the function that draws it, without drawing anything. Fixed names win
 * over families, and families are tried in the order they were added.
 */
#include "art/SpriteRegistry.h"

namespace art {

Drawing SpriteRegistry::Find(const std::string& name) const {
    if (auto it = fixed_.find(name); it != fixed_.end()) return it->second.drawing;
    for (const auto& family : families_) {
        // The bare prefix, such as "Flag_", is no match: the suffix must not be empty.
        if (name.size() <= family.prefix.size() || name.compare(0, family.prefix.size(), family.prefix) != 0) continue;
        std::string suffix = name.substr(family.prefix.size());
        if (family.accepts(suffix))
            return [drawing = family.drawing, suffix] { return drawing(suffix); };
    }
    return nullptr;
}

media::SpriteBorder SpriteRegistry::BorderOf(const std::string& name) const {
    const auto it = fixed_.find(name);
    return it == fixed_.end() ? media::SpriteBorder{} : it->second.border;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, fixed] : fixed_) names.push_back(name);
    return names;
}

}  // namespace art
