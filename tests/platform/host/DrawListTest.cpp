#ifdef LUDO_HAVE_DESKTOP

#include "host/desktop/DrawList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {
// Textures are only compared, never drawn here.
SDL_Texture* FakeTexture(int n) { return reinterpret_cast<SDL_Texture*>(static_cast<std::uintptr_t>(n) * 64); }

std::vector<SDL_Vertex> Quad(float x, Uint8 alpha = 255) {
    const SDL_Color c{255, 255, 255, alpha};
    return {{{x, 0}, c, {0, 0}}, {{x + 10, 0}, c, {1, 0}}, {{x + 10, 10}, c, {1, 1}}, {{x, 10}, c, {0, 1}}};
}
const std::vector<int> kQuadIndices{0, 1, 2, 0, 2, 3};
const SDL_Rect kClip{0, 0, 50, 50};

// Two quads of texture 1 with `between` in between.
host::DrawList TwoQuads(const std::function<void(host::DrawList&)>& between = {}) {
    host::DrawList list;
    list.AddTriangles(FakeTexture(1), Quad(0), kQuadIndices);
    if (between) between(list);
    list.AddTriangles(FakeTexture(1), Quad(20), kQuadIndices);
    return list;
}
}  // namespace

using host::DrawList;

// Lists built alike compare equal; lists that differ anywhere do not.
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
            EXPECT_EQ(TwoQuads(a.add) == TwoQuads(b.add), &a == &b) << a.what << " against " << b.what;
    EXPECT_TRUE(TwoQuads([](DrawList& l) { l.SetClip(nullptr); }) == TwoQuads()) << "the clip in force, set again";
    DrawList cleared = TwoQuads();
    cleared.Clear();
    EXPECT_TRUE(cleared == DrawList());
}

#endif
