#pragma once
// The textures made since the picture on screen was recorded. One of them
// may sit at the address of a freed texture that the shown draw list still
// names, so a command that draws a fresh texture never counts as unchanged.
// The texture cache and the font library add what they make; the renderer
// forgets them once it has shown a frame that uses them.

#include <SDL.h>

#include <unordered_set>

namespace host {

class FreshTextures {
public:
    void Add(SDL_Texture* texture) { made_.insert(texture); }
    bool Contains(SDL_Texture* texture) const { return made_.count(texture) != 0; }
    bool empty() const { return made_.empty(); }
    void Forget() { made_.clear(); }

private:
    std::unordered_set<SDL_Texture*> made_;
};

}  // namespace host
