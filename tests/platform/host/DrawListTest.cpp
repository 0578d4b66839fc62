#ifdef LUDO_HAVE_DESKTOP

#include "host/desktop/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "host/desktop/ChangedAreas.h"
#include "host/desktop/OpaqueCore.h"
#include "media/Texture.h"
#include "platform/host/UnderDisplay.h"

namespace {
using host::ChangedAreas;
using host::DrawList;

// Textures are only compared, never drawn, in the first tests.
SDL_Texture* FakeTexture(int n) { return reinterpret_cast<SDL_Texture*>(static_cast<std::uintptr_t>(n) * 64); }

std::vector<SDL_Vertex> Quad(float x, Uint8 alpha = 255, float y = 0) {
    const SDL_Color c{255, 255, 255, alpha};
    return {{{x, y}, c, {0, 0}}, {{x + 10, y}, c, {1, 0}}, {{x + 10, y + 10}, c, {1, 1}}, {{x, y + 10}, c, {0, 1}}};
}
const std::vector<int> kQuadIndices{0, 1, 2, 0, 2, 3};
const SDL_Rect kClip{0, 0, 50, 50};
const SDL_Rect kWhole{0, 0, 200, 100};

// Two quads of texture 1 with `between` in between.
DrawList TwoQuads(const std::function<void(DrawList&)>& between = {}) {
    DrawList list;
    list.AddTriangles(FakeTexture(1), Quad(0), kQuadIndices);
    if (between) between(list);
    list.AddTriangles(FakeTexture(1), Quad(20), kQuadIndices);
    return list;
}

std::vector<SDL_Rect> Changes(const DrawList& shown, const DrawList& next, const host::FreshTextures& fresh = {}) {
    return ChangedAreas(shown, next, fresh, kWhole);
}

bool Covers(const std::vector<SDL_Rect>& areas, SDL_Rect r) {
    for (const SDL_Rect& a : areas) {
        SDL_Rect both;
        if (SDL_IntersectRect(&a, &r, &both) && SDL_RectEquals(&both, &r)) return true;
    }
    return false;
}
}  // namespace

// Lists built alike have no changed area; lists that differ anywhere do.
TEST(DrawList, EqualListsAreTheSameDrawingAndAnyDifferenceShows) {
    const struct {
        const char* what;
        std::function<void(DrawList&)> add;
    } lists[] = {
        {"a quad", [](DrawList& l) { l.AddTriangles(FakeTexture(1), Quad(40), kQuadIndices); }},
        {"a vertex's alpha", [](DrawList& l) { l.AddTriangles(FakeTexture(1), Quad(40, 254), kQuadIndices); }},
        {"a vertex's place", [](DrawList& l) { l.AddTriangles(FakeTexture(1), Quad(41), kQuadIndices); }},
        {"the texture", [](DrawList& l) { l.AddTriangles(FakeTexture(3), Quad(40), kQuadIndices); }},
        {"the clip",
         [](DrawList& l) {
             l.SetClip(&kClip);
             l.AddTriangles(FakeTexture(1), Quad(40), kQuadIndices);
         }},
        {"the triangles' order", [](DrawList& l) { l.AddTriangles(FakeTexture(1), Quad(40), {0, 2, 3, 0, 1, 2}); }},
        {"a copy", [](DrawList& l) { l.AddCopy(FakeTexture(1), {0, 0, 5, 5}, {255, 255, 255, 255}); }},
        {"a copy's tint", [](DrawList& l) { l.AddCopy(FakeTexture(1), {0, 0, 5, 5}, {255, 255, 0, 255}); }},
    };
    for (const auto& a : lists)
        for (const auto& b : lists)
            EXPECT_EQ(Changes(TwoQuads(a.add), TwoQuads(b.add)).empty(), &a == &b) << a.what << " against " << b.what;
    EXPECT_TRUE(Changes(TwoQuads([](DrawList& l) { l.SetClip(nullptr); }), TwoQuads()).empty())
        << "the clip in force, set again";
    DrawList cleared = TwoQuads();
    cleared.Clear();
    EXPECT_TRUE(Changes(cleared, DrawList()).empty());
}

