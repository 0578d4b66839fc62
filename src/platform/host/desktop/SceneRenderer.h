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
// outside the canvas. The immediate-mode GUI's list is drawn on top, and
// the toast last. Images leave out their sprites' see-through margins
// (VisibleTexels.h), so a fading frame costs, and changes, only its frame.
//
// A frame is first recorded (Record: the draw list, with the textures it
// needs uploaded, and the areas where it differs from the one shown,
// ChangedAreas.h), then submitted. The last picture is kept (KeptPicture.h),
// so that a submit redraws only the changed areas: everything reaching into
// them, in order, clipped to them. changed() is false when there is nothing
// to redraw, and an unchanged frame need not be drawn at all. SDL's software
// renderer samples a scaled sprite differently when it is clipped, so there
// a changed frame is redrawn whole.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "host/desktop/DrawList.h"
#include "host/desktop/FontLibrary.h"
#include "host/desktop/FreshTextures.h"
#include "host/desktop/KeptPicture.h"
#include "host/desktop/Letterbox.h"
#include "host/desktop/TextureCache.h"
#include "host/desktop/ToastPainter.h"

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
    // `background`: the colour where nothing is drawn.
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, FontLibrary& fonts, FreshTextures& fresh,
                  SDL_Color background);

    // `now`: unscaled seconds, as the toast runs.
    void Record(const Letterbox& box, double now);
    bool changed() const { return !areas_.empty(); }
    // The recorded frame shows what moves by itself (playing particles).
    bool moving() const { return moving_; }
    // Draws the changed areas into the kept picture and leaves it on the
    // output.
    void Submit();
    // The next frame is drawn in full (the kept picture may be gone).
    void Invalidate();
    // `area` of the kept picture as RGBA bytes; false when it cannot be
    // read.
    bool ReadPicture(SDL_Rect area, void* pixels, int pitch);

    // Frames submitted so far whose scene was redrawn only in part.
    std::uint64_t framesPartlyDrawn() const { return framesPartlyDrawn_; }

private:
    struct Uv {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top
    };
    // An upright part of an image: a local rectangle (y0 its bottom) and the
    // texture coordinates at its edges.
    struct Piece {
        float x0, y0, x1, y1;
        Uv uv;
    };
    void DrawObject(const engine::GameObject& object);
    void DrawImage(const ui::Image& image);
    void ReportMissingSprite(const ui::Image& image);
    void DrawSliced(engine::Rect r, const media::Sprite& sprite, Uv uv, const engine::Affine& world,
                    SDL_Texture* texture, engine::Color color);
    SDL_Vertex OutputVertex(const engine::Affine& world, engine::Vector2 local, SDL_Color color, float u,
                            float v) const;
    void DrawText(const ui::Text& text);
    void DrawParticles(const media::ParticleSystem& particles);
    void DrawGui();
    // A rectangle of the GUI's space (canvas units, top left, y down).
    SDL_FRect GuiToOutput(engine::Rect r) const;
    void SetOutputClip(SDL_FRect clip);
    // `piece` less the see-through margins (VisibleTexels.h) of the part of
    // `source` it samples from, `sampled`; false when nothing of it shows.
    bool Trim(Piece& piece, SDL_Texture* texture, const media::Texture& source, Uv sampled);
    // Pieces of one texture as one command.
    void DrawPieces(const Piece* pieces, std::size_t count, const engine::Affine& world, SDL_Texture* texture,
                    engine::Color color);
    // A convex polygon in the object's local space (a fan from the first
    // point); `uvRect` is the local rectangle that `uv` spans.
    void DrawFan(const std::vector<engine::Vector2>& local, const engine::Affine& world, engine::Rect uvRect, Uv uv,
                 SDL_Texture* texture, engine::Color color);
    // False when the object is clipped away entirely (the list's clip is set).
    bool ApplyClip(const engine::GameObject& object);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    FontLibrary& fonts_;
    FreshTextures& fresh_;
    SDL_Color background_;
    ToastPainter toast_;
    KeptPicture picture_;
    bool redrawsInPart_;
    Letterbox box_;
    DrawList list_;
    DrawList shown_;
    Letterbox shownBox_;
    bool redrawAll_ = true;
    bool moving_ = false;
    std::vector<SDL_Rect> areas_;
    std::uint64_t framesPartlyDrawn_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::shared_ptr<media::Texture> spark_;
    std::set<std::string> reportedMissing_;
};

}  // namespace host
