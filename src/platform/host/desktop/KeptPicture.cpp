/*
 * Decides once, at construction, where a frame's pixels survive, then brackets each frame's
 * drawing: Begin picks the render target and tells whether the old picture can be built on, and
 * End brings a texture's content to the output. The held size ties them together, zero meaning
 * that nothing can be reused.
 */
#include "host/desktop/KeptPicture.h"

#include <cstdint>

#include "engine/Log.h"

namespace host {
namespace {
// Clears the output to `c`, presents it and reads a pixel back.
bool PresentedPixelStays(SDL_Renderer* renderer, SDL_Color c) {
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::uint8_t pixel[4] = {};
    const SDL_Rect one{0, 0, 1, 1};
    if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4) != 0) return false;
    return pixel[0] == c.r && pixel[1] == c.g && pixel[2] == c.b;
}
}  // namespace

KeptPicture::KeptPicture(SDL_Renderer* renderer, SDL_Color colour, Place place) : renderer_(renderer) {
    if (place == Place::Texture) return;
    // Two buffers that take turns would show the other frame's colour.
    SDL_Color off = colour;
    // Flipping the lowest bit changes blue by one without leaving its range: 255 becomes 254 and 0
    // becomes 1.
    off.b ^= 1;
    inBackBuffer_ = PresentedPixelStays(renderer, colour) && PresentedPixelStays(renderer, off);
}

KeptPicture::~KeptPicture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool KeptPicture::Holds(int width, int height) const {
    return width > 0 && width == heldWidth_ && height == heldHeight_;
}

bool KeptPicture::Begin(int width, int height) {
    // Asked before the next line stores the new size, or every call would find its own size held.
    const bool held = Holds(width, height);
    heldWidth_ = width, heldHeight_ = height;
    if (inBackBuffer_) return held;
    if (!texture_ || width != textureWidth_ || height != textureHeight_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        textureWidth_ = width, textureHeight_ = height;
        if (!texture_) {
            engine::LogError("desktop: cannot keep the picture in a texture: ", SDL_GetError());
        } else {
            // Copied pixel for pixel, its alpha ignored.
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        }
    }
    // A failed texture or target switch leaves the output as the target, so the frame still gets
    // drawn.
    drawingToTexture_ = texture_ && SDL_SetRenderTarget(renderer_, texture_) == 0;
    if (!drawingToTexture_) heldWidth_ = heldHeight_ = 0;  // drawn straight to the output, kept nowhere
    return held && drawingToTexture_;
}

void KeptPicture::End() {
    if (!drawingToTexture_) return;
    // The texture must stop being the target before it can be the source of the copy.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    drawingToTexture_ = false;
}

bool KeptPicture::Read(SDL_Rect area, void* pixels, int pitch) {
    const bool fromTexture = !inBackBuffer_ && texture_ && SDL_SetRenderTarget(renderer_, texture_) == 0;
    const bool read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
    // Puts the output back as the target even when the read failed.
    if (fromTexture) SDL_SetRenderTarget(renderer_, nullptr);
    return read;
}

}  // namespace host