// Each edit of a row of quads: the areas cover what it touches and nothing
// of the quads it leaves alone.
TEST(DrawList, ChangedAreasCoverWhatAnEditTouchesAndSpareTheRest) {
    const auto row = [](const std::function<void(DrawList&, int)>& each) {
        DrawList list;
        for (int i = 0; i < 8; ++i) each(list, i);
        return list;
    };
    const auto plain = [](DrawList& l, int i) { l.AddTriangles(FakeTexture(1), Quad(i * 20.f), kQuadIndices); };
    const DrawList shown = row(plain);
    const struct {
        const char* what;
        std::function<void(DrawList&, int)> each;
        std::vector<int> touched;  // the quads whose place must be redrawn
    } edits[] = {
        {"a quad faded", [&](DrawList& l, int i) { l.AddTriangles(FakeTexture(1), Quad(i * 20.f, i == 3 ? 100 : 255), kQuadIndices); }, {3}},
        {"a quad gone", [&](DrawList& l, int i) { if (i != 5) plain(l, i); }, {5}},
        {"a quad added on top of another",
         [&](DrawList& l, int i) {
             plain(l, i);
             if (i == 2) l.AddTriangles(FakeTexture(2), Quad(120), kQuadIndices);
         }, {6}},
        {"two quads far apart changed", [&](DrawList& l, int i) { l.AddTriangles(FakeTexture(i == 0 || i == 7 ? 2 : 1), Quad(i * 20.f), kQuadIndices); }, {0, 7}},
        {"a quad moved down", [&](DrawList& l, int i) { l.AddTriangles(FakeTexture(1), Quad(i * 20.f, 255, i == 4 ? 50 : 0), kQuadIndices); }, {4}},
    };
    for (const auto& edit : edits) {
        const auto areas = Changes(shown, row(edit.each));
        EXPECT_FALSE(areas.empty()) << edit.what;
        for (int i = 0; i < 8; ++i) {
            const SDL_Rect quad{i * 20, 0, 10, 10};
            const bool touched = std::find(edit.touched.begin(), edit.touched.end(), i) != edit.touched.end();
            if (touched) {
                EXPECT_TRUE(Covers(areas, quad)) << edit.what << ": quad " << i;
                continue;
            }
            for (const SDL_Rect& a : areas) EXPECT_FALSE(SDL_HasIntersection(&a, &quad)) << edit.what << ": quad " << i;
        }
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b)
                EXPECT_FALSE(SDL_HasIntersection(&areas[a], &areas[b])) << edit.what << ": overlapping areas";
    }
}

