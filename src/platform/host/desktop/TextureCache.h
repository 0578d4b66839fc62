#pragma once
// The GPU copies of textures: uploaded on first use and again when a
// texture's revision changes; dropped when the texture is gone. Counts the
// bytes it holds (4 a pixel) and tells `fresh` what it makes. Keeps what it
// learns of their pixels: each one's opaque core and the visible part of
// the regions asked about.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "host/desktop/FreshTextures.h"
#include "host/desktop/OpaqueCore.h"
#include "media/Texture.h"

namespace host {

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, FreshTextures& fresh) : renderer_(renderer), fresh_(fresh) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for an empty texture or when the upload fails.
    SDL_Texture* Get(const std::shared_ptr<const media::Texture>& texture);
    // A 1 x 1 white texture, for plain colour rectangles.
    SDL_Texture* White();
    // Frees the copies of textures that no longer exist.
    void Sweep();
    // The opaque part of one of its textures; null when there is none.
    const OpaqueCore* Core(SDL_Texture* texture) const;
    // VisibleTexels() of `region` of `source`, which Get() made `texture` of.
    SDL_Rect Visible(SDL_Texture* texture, const media::Texture& source, SDL_Rect region);

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::weak_ptr<const media::Texture> source;
        std::uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
    };
    void Release(Entry& entry);
    SDL_Renderer* renderer_;
    FreshTextures& fresh_;
    std::map<const media::Texture*, Entry> entries_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<SDL_Texture*, OpaqueCore> cores_;
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, SDL_Rect> visible_;
    std::size_t bytes_ = 0;
};

}  // namespace host
