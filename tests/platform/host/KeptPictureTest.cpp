#ifdef LUDO_HAVE_DESKTOP

#include "host/desktop/KeptPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
using host::KeptPicture;

constexpr SDL_Color kBackground{24, 26, 34, 255};

// SDL's software renderer drawing into memory, which keeps its pixels.
struct Output {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Output() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Fill(SDL_Rect r, Uint8 red) {
        SDL_SetRenderDrawColor(renderer, red, 0, 0, 255);
        SDL_RenderFillRect(renderer, &r);
    }
    Uint8 RedOnOutput(int x, int y) const {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x], surface->format, &r, &g, &b);
        return r;
    }
};
}  // namespace

TEST(KeptPicture, AnOutputThatKeepsItsPixelsKeepsThePictureItself) {
    Output out;
    ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
    KeptPicture picture(out.renderer, kBackground);
    EXPECT_TRUE(picture.inBackBuffer());
    EXPECT_FALSE(picture.Begin(40, 30)) << "nothing held before the first frame";
    picture.End();
    EXPECT_TRUE(picture.Begin(40, 30));
    picture.End();
}

// In a texture: what was drawn stays from frame to frame, reaches the
// output at each end, and is read back; a new size or a loss starts over.
TEST(KeptPicture, ATexturePictureHoldsTheLastFrameUntilTheSizeChangesOrItIsLost) {
    Output out;
    ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
    KeptPicture picture(out.renderer, kBackground, KeptPicture::Place::Texture);
    EXPECT_FALSE(picture.inBackBuffer());
    EXPECT_FALSE(picture.Holds(40, 30));
    EXPECT_FALSE(picture.Begin(40, 30));
    out.Fill({0, 0, 40, 30}, 10);
    out.Fill({5, 5, 10, 10}, 200);
    picture.End();
    EXPECT_EQ(out.RedOnOutput(7, 7), 200);
    // The output is drawn over; the next frame changes a corner only.
    out.Fill({0, 0, 40, 30}, 0);
    ASSERT_TRUE(picture.Begin(40, 30));
    out.Fill({30, 20, 5, 5}, 120);
    picture.End();
    EXPECT_EQ(out.RedOnOutput(7, 7), 200) << "kept from the frame before";
    EXPECT_EQ(out.RedOnOutput(32, 22), 120);
    EXPECT_EQ(out.RedOnOutput(20, 2), 10);
    std::uint8_t pixel[4] = {};
    ASSERT_TRUE(picture.Read({7, 7, 1, 1}, pixel, 4));
    EXPECT_EQ(pixel[0], 200);
    EXPECT_FALSE(picture.Begin(20, 30)) << "a new size";
    picture.End();
    picture.Forget();
    EXPECT_FALSE(picture.Begin(20, 30)) << "lost";
    picture.End();
}

#endif
