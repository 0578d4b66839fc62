#pragma once
// Draws the current World's scene: roots in canvas sorting order, then every
// active object depth first in sibling order, each object's images and texts
// in component order. Images: sprite (or plain colour) tinted by the drawn
// colour (canvas groups' alpha included), sliced borders, fill amount,
// preserve-aspect; an image without a sprite that is not meant as a plain
// colour is drawn white and logged once per object path. Texts with the
// host's fonts. A live Animator whose clip has frames shows
// its current frame in the object's image. A playing ParticleSystem throws
// soft sparks from its object's centre. Rotation and scale come from the
// world matrices; RectMask2D clips descendants; nothing is drawn in the bars
// outside the canvas. The immediate-mode GUI's list is drawn last, on top.
//
// A frame is first recorded (Record: the draw list, with the textures it
// needs uploaded), then submitted to the renderer; changed() tells whether
// the recorded frame differs from the one submitted last, so that an
// unchanged frame need not be drawn at all.

#include <SDL.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "host/desktop/DrawList.h"
#include "host/desktop/FontLibrary.h"
#include "host/desktop/Letterbox.h"
#include "host/desktop/TextureCache.h"

namespace engine {
class GameObject;
struct Affine;
}  // namespace engine

namespace media {
class ParticleSystem;
class Sprite;
class Texture;
}  // namespace media

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace host {

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, FontLibrary& fonts)
        : renderer_(renderer), textures_(textures), fonts_(fonts) {}

    void Record(const Letterbox& box);
    bool changed() const { return changed_; }
    void Submit();

private:
    struct Uv {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top
    };
    void DrawObject(const engine::GameObject& object);
    void DrawImage(const ui::Image& image);
    void ReportMissingSprite(const ui::Image& image);
    void DrawSliced(engine::Rect r, const media::Sprite& sprite, Uv uv, const engine::Affine& world,
                    SDL_Texture* texture, engine::Color color);
    void DrawText(const ui::Text& text);
    void DrawParticles(const media::ParticleSystem& particles);
    void DrawGui();
    // A rectangle of the GUI's space (canvas units, top left, y down).
    SDL_FRect GuiToOutput(engine::Rect r) const;
    void SetOutputClip(SDL_FRect clip);
    // A convex polygon in the object's local space (a fan from the first
    // point); `uvRect` is the local rectangle that `uv` spans.
    void DrawFan(const std::vector<engine::Vector2>& local, const engine::Affine& world, engine::Rect uvRect, Uv uv,
                 SDL_Texture* texture, engine::Color color);
    // False when the object is clipped away entirely (the list's clip is set).
    bool ApplyClip(const engine::GameObject& object);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    FontLibrary& fonts_;
    Letterbox box_;
    DrawList list_;
    DrawList shown_;
    bool changed_ = true;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::shared_ptr<media::Texture> spark_;
    std::set<std::string> reportedMissing_;
};

}  // namespace host
