#pragma once
// One frame's drawing, recorded before any of it reaches the renderer:
// textured triangles and tinted texture copies, in order, each with the clip
// in force when it was added and the output pixels it can touch (its bounds,
// clipped). Commands that draw nothing are dropped. Two commands that are
// Same() draw the same pixels from the same textures (the textures' contents
// are the caller's to watch), so where two lists agree the picture does too
// (ChangedAreas.h).
//
// Triangles of an opaque texture at full alpha are drawn without blending,
// which costs a CPU rasteriser less and gives the same pixels. An upright
// rectangle at full alpha surely covers the pixels of its texture's opaque
// core (OpaqueCore.h); nothing before it is drawn there.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/desktop/OpaqueCore.h"

namespace host {

class DrawList {
public:
    void Clear();
    // Null: the whole output. Applies to the commands added after it.
    void SetClip(const SDL_Rect* clip);
    // `core`: the opaque part of `texture`, if any.
    void AddTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                      const OpaqueCore* core = nullptr);
    // The whole texture into `where`, its colour multiplied by `tint`.
    void AddCopy(SDL_Texture* texture, SDL_FRect where, SDL_Color tint);

    // Redraws `area`: the commands that reach into it, clipped to it, over
    // `background`.
    void Submit(SDL_Renderer* renderer, SDL_Rect area, SDL_Color background) const;

    std::size_t size() const { return commands_.size(); }
    SDL_Rect Bounds(std::size_t i) const { return commands_[i].bounds; }
    SDL_Texture* TextureOf(std::size_t i) const { return commands_[i].texture; }
    bool Same(std::size_t i, const DrawList& other, std::size_t j) const;

private:
    enum class Kind { Triangles, Copy };
    struct Command {
        Kind kind = Kind::Triangles;
        SDL_Texture* texture = nullptr;
        SDL_Rect clip{0, 0, -1, -1};  // w < 0: none
        SDL_Rect bounds{};
        // Triangles drawn without blending, and the pixels they surely
        // cover (empty unless they form one upright rectangle).
        bool opaque = false;
        SDL_Rect cover{};
        // Copy: the target and the tint.
        float x = 0, y = 0, w = 0, h = 0;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        // Triangles: where their vertices and indices start, and how many.
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        // Of everything but the offsets: unequal hashes, different commands.
        std::uint64_t hash = 0;
    };
    // The command's bounds clipped, and false when nothing is left.
    bool Place(Command& c, float x0, float y0, float x1, float y1) const;
    // The pixels that four vertices forming an upright rectangle surely
    // paint from `core` of their texture; empty when they form none.
    SDL_Rect Cover(const std::vector<SDL_Vertex>& vertices, const OpaqueCore& core) const;
    // Commands [0, end) into `area`; `splits`: how often the area may still
    // be split round a cover.
    void SubmitPart(SDL_Renderer* renderer, SDL_Rect area, SDL_Color background, std::size_t end, int splits) const;
    // Commands [from, end) that reach into `area`, clipped to it.
    void DrawRange(SDL_Renderer* renderer, SDL_Rect area, std::size_t from, std::size_t end) const;
    void Draw(SDL_Renderer* renderer, const Command& c) const;

    SDL_Rect clip_{0, 0, -1, -1};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // relative to their command's first vertex
};

}  // namespace host
