#include "host/desktop/DrawList.h"

#include <cstring>

namespace host {

void DrawList::Clear() {
    clip_ = {};
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::SetClip(const SDL_Rect* clip) {
    Command c;
    if (clip) c.clipX = clip->x, c.clipY = clip->y, c.clipW = clip->w, c.clipH = clip->h;
    if (c == clip_) return;
    clip_ = c;
    commands_.push_back(c);
}

void DrawList::AddTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    Command c;
    c.kind = Kind::Triangles;
    c.texture = texture;
    c.firstVertex = vertices_.size();
    c.vertexCount = vertices.size();
    c.firstIndex = indices_.size();
    c.indexCount = indices.size();
    commands_.push_back(c);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::AddCopy(SDL_Texture* texture, SDL_FRect where, SDL_Color tint) {
    Command c;
    c.kind = Kind::Copy;
    c.texture = texture;
    c.x = where.x, c.y = where.y, c.w = where.w, c.h = where.h;
    c.r = tint.r, c.g = tint.g, c.b = tint.b, c.a = tint.a;
    commands_.push_back(c);
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    for (const Command& c : commands_) {
        switch (c.kind) {
        case Kind::Clip: {
            const SDL_Rect clip{c.clipX, c.clipY, c.clipW, c.clipH};
            SDL_RenderSetClipRect(renderer, c.clipW < 0 ? nullptr : &clip);
            break;
        }
        case Kind::Triangles:
            SDL_RenderGeometry(renderer, c.texture, &vertices_[c.firstVertex], static_cast<int>(c.vertexCount),
                               &indices_[c.firstIndex], static_cast<int>(c.indexCount));
            break;
        case Kind::Copy: {
            const SDL_FRect where{c.x, c.y, c.w, c.h};
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(c.texture, c.a);
            SDL_RenderCopyF(renderer, c.texture, nullptr, &where);
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            break;
        }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool DrawList::operator==(const DrawList& other) const {
    // Vertices are compared bit for bit: the same bits draw the same pixels.
    return commands_ == other.commands_ && indices_ == other.indices_ && vertices_.size() == other.vertices_.size() &&
           (vertices_.empty() ||
            std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0);
}

}  // namespace host
