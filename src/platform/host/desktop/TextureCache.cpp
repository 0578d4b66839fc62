/*
 * Keeps one SDL texture for each live media texture, uploaded by Get() and freed through
 * Release(). Entries are keyed by the source's address and hold only a weak pointer, so the cache
 * does not keep a source alive. What is learnt of the pixels is keyed by the SDL handle, so
 * Release() drops it along with the texture and takes the bytes off the total. A handle from Get()
 * must not be kept for long: a later Get() after a revision change, or a Sweep() after the source
 * has gone, destroys it.
 */
#include "host/desktop/TextureCache.h"

#include <climits>

#include "engine/Log.h"
#include "host/desktop/VisibleTexels.h"

namespace host {
namespace {
std::size_t BytesOf(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const media::Texture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    Entry& entry = entries_[texture.get()];
    // A new texture may land at a freed one's address; comparing the locked weak pointer tells
    // them apart where address and revision could both match.
    if (entry.texture && entry.source.lock() == texture && entry.revision == texture->revision()) return entry.texture;
    Release(entry);
    entry.source = texture;
    entry.revision = texture->revision();
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                      texture->height());
    // Release() has left the entry empty, so the next Get() tries again.
    if (!entry.texture) {
        engine::LogError("desktop: cannot make a texture: ", SDL_GetError());
        return nullptr;
    }
    entry.bytes = BytesOf(texture->width(), texture->height());
    bytes_ += entry.bytes;
    fresh_.Add(entry.texture);
    if (const OpaqueCore core = FindOpaqueCore(*texture); !core.empty()) cores_[entry.texture] = core;
    SDL_UpdateTexture(entry.texture, nullptr, texture->pixels().data(), texture->width() * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return entry.texture;
}

SDL_Texture* TextureCache::White() {
    if (!white_) {
        const std::uint32_t pixel = 0xFFFFFFFF;
        white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (white_) {
            SDL_UpdateTexture(white_, nullptr, &pixel, 4);
            SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
            bytes_ += BytesOf(1, 1);
            fresh_.Add(white_);
            cores_[white_] = {0, 0, 1, 1, true};
        }
    }
    return white_;
}

const OpaqueCore* TextureCache::Core(SDL_Texture* texture) const {
    const auto it = cores_.find(texture);
    return it == cores_.end() ? nullptr : &it->second;
}

SDL_Rect TextureCache::Visible(SDL_Texture* texture, const media::Texture& source, SDL_Rect region) {
    // The handle comes first, so one texture's regions lie side by side in the map and Release()
    // can erase them as a range.
    const auto key = std::make_tuple(texture, region.x, region.y, region.w, region.h);
    const auto it = visible_.find(key);
    if (it != visible_.end()) return it->second;
    return visible_[key] = VisibleTexels(source, region);
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Release(Entry& entry) {
    if (!entry.texture) return;
    cores_.erase(entry.texture);
    // The bounds span every region of this handle. They must go with it, since a later SDL texture
    // may get the same address.
    visible_.erase(visible_.lower_bound(std::make_tuple(entry.texture, INT_MIN, INT_MIN, INT_MIN, INT_MIN)),
                   visible_.upper_bound(std::make_tuple(entry.texture, INT_MAX, INT_MAX, INT_MAX, INT_MAX)));
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    bytes_ -= entry.bytes;
    entry.bytes = 0;
}

}  // namespace host