// A frame drawn as its four sides (as a sliced image with a see-through
// middle is) that fades: the areas are its sides, and its middle, where
// nothing changed, is not redrawn, though the sides' bounds overlap at the
// corners.
TEST(DrawList, AFadingFramesSidesAreRedrawnAndItsMiddleSpared) {
    const auto side = [](float x0, float y0, float x1, float y1, Uint8 alpha) {
        const SDL_Color c{255, 255, 255, alpha};
        return std::vector<SDL_Vertex>{
            {{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
    };
    const auto frame = [&](Uint8 alpha) {
        DrawList list;
        list.AddTriangles(FakeTexture(1), Quad(0), kQuadIndices);  // something beside it, unchanged
        for (const auto& v : {side(40, 10, 140, 20, alpha), side(40, 20, 50, 80, alpha), side(130, 20, 140, 80, alpha),
                              side(40, 80, 140, 90, alpha)})
            list.AddTriangles(FakeTexture(2), v, kQuadIndices);
        return list;
    };
    const auto areas = Changes(frame(100), frame(120));
    // The areas do not overlap, so the parts of a side in them add up to it
    // when they cover it.
    for (const SDL_Rect& sideRect :
         {SDL_Rect{40, 10, 100, 10}, SDL_Rect{40, 20, 10, 60}, SDL_Rect{130, 20, 10, 60}, SDL_Rect{40, 80, 100, 10}}) {
        int covered = 0;
        for (const SDL_Rect& a : areas) {
            SDL_Rect both;
            if (SDL_IntersectRect(&a, &sideRect, &both)) covered += both.w * both.h;
        }
        EXPECT_EQ(covered, sideRect.w * sideRect.h) << sideRect.x << "," << sideRect.y;
    }
    const SDL_Rect middle{52, 22, 76, 56}, beside{0, 0, 10, 10};
    for (const SDL_Rect& a : areas) {
        EXPECT_FALSE(SDL_HasIntersection(&a, &middle)) << a.x << "," << a.y << " " << a.w << "x" << a.h;
        EXPECT_FALSE(SDL_HasIntersection(&a, &beside));
    }
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b) EXPECT_FALSE(SDL_HasIntersection(&areas[a], &areas[b]));
}

// Two overlapping quads that swap places in the list swap which one is on
// top; a command drawing a fresh texture is redrawn even when its list
// entry is unchanged (the texture may have been made at a freed one's
// address); a command clipped away entirely draws nothing and changes
// nothing; a list unlike the last one is redrawn whole.
TEST(DrawList, OrderFreshTexturesAndClipsCountAndTooManyEditsRedrawAll) {
    DrawList aOverB, bOverA;
    aOverB.AddTriangles(FakeTexture(1), Quad(0), kQuadIndices);
    aOverB.AddTriangles(FakeTexture(2), Quad(5), kQuadIndices);
    bOverA.AddTriangles(FakeTexture(2), Quad(5), kQuadIndices);
    bOverA.AddTriangles(FakeTexture(1), Quad(0), kQuadIndices);
    EXPECT_TRUE(Covers(Changes(aOverB, bOverA), {5, 0, 5, 10}));

    host::FreshTextures fresh;
    fresh.Add(FakeTexture(2));
    EXPECT_TRUE(Covers(Changes(aOverB, aOverB, fresh), {5, 0, 10, 10}));
    EXPECT_FALSE(Covers(Changes(aOverB, aOverB, fresh), {0, 0, 5, 10}));

    DrawList hidden = aOverB;
    const SDL_Rect away{100, 50, 10, 10};
    hidden.SetClip(&away);
    hidden.AddTriangles(FakeTexture(3), Quad(0), kQuadIndices);
    EXPECT_EQ(hidden.size(), aOverB.size());
    EXPECT_TRUE(Changes(aOverB, hidden).empty());

    DrawList many, others;
    for (int i = 0; i < 400; ++i) {
        many.AddTriangles(FakeTexture(1), Quad(static_cast<float>(i % 19)), kQuadIndices);
        others.AddTriangles(FakeTexture(2), Quad(static_cast<float>(i % 19)), kQuadIndices);
    }
    const auto areas = Changes(many, others);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_TRUE(SDL_RectEquals(&areas[0], &kWhole));
}

namespace {
// Two pictures, `partly` and `whole`, drawn by one renderer into textures.
class Pictures {
public:
    explicit Pictures(SDL_Renderer* renderer) : renderer_(renderer) {
        for (SDL_Texture*& t : targets_)
            t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWhole.w, kWhole.h);
    }
    ~Pictures() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        for (SDL_Texture* t : targets_) SDL_DestroyTexture(t);
    }
    bool ok() const { return targets_[0] && targets_[1]; }
    // 8 x 8 texels of `a` and `b` in diagonal stripes, with a frame of
    // `edge`.
    SDL_Texture* MakeTexture(SDL_Color a, SDL_Color b, SDL_Color edge, host::OpaqueCore& core) {
        media::Texture texels(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const SDL_Color c = x % 7 == 0 || y % 7 == 0 ? edge : (x + y) % 3 ? a : b;
                const Uint8 rgba[4] = {c.r, c.g, c.b, c.a};
                std::copy(rgba, rgba + 4, texels.pixels().begin() + (y * 8 + x) * 4);
            }
        core = host::FindOpaqueCore(texels);
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8);
        SDL_UpdateTexture(t, nullptr, texels.pixels().data(), 8 * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures_.push_back(t);
        return t;
    }
    // Everything of `list`, or only `areas` of it over what is there.
    void Draw(bool partly, const DrawList& list, const std::vector<SDL_Rect>* areas = nullptr) {
        SDL_SetRenderTarget(renderer_, targets_[partly]);
        const std::vector<SDL_Rect> all{kWhole};
        for (const SDL_Rect& area : areas ? *areas : all) list.Submit(renderer_, area, {24, 26, 34, 255});
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    std::vector<Uint32> Pixels(bool partly) {
        std::vector<Uint32> out(static_cast<std::size_t>(kWhole.w * kWhole.h));
        SDL_SetRenderTarget(renderer_, targets_[partly]);
        SDL_RenderReadPixels(renderer_, &kWhole, SDL_PIXELFORMAT_ARGB8888, out.data(), kWhole.w * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        return out;
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* targets_[2] = {};
    std::vector<SDL_Texture*> textures_;
};

// A scene of sprites: place, size, turn, tint, texture, clip.
struct Sprite {
    float x, y, size, turn;
    SDL_Color tint;
    int texture;
    bool clipped;
};

struct Textures {
    std::vector<SDL_Texture*> made;
    std::vector<host::OpaqueCore> cores;
};

void Record(DrawList& list, const std::vector<Sprite>& sprites, const Textures& textures) {
    list.Clear();
    const SDL_Rect clip{30, 20, 120, 60};
    for (const Sprite& s : sprites) {
        list.SetClip(s.clipped ? &clip : nullptr);
        std::vector<SDL_Vertex> v;
        const float c = std::cos(s.turn) * s.size / 2, n = std::sin(s.turn) * s.size / 2;
        const float corners[4][2] = {{-c + n, -n - c}, {c + n, n - c}, {c - n, n + c}, {-c - n, -n + c}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
            v.push_back({{s.x + corners[k][0], s.y + corners[k][1]}, s.tint, {uv[k][0], uv[k][1]}});
        const auto i = static_cast<std::size_t>(s.texture);
        list.AddTriangles(textures.made[i], v, kQuadIndices, textures.cores[i].empty() ? nullptr : &textures.cores[i]);
    }
}

// Random scenes changed by random edits, 120 frames: a picture redrawn only
// in the changed areas over the last one is the picture drawn whole.
// `upright`: half the sprites are upright, at whole pixels, half pixels or
// anywhere.
void ExpectPartlyRedrawnPicturesWhole(SDL_Renderer* renderer, bool upright) {
    Pictures pictures(renderer);
    ASSERT_TRUE(pictures.ok()) << SDL_GetError();
    std::mt19937 random(18);
    const auto number = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const auto byte = [&] { return static_cast<Uint8>(random() % 256); };
    // See-through, opaque in the middle, opaque.
    Textures textures;
    for (int i = 0; i < 4; ++i) {
        const Uint8 alpha = i < 2 ? static_cast<Uint8>(i * 80 + 15) : 255;
        const SDL_Color a{byte(), byte(), byte(), alpha}, b{byte(), byte(), byte(), 255};
        const SDL_Color edge{byte(), byte(), byte(), static_cast<Uint8>(i == 2 ? 120 : alpha)};
        textures.cores.emplace_back();
        textures.made.push_back(pictures.MakeTexture(a, b, edge, textures.cores.back()));
    }
    EXPECT_TRUE(textures.cores[1].empty());
    EXPECT_FALSE(textures.cores[2].empty() || textures.cores[2].whole);
    EXPECT_TRUE(textures.cores[3].whole);
    const auto randomSprite = [&] {
        const bool straight = upright && random() % 2;
        const float snap = random() % 3 == 0 ? 0.5f : 0.f;
        const float x = straight && random() % 3 ? std::round(number(-10, 210)) + snap : number(-10, 210);
        const float y = straight && random() % 3 ? std::round(number(-10, 110)) + snap : number(-10, 110);
        // Large upright sprites, often covering the small ones' changes.
        return Sprite{x, y, std::round(straight ? number(30, 120) : number(4, 40)), straight ? 0.f : number(0.1f, 3.1f),
                      {byte(), byte(), byte(), static_cast<Uint8>(random() % 2 ? 255 : byte())},
                      static_cast<int>(random() % 4), random() % 4 == 0};
    };
    std::vector<Sprite> sprites;
    for (int i = 0; i < 30; ++i) sprites.push_back(randomSprite());
    DrawList shown, next;
    Record(shown, sprites, textures);
    pictures.Draw(true, shown);
    for (int frame = 0; frame < 120 && !::testing::Test::HasFailure(); ++frame) {
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
            const std::size_t i = random() % sprites.size();
            switch (random() % 5) {
            case 0: sprites[i].x += number(-8, 8), sprites[i].y += number(-8, 8); break;
            case 1: sprites[i].tint.a = byte(); break;
            case 2: sprites.insert(sprites.begin() + static_cast<std::ptrdiff_t>(i), randomSprite()); break;
            case 3: if (sprites.size() > 5) sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(i)); break;
            case 4: std::swap(sprites[i], sprites[random() % sprites.size()]); break;
            }
        }
        Record(next, sprites, textures);
        const auto areas = ChangedAreas(shown, next, {}, kWhole);
        pictures.Draw(true, next, &areas);
        pictures.Draw(false, next);
        EXPECT_EQ(pictures.Pixels(true), pictures.Pixels(false)) << "frame " << frame;
        std::swap(shown, next);
    }
}
}  // namespace

// On SDL's software renderer, which draws an upright sprite as a scaled copy
// that samples differently when clipped (so the host redraws whole there),
// with turned sprites only.
TEST(DrawList, RedrawingTheChangedAreasGivesTheWholeRedrawsPicture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWhole.w, kWhole.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    ExpectPartlyRedrawnPicturesWhole(renderer, false);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// On OpenGL (under Xvfb, Mesa's software rasteriser), upright and opaque
// sprites too.
TEST(DrawList, OnOpenGLUprightAndOpaqueSpritesRedrawnInPartGiveTheWholePicture) {
    RUN_WITH_DISPLAY();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("draw list", 0, 0, kWhole.w, kWhole.h, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    if (renderer) ExpectPartlyRedrawnPicturesWhole(renderer, true);
    else ADD_FAILURE() << "no OpenGL renderer: " << SDL_GetError();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

#endif
