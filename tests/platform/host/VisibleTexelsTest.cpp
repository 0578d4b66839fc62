#ifdef LUDO_HAVE_DESKTOP

#include "host/desktop/VisibleTexels.h"

#include <gtest/gtest.h>

#include "media/Texture.h"

namespace {
// 16 x 16, clear but for one faint texel at (5, 6).
media::Texture OneFaintTexel() {
    media::Texture texture(16, 16);
    texture.Fill(engine::Color{1, 1, 1, 0});
    texture.SetPixel(5, 6, engine::Color::FromBytes(255, 255, 255, 1));
    return texture;
}
}  // namespace

// The texels within a texel of the one with any alpha, and the half texel
// beyond, are what a filtered sample can pick up; a region one texel off
// still reaches it, two texels off shows nothing.
TEST(VisibleTexels, AreTheRegionsTexelsThatALinearSampleOfAnyAlphaCanReach) {
    const media::Texture faint = OneFaintTexel();
    const struct {
        const char* what;
        SDL_Rect region, visible;
    } cases[] = {
        {"the whole texture", {0, 0, 16, 16}, {4, 5, 3, 3}},
        {"a region ending before it", {0, 0, 5, 16}, {4, 5, 1, 3}},
        {"a region starting a texel after it", {6, 0, 10, 16}, {6, 5, 1, 3}},
        {"a region starting two texels after it", {7, 0, 9, 16}, {7, 0, 0, 0}},
        {"a region above it", {0, 0, 16, 4}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const SDL_Rect got = host::VisibleTexels(faint, c.region);
        if (c.visible.w == 0) {
            EXPECT_EQ(got.w, 0) << c.what;
            continue;
        }
        EXPECT_TRUE(SDL_RectEquals(&got, &c.visible))
            << c.what << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
    media::Texture opaque(8, 4);
    opaque.Fill(engine::Color::White());
    const SDL_Rect part{2, 1, 3, 2};
    const SDL_Rect got = host::VisibleTexels(opaque, part);
    EXPECT_TRUE(SDL_RectEquals(&got, &part)) << "an opaque texture shows all of any region";
}

#endif
