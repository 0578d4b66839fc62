/*
 * Records a frame as a list of commands and later replays the part of it that falls inside a given
 * area. AddTriangles() and AddCopy() let Place() clip the bounds and start the hash; triangles
 * then append their data to shared arrays that commands reach by offset, so Clear() has to empty
 * them all together. SubmitPart() searches backwards for a command that hides what came before it,
 * while DrawRange() replays forwards, because later commands lie on top. Same() compares commands
 * of two lists by hash first and by content after that.
 */
#include "host/desktop/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {
namespace {
// FNV-1a, continued from `h`.
std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}
constexpr std::uint64_t kSeed = 14695981039346656037ull;

// Only a negative width means no clip; a clip of width 0 is a real one and lets nothing through.
bool NoClip(const SDL_Rect& clip) { return clip.w < 0; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Widened before multiplying: 50000 by 50000 pixels is 2.5 billion, more than a 32-bit int holds.
long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// How often an area may be split round the rectangles that cover it.
constexpr int kSplits = 3;

// A pixel more on every side than the corners reach: what the rasteriser
// may touch.
int Outward(float v, bool up) {
    // Casting a float outside int's range is undefined, so values are held within a million either
    // way. An infinity or NaN becomes the limit on the side asked for, which makes the bounds too
    // large rather than too small.
    const float limit = 1e6f;
    const float clamped = std::isfinite(v) ? std::clamp(v, -limit, limit) : (up ? limit : -limit);
    // A low edge of 10.4 gives 9 and a high edge of 20.2 gives 22.
    return static_cast<int>(up ? std::ceil(clamped) + 1 : std::floor(clamped) - 1);
}
}  // namespace

void DrawList::Clear() {
    clip_ = {0, 0, -1, -1};
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::SetClip(const SDL_Rect* clip) { clip_ = clip ? *clip : SDL_Rect{0, 0, -1, -1}; }

bool DrawList::Place(Command& c, float x0, float y0, float x1, float y1) const {
    c.clip = clip_;
    SDL_Rect bounds{Outward(x0, false), Outward(y0, false), 0, 0};
    bounds.w = Outward(x1, true) - bounds.x;
    bounds.h = Outward(y1, true) - bounds.y;
    // On false the callers return before storing anything, so a command hidden by its clip leaves
    // no vertices behind.
    if (!NoClip(clip_) && !SDL_IntersectRect(&bounds, &clip_, &bounds)) return false;
    c.bounds = bounds;
    // Fields are hashed one at a time, since padding bytes inside Command could make equal
    // commands differ. The callers mix in what is particular to their kind.
    std::uint64_t h = Mix(kSeed, &c.kind, sizeof c.kind);
    h = Mix(h, &c.texture, sizeof c.texture);
    h = Mix(h, &c.clip, sizeof c.clip);
    c.hash = h;
    return true;
}

void DrawList::AddTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices, const OpaqueCore* core) {
    if (vertices.empty() || indices.empty()) return;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    Command c;
    c.kind = Kind::Triangles;
    c.texture = texture;
    if (!Place(c, x0, y0, x1, y1)) return;
    // One vertex below alpha 255 makes part of the shape translucent, so neither the unblended
    // drawing nor the cover may be used then.
    const bool fullAlpha = core && texture && std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) {
                               return v.color.a == 255;
                           });
    // Skipping the blend needs the whole texture opaque; with a smaller core the command is still
    // blended, yet it can hide what lies under that core.
    c.opaque = fullAlpha && core->whole;
    if (fullAlpha) c.cover = Cover(vertices, *core);
    // The offsets are taken before the vertices and indices are appended below, so they point at
    // this command's first ones.
    c.firstVertex = vertices_.size();
    c.vertexCount = vertices.size();
    c.firstIndex = indices_.size();
    c.indexCount = indices.size();
    c.hash = Mix(Mix(Mix(c.hash, &c.opaque, sizeof c.opaque), vertices.data(), vertices.size() * sizeof(SDL_Vertex)),
                 indices.data(), indices.size() * sizeof(int));
    commands_.push_back(c);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

