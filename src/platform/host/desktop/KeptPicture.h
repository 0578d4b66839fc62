#pragma once
// Where the last frame's pixels stay between frames, so that the next one
// need redraw only what changed: the output's back buffer itself when the
// driver leaves it as it was after a present (Mesa's software rasteriser
// does; a driver that flips buffers does not, and SDL does not say), else a
// target texture the size of the output, copied to it at the end of each
// frame. Copying costs a full-screen draw, which on a CPU rasteriser is most
// of a frame's cost, hence the back buffer wherever it keeps.
//
//   KeptPicture picture(renderer, background);
//   if (!picture.Begin(width, height)) { ... draw everything ... }
//   else { ... draw the changed areas ... }
//   picture.End();
//   SDL_RenderPresent(renderer);

#include <SDL.h>

namespace host {

class KeptPicture {
public:
    enum class Place { BackBufferWhereItKeeps, Texture };
    // With BackBufferWhereItKeeps, presents two frames of `colour` (the
    // second with its blue one step off) to learn whether the back buffer
    // keeps its pixels.
    KeptPicture(SDL_Renderer* renderer, SDL_Color colour, Place place = Place::BackBufferWhereItKeeps);
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    bool inBackBuffer() const { return inBackBuffer_; }
    // True when the kept picture holds the last frame at this size.
    bool Holds(int width, int height) const;
    // Makes the picture the render target; false when it holds nothing to
    // build on (a new size, the first frame, a lost texture, or nowhere to
    // keep it, when the frame is drawn straight to the output).
    bool Begin(int width, int height);
    // Back to the output, the picture copied to it.
    void End();
    // What was kept is gone (the driver reset its textures, say).
    void Forget() { heldWidth_ = heldHeight_ = 0; }
    // `area` of the picture as RGBA bytes; false when it cannot be read.
    bool Read(SDL_Rect area, void* pixels, int pitch);

private:
    SDL_Renderer* renderer_;
    bool inBackBuffer_ = false;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool drawingToTexture_ = false;
    int heldWidth_ = 0, heldHeight_ = 0;  // 0: nothing held
};

}  // namespace host
