#pragma once
// One frame's drawing, recorded before any of it reaches the renderer: clip
// changes, textured triangles and tinted texture copies, in order, each
// played as one call. Two lists that compare equal draw the same picture
// from the same textures (the textures' contents are the caller's to watch),
// so a frame whose list equals the one on screen need not be drawn again.

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace host {

class DrawList {
public:
    void Clear();
    // Null: the whole output. A clip equal to the current one adds nothing.
    void SetClip(const SDL_Rect* clip);
    void AddTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // The whole texture into `where`, its colour multiplied by `tint`.
    void AddCopy(SDL_Texture* texture, SDL_FRect where, SDL_Color tint);

    void Submit(SDL_Renderer* renderer) const;

    bool operator==(const DrawList& other) const;

private:
    enum class Kind { Clip, Triangles, Copy };
    struct Command {
        Kind kind = Kind::Clip;
        SDL_Texture* texture = nullptr;
        // Clip: the rectangle (w < 0: none). Copy: the target and the tint.
        int clipX = 0, clipY = 0, clipW = -1, clipH = -1;
        float x = 0, y = 0, w = 0, h = 0;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        // Triangles: where their vertices and indices start, and how many.
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Command&) const = default;
    };
    Command clip_;  // the clip in force at the end of the list
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // relative to their command's first vertex
};

}  // namespace host