SDL_Rect DrawList::Cover(const std::vector<SDL_Vertex>& vertices, const OpaqueCore& core) const {
    if (vertices.size() != 4) return {};
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // Written as a negated test so that a NaN extent is refused too.
    if (!(x1 - x0 < 1e6f && y1 - y0 < 1e6f)) return {};
    // Upright: each corner on two of the edges, the texture's u fixed along
    // the left and right edges and its v along the top and bottom.
    float uLeft = -1, uRight = -1, vTop = -1, vBottom = -1;
    // A negative value means not seen yet: the first corner on an edge sets its coordinate, and
    // the second must match it exactly.
    const auto agree = [](float& seen, float value) {
        if (seen < 0) seen = value;
        return seen == value;
    };
    int corners = 0;
    for (const SDL_Vertex& v : vertices) {
        const bool left = v.position.x == x0, right = v.position.x == x1;
        const bool top = v.position.y == y0, bottom = v.position.y == y1;
        if (!(left || right) || !(top || bottom) || (left && right) || (top && bottom)) return {};
        if (!agree(left ? uLeft : uRight, v.tex_coord.x) || !agree(top ? vTop : vBottom, v.tex_coord.y)) return {};
        // One bit for each corner: top left 1, top right 2, bottom left 4, bottom right 8. Four
        // vertices add up to 15 only when they sit on four different corners.
        corners |= (left ? 1 : 2) << (top ? 0 : 2);
    }
    // Equal coordinates on opposite edges would also make the mappings below divide by zero.
    if (corners != 15 || uLeft == uRight || vTop == vBottom) return {};
    // The core's edges on screen, within the rectangle.
    const auto screenX = [&](float u) { return std::clamp(x0 + (u - uLeft) * (x1 - x0) / (uRight - uLeft), x0, x1); };
    const auto screenY = [&](float v) { return std::clamp(y0 + (v - vTop) * (y1 - y0) / (vBottom - vTop), y0, y1); };
    // A mirrored picture has uLeft above uRight, which swaps the core's edges on screen, hence the
    // min and max.
    const float cx0 = std::min(screenX(core.u0), screenX(core.u1)), cx1 = std::max(screenX(core.u0), screenX(core.u1));
    const float cy0 = std::min(screenY(core.v0), screenY(core.v1)), cy1 = std::max(screenY(core.v0), screenY(core.v1));
    // The pixels wholly inside.
    SDL_Rect inside{static_cast<int>(std::ceil(cx0)), static_cast<int>(std::ceil(cy0)), 0, 0};
    inside.w = static_cast<int>(std::floor(cx1)) - inside.x;
    inside.h = static_cast<int>(std::floor(cy1)) - inside.y;
    if (inside.w <= 0 || inside.h <= 0) return {};
    if (!NoClip(clip_) && !SDL_IntersectRect(&inside, &clip_, &inside)) return {};
    return inside;
}

void DrawList::AddCopy(SDL_Texture* texture, SDL_FRect where, SDL_Color tint) {
    Command c;
    c.kind = Kind::Copy;
    c.texture = texture;
    if (!Place(c, where.x, where.y, where.x + where.w, where.y + where.h)) return;
    c.x = where.x, c.y = where.y, c.w = where.w, c.h = where.h;
    c.r = tint.r, c.g = tint.g, c.b = tint.b, c.a = tint.a;
    c.hash = Mix(Mix(c.hash, &where, sizeof where), &tint, sizeof tint);
    commands_.push_back(c);
}

void DrawList::Submit(SDL_Renderer* renderer, SDL_Rect area, SDL_Color background) const {
    SubmitPart(renderer, area, background, commands_.size(), kSplits);
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Where the last command that surely covers a good part of the area does,
// nothing before it shows: there only it and what follows are drawn, and
// the rest of the area, up to four strips, on its own.
void DrawList::SubmitPart(SDL_Renderer* renderer, SDL_Rect area, SDL_Color background, std::size_t end,
                          int splits) const {
    // Walking back from the end finds the topmost cover first, which spares the most commands
    // beneath it. Once no splits are left, the area is filled and drawn in full.
    for (std::size_t k = end; splits > 0 && k-- > 0;) {
        SDL_Rect core;
        // A cover counts from a quarter of the area: in 100 by 100 pixels a core of 50 by 50 still
        // passes. Smaller ones would cost more strips than they save.
        if (!SDL_IntersectRect(&commands_[k].cover, &area, &core) || 4 * Area(core) < Area(area)) continue;
        // No background is needed here, as command k paints every pixel of the core.
        DrawRange(renderer, core, k, end);
        const int coreRight = core.x + core.w, coreBottom = core.y + core.h;
        const int areaRight = area.x + area.w, areaBottom = area.y + area.h;
        // Top and bottom take the full width, left and right only the core's height, so the strips
        // never overlap and no translucent command is blended twice on a pixel. For area
        // 0,0,100,100 and core 25,25,50,50 they hold 2500, 2500, 1250 and 1250 pixels.
        const SDL_Rect strips[4] = {{area.x, area.y, area.w, core.y - area.y},
                                    {area.x, coreBottom, area.w, areaBottom - coreBottom},
                                    {area.x, core.y, core.x - area.x, core.h},
                                    {coreRight, core.y, areaRight - coreRight, core.h}};
        for (const SDL_Rect& strip : strips)
            if (strip.w > 0 && strip.h > 0) SubmitPart(renderer, strip, background, end, splits - 1);
        return;
    }
    // A clip left by an earlier DrawRange() would cut the fill.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &area);
    // Triangles without a texture use the renderer's own blend mode, so blending is restored
    // before they are drawn.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    DrawRange(renderer, area, 0, end);
}

void DrawList::DrawRange(SDL_Renderer* renderer, SDL_Rect area, std::size_t from, std::size_t end) const {
    // No real clip equals this one, so the first command drawn sets its own; after that the
    // renderer is called only when the clip changes.
    SDL_Rect current{0, 0, -1, -1};
    for (std::size_t i = from; i < end; ++i) {
        const Command& c = commands_[i];
        if (!SDL_HasIntersection(&c.bounds, &area)) continue;
        // The bounds lie within the clip, so this is not empty.
        SDL_Rect clip = area;
        if (!NoClip(c.clip)) SDL_IntersectRect(&c.clip, &area, &clip);
        if (!SameRect(clip, current)) {
            current = clip;
            SDL_RenderSetClipRect(renderer, &clip);
        }
        Draw(renderer, c);
    }
}

void DrawList::Draw(SDL_Renderer* renderer, const Command& c) const {
    // The blend mode belongs to the texture, which other commands may share with a different
    // setting, so it is set for every draw.
    if (c.texture) SDL_SetTextureBlendMode(c.texture, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (c.kind == Kind::Triangles) {
        // Passing the address of the command's first vertex lets its indices stay as they were
        // added, without rebasing.
        SDL_RenderGeometry(renderer, c.texture, &vertices_[c.firstVertex], static_cast<int>(c.vertexCount),
                           &indices_[c.firstIndex], static_cast<int>(c.indexCount));
        return;
    }
    const SDL_FRect where{c.x, c.y, c.w, c.h};
    SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(c.texture, c.a);
    SDL_RenderCopyF(renderer, c.texture, nullptr, &where);
    // The tint stays on the texture as well, so it is taken off for whoever uses the texture next.
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
}

bool DrawList::Same(std::size_t i, const DrawList& other, std::size_t j) const {
    const Command& a = commands_[i];
    const Command& b = other.commands_[j];
    // The hash settles most differences cheaply; equal hashes may still be a collision, so the
    // contents are compared too.
    if (a.hash != b.hash || a.kind != b.kind || a.texture != b.texture || a.opaque != b.opaque ||
        !SameRect(a.clip, b.clip))
        return false;
    if (a.kind == Kind::Copy)
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.r == b.r && a.g == b.g && a.b == b.b &&
               a.a == b.a;
    // Vertices are compared bit for bit: the same bits draw the same pixels.
    return a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
           std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                       a.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::equal(indices_.begin() + static_cast<std::ptrdiff_t>(a.firstIndex),
                      indices_.begin() + static_cast<std::ptrdiff_t>(a.firstIndex + a.indexCount),
                      other.indices_.begin() + static_cast<std::ptrdiff_t>(b.firstIndex));
}

}  // namespace host
