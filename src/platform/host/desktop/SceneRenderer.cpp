/*
 * Turns the scene into a list of draw commands and redraws only where that list differs from the
 * last one shown. Record walks the canvas objects, then the GUI commands, then the toast, and
 * works out the changed areas; Submit draws those areas into the kept picture and swaps the lists,
 * so that this frame becomes the next one's reference. Each Submit therefore needs a Record before
 * it. Images, text and particles end in DrawPieces or DrawFan, which share the scratch buffers
 * vertices_ and indices_ and convert local points to output pixels.
 */
#include "host/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "host/desktop/ChangedAreas.h"
#include "media/GuiSystem.h"
#include "media/ParticleSystem.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"

namespace host {
namespace {
using engine::Rect;
using engine::Vector2;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(engine::math::Clamp01(v) * 255)); }

// The four corners of a local rectangle, top left first, clockwise on screen.
std::vector<Vector2> Corners(Rect r) {
    return {{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}};
}

// The part of `r` that a horizontal or vertical fill shows.
Rect FilledPart(Rect r, const ui::Image& image) {
    const float f = image.clampedFillAmount();
    if (image.fillMethod == ui::Image::FillMethod::Horizontal) {
        const float w = r.width * f;
        // Origin 1 fills from the right: a width of 200 at fill 0.25 gives 50 units starting at
        // r.x + 150.
        return {image.fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height};
    }
    const float h = r.height * f;
    return {r.x, image.fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h};
}

// The fan of a radial fill: the centre, then the rectangle's edge from the
// origin's direction round by fill x 360 degrees.
std::vector<Vector2> RadialFan(Rect r, const ui::Image& image) {
    const float f = image.clampedFillAmount();
    const Vector2 c = r.center();
    const float hw = r.width / 2, hh = r.height / 2;
    // Degrees by fill origin, in local space where y grows upwards: 0 starts at the bottom, 1 at
    // the right, 2 at the top and 3 at the left.
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    const float start = kStart[std::clamp(image.fillOrigin, 0, 3)] * engine::math::Pi / 180;
    // Angles grow anticlockwise here, so a clockwise fill sweeps negatively: a quarter from the
    // top runs from 90 to 0 degrees.
    const float sweep = 2 * engine::math::Pi * f * (image.fillClockwise ? -1 : 1);
    std::vector<float> angles{start, start + sweep};
    // The corners inside the sweep keep the edge straight.
    for (int k = 0; k < 4; ++k) {
        const float corner = std::atan2(k < 2 ? hh : -hh, k % 3 == 0 ? hw : -hw);
        // atan2 stays within -180 to 180 degrees, while the sweep can reach from -450 to 540, so
        // each corner is also tried whole turns away. The product below is negative only strictly
        // between the two ends, whichever is larger: for 90 down to -90, a corner at 45 gives -45
        // x 135 and is taken.
        for (int turn = -2; turn <= 2; ++turn) {
            const float a = corner + turn * 2 * engine::math::Pi;
            if ((a - start) * (a - start - sweep) < 0) angles.push_back(a);
        }
    }
    // The corners were added after both ends; unsorted, neighbouring points would not be
    // neighbours on the edge and the triangles would overlap.
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> fan{c};
    for (float a : angles) {
        const float dx = std::cos(a), dy = std::sin(a);
        // The distance along the ray to the nearer of the two edges it meets. A ray parallel to an
        // edge pair gets a huge stand-off for it, so the other pair decides: with hw 50 and hh 30,
        // angle 0 gives 50.
        const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        fan.push_back({c.x + dx * t, c.y + dy * t});
    }
    return fan;
}
}  // namespace

// A round spark, bright in the middle and fading out.
std::shared_ptr<media::Texture> MakeSpark() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<media::Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x + 0.5f - kSize / 2.f, y + 0.5f - kSize / 2.f) / (kSize / 2.f);
            // Opaque out to d = 0.4, then fading evenly to nothing at the rim: d = 0.7 gives 0.5.
            // The corners, where d exceeds 1, clamp to 0.
            texture->SetPixel(x, y, {1, 1, 1, engine::math::Clamp01((1 - d) / 0.6f)});
        }
    return texture;
}

// A fixed pseudo-random value in [0, 1) for a particle and a purpose.
float Hash(int index, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(index) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // Only 24 bits are kept because a float holds such integers exactly; more could round up to 1
    // and break the half-open range that the colour choice relies on.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, FontLibrary& fonts,
                             FreshTextures& fresh, SDL_Color background)
    : renderer_(renderer),
      textures_(textures),
      fonts_(fonts),
      fresh_(fresh),
      background_(background),
      toast_(fonts),
      picture_(renderer, background) {
    SDL_RendererInfo info{};
    // When false, Record widens any change to the whole output. A failed query counts as false
    // too.
    redrawsInPart_ = SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

void SceneRenderer::Record(const Letterbox& box, double now) {
    box_ = box;
    list_.Clear();
    moving_ = false;
    for (engine::GameObject* root : ui::Canvas::RootsInDrawOrder()) DrawObject(*root);
    DrawGui();
    // Recorded last, so it lies over the scene and the GUI.
    toast_.Record(list_, box, now);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect whole{0, 0, width, height};
    // The old picture is a valid base only if nothing invalidated it, the canvas sat at the same
    // place and scale, and the output size is unchanged.
    const bool kept = !redrawAll_ && box == shownBox_ && picture_.Holds(width, height);
    areas_ = kept ? ChangedAreas(shown_, list_, fresh_, whole) : std::vector<SDL_Rect>{whole};
    // An empty list stays empty: an unchanged frame draws nothing here either.
    if (!redrawsInPart_ && !areas_.empty()) areas_ = {whole};
}

// The next Record reads the flag and Submit clears it, so call this before Record, not between the
// two.
void SceneRenderer::Invalidate() { redrawAll_ = true; }

bool SceneRenderer::ReadPicture(SDL_Rect area, void* pixels, int pitch) { return picture_.Read(area, pixels, pitch); }

void SceneRenderer::Submit() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect whole{0, 0, width, height};
    // Record saw only that the size was held; Begin can still fail to make the texture the target,
    // and then partial areas would have nothing beneath them.
    if (!picture_.Begin(width, height)) areas_ = {whole};
    // With no areas the loop does nothing, but Begin and End still run, so a picture kept in a
    // texture reaches the output again.
    for (const SDL_Rect& area : areas_) list_.Submit(renderer_, area, background_);
    picture_.End();
    if (!areas_.empty() && !(areas_.size() == 1 && SDL_RectEquals(&areas_[0], &whole))) ++framesPartlyDrawn_;
    // The swap also hands the older list back for reuse; the next Record clears it before filling
    // it.
    std::swap(list_, shown_);
    shownBox_ = box_;
    redrawAll_ = false;
    areas_.clear();
    // Only now does shown_ name the new textures themselves, so their addresses can be compared
    // again.
    fresh_.Forget();
}

// Draws an object's own components before its children, so children lie over their parent. An
// inactive object ends the walk for its whole subtree.
void SceneRenderer::DrawObject(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    bool clipChecked = false, visible = true;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        const auto* image = dynamic_cast<const ui::Image*>(component.get());
        const auto* text = image ? nullptr : dynamic_cast<const ui::Text*>(component.get());
        const auto* particles =
            image || text ? nullptr : dynamic_cast<const media::ParticleSystem*>(component.get());
        if (!image && !text && !(particles && particles->isPlaying())) continue;
        // The clip is worked out once per object, and only when some component has something to
        // draw.
        if (!clipChecked) {
            visible = ApplyClip(object);
            clipChecked = true;
        }
        // Leaves only the component loop: the children below are still visited and get clips of
        // their own.
        if (!visible) break;
        if (image) DrawImage(*image);
        if (text) DrawText(*text);
        if (particles) DrawParticles(*particles), moving_ = true;
    }
    for (int i = 0; i < object.childCount(); ++i) DrawObject(*object.GetChild(i));
}

bool SceneRenderer::ApplyClip(const engine::GameObject& object) {
    float x0 = static_cast<float>(box_.x()), y0 = static_cast<float>(box_.y());
    float x1 = x0 + box_.width(), y1 = y0 + box_.height();
    if (auto mask = ui::RectMask2D::ClipRectOf(object)) {
        // The mask's top edge, y + height on the canvas, becomes the smaller y on the output,
        // hence the corners are picked crosswise.
        const Vector2 topLeft = box_.CanvasToOutput({mask->x, mask->y + mask->height});
        const Vector2 bottomRight = box_.CanvasToOutput({mask->x + mask->width, mask->y});
        x0 = std::max(x0, topLeft.x), y0 = std::max(y0, topLeft.y);
        x1 = std::min(x1, bottomRight.x), y1 = std::min(y1, bottomRight.y);
    }
    const SDL_Rect clip{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                        static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    // An empty clip is reported, not recorded. The list then still has the previous object's clip,
    // so the caller must not draw.
    if (clip.w <= 0 || clip.h <= 0) return false;
    list_.SetClip(&clip);
    return true;
}

void SceneRenderer::DrawImage(const ui::Image& image) {
    const engine::Color color = image.DrawnColor();
    if (color.a <= 0) return;
    const engine::RectTransform& t = image.transform();
    Rect r = t.rect();
    // Without a sprite the white texture is drawn, tinted to the image's colour.
    SDL_Texture* texture = textures_.White();
    Uv uv;
    const media::SpritePtr sprite = image.ShownSprite();
    if (!sprite && !image.solidColor) ReportMissingSprite(image);
    if (sprite) {
        const auto& source = sprite->texture();
        texture = textures_.Get(source);
        if (!texture) return;
        const Rect region = sprite->region();
        const float tw = static_cast<float>(source->width()), th = static_cast<float>(source->height());
        // Texels to fractions of the texture: a region at x 64, 32 wide, in a texture 256 wide
        // runs from 0.25 to 0.375.
        uv = {region.x / tw, region.y / th, (region.x + region.width) / tw, (region.y + region.height) / th};
        // A sliced image whose sprite has no border goes on below and is stretched as a plain one.
        if (image.type == ui::Image::Type::Sliced && !sprite->border().empty()) {
            DrawSliced(r, *sprite, uv, t.WorldMatrix(), texture, color);
            return;
        }
        if (image.preserveAspect && region.width > 0 && region.height > 0) {
            // The smaller ratio keeps the sprite inside: a 50 by 50 region in a 200 by 100
            // rectangle gets k = 2, so 100 by 100, centred.
            const float k = std::min(r.width / region.width, r.height / region.height);
            const Vector2 c = r.center(), size{region.width * k, region.height * k};
            r = {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
        }
    }
    const engine::Affine world = t.WorldMatrix();
    if (image.type == ui::Image::Type::Filled && image.fillMethod == ui::Image::FillMethod::Radial360) {
        if (image.clampedFillAmount() > 0) DrawFan(RadialFan(r, image), world, r, uv, texture, color);
        return;
    }
    // The two functions below divide by these sizes.
    if (r.width == 0 || r.height == 0) return;
    const Rect q = image.type == ui::Image::Type::Filled ? FilledPart(r, image) : r;
    // The texture coordinates at the filled part's edges, as a fan over r
    // would give them.
    const auto u = [&](float x) { return uv.u0 + (x - r.x) / r.width * (uv.u1 - uv.u0); };
    const auto v = [&](float y) { return uv.v0 + (r.y + r.height - y) / r.height * (uv.v1 - uv.v0); };
    // Local y0 is the bottom edge while v0 belongs to the top, so v is taken at q.y + q.height
    // first. A half fill from the left of a rectangle 100 wide ends at x 50, and at the middle of
    // the sprite's u range, so the picture is cut off and not squeezed.
    Piece piece{q.x, q.y, q.x + q.width, q.y + q.height, {u(q.x), v(q.y + q.height), u(q.x + q.width), v(q.y)}};
    if (sprite && !Trim(piece, texture, *sprite->texture(), uv)) return;
    DrawPieces(&piece, 1, world, texture, color);
}

void SceneRenderer::ReportMissingSprite(const ui::Image& image) {
    const std::string path = image.gameObject().path();
    // insert reports true only for a path not seen before, so an image drawn every frame is logged
    // once.
    if (reportedMissing_.insert(path).second) engine::LogWarning("renderer: no sprite on the image of ", path);
}

// Nine pieces between the rectangle's edges and the border lines, with the
// border's texture coordinates. A frame whose middle shows nothing is four
// commands (top row, the sides, bottom row), so that a change of it redraws
// only the frame.
void SceneRenderer::DrawSliced(Rect r, const media::Sprite& sprite, Uv uv, const engine::Affine& world,
                               SDL_Texture* texture, engine::Color color) {
    const media::SpriteBorder& b = sprite.border();
    const float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
    // Borders too wide for the rectangle shrink alike, so the corners meet.
    const float kx = b.left + b.right > r.width ? r.width / (b.left + b.right) : 1.f;
    // Borders of 30 and 30 in a height of 40 give 40 / 60, so each is drawn 20 high.
    const float ky = b.bottom + b.top > r.height ? r.height / (b.bottom + b.top) : 1.f;
    const float xs[4] = {r.x, r.x + b.left * kx, r.x + r.width - b.right * kx, r.x + r.width};
    // These use the unshrunk borders: a narrowed corner still shows all of its art, squeezed.
    const float us[4] = {uv.u0, uv.u0 + b.left / tw, uv.u1 - b.right / tw, uv.u1};
    // Local y grows upwards; v grows downwards from the region's top.
    const float ys[4] = {r.y + r.height, r.y + r.height - b.top * ky, r.y + b.bottom * ky, r.y};
    const float vs[4] = {uv.v0, uv.v0 + b.top / th, uv.v1 - b.bottom / th, uv.v1};
    Piece pieces[9];
    bool shows[9];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int i = row * 3 + col;
            // ys falls from top to bottom, so a row's lower edge is the later entry.
            pieces[i] = {xs[col], ys[row + 1], xs[col + 1], ys[row], {us[col], vs[row], us[col + 1], vs[row + 1]}};
            // Trim moves the piece's own coordinates, so it gets the sampled range as a separate
            // copy.
            shows[i] = Trim(pieces[i], texture, *sprite.texture(), pieces[i].uv);
        }
    // Runs of shown pieces: the whole image, or the frame's four sides.
    const std::vector<std::vector<int>> groups =
        shows[4] ? std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5, 6, 7, 8}}
                 : std::vector<std::vector<int>>{{0, 1, 2}, {3}, {5}, {6, 7, 8}};
    Piece shown[9];
    for (const auto& group : groups) {
        std::size_t count = 0;
        for (int i : group)
            if (shows[i]) shown[count++] = pieces[i];
        if (count > 0) DrawPieces(shown, count, world, texture, color);
    }
}

// Cuts a piece down to the part of `sampled` that shows something, moving the local edges and
// texture coordinates together so that the picture stays in place. False means there is nothing to
// draw, and the piece may then be half trimmed.
bool SceneRenderer::Trim(Piece& piece, SDL_Texture* texture, const media::Texture& source, Uv sampled) {
    if (piece.x0 == piece.x1 || piece.y0 == piece.y1) return false;
    // A mirrored sprite is kept whole.
    if (piece.uv.u0 > piece.uv.u1 || piece.uv.v0 > piece.uv.v1) return true;
    const float tw = static_cast<float>(source.width()), th = static_cast<float>(source.height());
    // The texels sampled, rounded outwards.
    const int tx0 = static_cast<int>(std::floor(std::min(sampled.u0, sampled.u1) * tw));
    const int ty0 = static_cast<int>(std::floor(std::min(sampled.v0, sampled.v1) * th));
    // At least one texel wide, even when both coordinates are equal, as for a slice with no
    // middle.
    const int tx1 = std::max(tx0 + 1, static_cast<int>(std::ceil(std::max(sampled.u0, sampled.u1) * tw)));
    const int ty1 = std::max(ty0 + 1, static_cast<int>(std::ceil(std::max(sampled.v0, sampled.v1) * th)));
    const SDL_Rect visible = textures_.Visible(texture, source, {tx0, ty0, tx1 - tx0, ty1 - ty0});
    if (visible.w <= 0 || visible.h <= 0) return false;
    // One axis: p runs from p0 to p1 as t from t0 to t1; what lies outside
    // [lo, hi] of t goes.
    const auto trim = [](float& p0, float& p1, float& t0, float& t1, float lo, float hi) {
        // A single coordinate stretched over the piece cannot be cut in proportion, which would
        // divide by zero: it is kept or dropped whole.
        if (t0 == t1) return t0 >= lo && t0 <= hi;
        if (hi <= t0 || lo >= t1) return false;
        // Both cuts are measured on the original span, which the first of them overwrites. With p
        // from 0 to 100, t from 0 to 1 and a visible range of 0.2 to 0.9, p ends up as 20 to 90.
        const float q0 = p0, q1 = p1, s0 = t0, s1 = t1;
        if (lo > s0) p0 = q0 + (lo - s0) / (s1 - s0) * (q1 - q0), t0 = lo;
        if (hi < s1) p1 = q0 + (hi - s0) / (s1 - s0) * (q1 - q0), t1 = hi;
        return true;
    };
    // For the vertical axis y1 is passed first, as the top edge is where v starts.
    return trim(piece.x0, piece.x1, piece.uv.u0, piece.uv.u1, static_cast<float>(visible.x) / tw,
                static_cast<float>(visible.x + visible.w) / tw) &&
           trim(piece.y1, piece.y0, piece.uv.v0, piece.uv.v1, static_cast<float>(visible.y) / th,
                static_cast<float>(visible.y + visible.h) / th);
}

SDL_Vertex SceneRenderer::OutputVertex(const engine::Affine& world, Vector2 local, SDL_Color color, float u,
                                       float v) const {
    const Vector2 out = box_.CanvasToOutput(world.Apply(local).xy());
    return {{out.x, out.y}, color, {u, v}};
}

// Each piece's corners clockwise on screen from the top left, as Corners()
// gives them, two triangles from the first.
void SceneRenderer::DrawPieces(const Piece* pieces, std::size_t count, const engine::Affine& world,
                               SDL_Texture* texture, engine::Color color) {
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    vertices_.clear();
    indices_.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const Piece& p = pieces[k];
        // Indices count from the piece's first vertex in the shared buffer: the second piece uses
        // 4, 5, 6 and 4, 6, 7.
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back(OutputVertex(world, {p.x0, p.y1}, c, p.uv.u0, p.uv.v0));
        vertices_.push_back(OutputVertex(world, {p.x1, p.y1}, c, p.uv.u1, p.uv.v0));
        vertices_.push_back(OutputVertex(world, {p.x1, p.y0}, c, p.uv.u1, p.uv.v1));
        vertices_.push_back(OutputVertex(world, {p.x0, p.y0}, c, p.uv.u0, p.uv.v1));
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    list_.AddTriangles(texture, vertices_, indices_, textures_.Core(texture));
}

void SceneRenderer::DrawText(const ui::Text& text) {
    const engine::Color color = text.DrawnColor();
    if (color.a <= 0 || text.text.empty() || !fonts_.available()) return;
    const engine::RectTransform& t = text.transform();
    const engine::Affine world = t.WorldMatrix();
    // Drawn at the size it shows on screen, so that it stays sharp.
    const float worldScale = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
    // The root of the determinant is one scale for both axes: 2 by 8 gives 4. A transform
    // flattened to zero counts as 1, because the sizes below are divided by this.
    const float pixelsPerUnit = box_.scale() * (worldScale > 0 ? worldScale : 1);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
    const Rect r = t.rect();
    const float h = ui::HorizontalFraction(text.alignment), v = ui::VerticalFraction(text.alignment);
    const int align = h < 0.25f ? 0 : h < 0.75f ? 1 : 2;
    // The wrap width is rounded up with a pixel to spare, so that rounding does not break a line
    // that just fits: 100.2 becomes 102.
    const auto rendered = fonts_.Render(text.text, text.font, pixelSize,
                                        static_cast<int>(std::ceil(r.width * pixelsPerUnit)) + 1, align);
    if (!rendered.texture) return;
    // Back to local units, since the world matrix and the letterbox scale are applied again when
    // the block is drawn.
    const float w = rendered.width / pixelsPerUnit, ht = rendered.height / pixelsPerUnit;
    const float left = r.x + (r.width - w) * h;
    // A fraction of 0 puts the block at the top and 1 at the bottom: 40 units in a height of 100
    // at 0.5 leave 30 above and below. Text larger than the rectangle makes the difference
    // negative and spills over by the same fraction.
    const float top = r.y + r.height - (r.height - ht) * v;
    const Rect block{left, top - ht, w, ht};
    DrawFan(Corners(block), world, block, {}, rendered.texture, color);
}

// Keeps no state per spark: each one's place, size and colour follow from its index and the
// system's time, so the same time draws the same picture.
void SceneRenderer::DrawParticles(const media::ParticleSystem& particles) {
    if (!spark_) spark_ = MakeSpark();
    SDL_Texture* texture = textures_.Get(spark_);
    if (!texture || particles.emissionCount <= 0 || particles.duration <= 0) return;
    static const engine::Color kColours[] = {{1, 0.84f, 0.24f}, {1, 1, 1}, {0.93f, 0.3f, 0.35f},
                                             {0.25f, 0.7f, 1}, {0.3f, 0.85f, 0.45f}};
    const engine::RectTransform& t = particles.transform();
    const Rect r = t.rect();
    const engine::Affine world = t.WorldMatrix();
    const float reach = std::max(40.f, std::max(r.width, r.height) * 0.6f);
    const float now = particles.time();
    // Sparks leave over the first half of a pass and live for up to a second.
    const float life = std::min(1.f, particles.duration * 0.6f);
    const int count = std::min(particles.emissionCount, 500);
    for (int i = 0; i < count; ++i) {
        // Spark i's birth is subtracted from the time: with a duration of 2 and 10 sparks, number
        // 5 leaves at 0.5. Using the capped count keeps the births spread over the whole half.
        const float age = now - particles.duration * 0.5f * i / count;
        if (age < 0 || age > life) continue;
        const float p = age / life;
        const float angle = Hash(i, 1) * 2 * engine::math::Pi;
        // The last factor starts fast and slows down: halfway through its life a spark has covered
        // 0.75 of its distance.
        const float distance = reach * (0.4f + 0.6f * Hash(i, 2)) * (1 - (1 - p) * (1 - p));
        const Vector2 at = r.center() + Vector2{std::cos(angle), std::sin(angle)} * distance - Vector2{0, reach * 0.3f * p * p};
        const float size = reach * (0.1f + 0.08f * Hash(i, 3)) * (1 - 0.4f * p);
        // Hash stays below 1, so the product gives 0 to 4. Opacity falls slowly at first: 0.75 at
        // half the life, 0 at its end.
        const engine::Color colour = kColours[static_cast<int>(Hash(i, 4) * 5) % 5].WithAlpha(1 - p * p);
        const Rect spark{at.x - size / 2, at.y - size / 2, size, size};
        DrawFan(Corners(spark), world, spark, {}, texture, colour);
    }
}

// Unlike CanvasToOutput this does not flip y: GUI rectangles are measured downwards from the top
// of the canvas area.
SDL_FRect SceneRenderer::GuiToOutput(Rect r) const {
    const float s = box_.scale();
    return {box_.x() + r.x * s, box_.y() + r.y * s, r.width * s, r.height * s};
}

void SceneRenderer::SetOutputClip(SDL_FRect c) {
    const float x0 = std::max(c.x, static_cast<float>(box_.x())), y0 = std::max(c.y, static_cast<float>(box_.y()));
    const float x1 = std::min(c.x + c.w, static_cast<float>(box_.x() + box_.width()));
    const float y1 = std::min(c.y + c.h, static_cast<float>(box_.y() + box_.height()));
    // A clip wholly outside the canvas area ends up with size 0, never negative.
    const SDL_Rect clip{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                        std::max(0, static_cast<int>(std::lround(x1 - x0))),
                        std::max(0, static_cast<int>(std::lround(y1 - y0)))};
    list_.SetClip(&clip);
}

void SceneRenderer::DrawGui() {
    for (const media::GuiCommand& command : media::GuiSystem::Current().commands()) {
        const SDL_FRect clip = GuiToOutput(command.clip);
        if (clip.w <= 0 || clip.h <= 0) continue;
        // Set for every command, since the list would otherwise go on with the clip of whatever
        // was recorded before.
        SetOutputClip(clip);
        const SDL_FRect rect = GuiToOutput(command.rect);
        if (command.kind == media::GuiCommandKind::Box) {
            if (SDL_Texture* texture = textures_.Get(command.texture)) list_.AddCopy(texture, rect, {255, 255, 255, 255});
            continue;
        }
        const int pixelSize = std::max(1, static_cast<int>(std::lround(command.style.fontSize * box_.scale())));
        const auto rendered = fonts_.Render(command.text, {}, pixelSize, static_cast<int>(std::ceil(rect.w)) + 1, 0);
        if (!rendered.texture) continue;
        const engine::Color c = command.style.color;
        // The text was rendered at output size, so it is copied pixel for pixel; the rectangle
        // gives its corner and wrap width, and only the clip limits its height.
        const SDL_FRect where{rect.x, rect.y, static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
        list_.AddCopy(rendered.texture, where, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
}

void SceneRenderer::DrawFan(const std::vector<Vector2>& local, const engine::Affine& world, Rect uvRect, Uv uv,
                            SDL_Texture* texture, engine::Color color) {
    // Fewer than three points make no triangle, and the texture coordinates below divide by the
    // rectangle's sizes.
    if (local.size() < 3 || uvRect.width == 0 || uvRect.height == 0) return;
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    vertices_.clear();
    indices_.clear();
    for (const Vector2& p : local) {
        const float fu = (p.x - uvRect.x) / uvRect.width, fv = (uvRect.y + uvRect.height - p.y) / uvRect.height;
        vertices_.push_back(OutputVertex(world, p, c, uv.u0 + fu * (uv.u1 - uv.u0), uv.v0 + fv * (uv.v1 - uv.v0)));
    }
    // Every triangle shares point 0, so the outline must be wholly visible from it: the centre of
    // a radial fill, or any corner of a rectangle. Four points give 0, 1, 2 and 0, 2, 3.
    for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    list_.AddTriangles(texture, vertices_, indices_, textures_.Core(texture));
}

}  // namespace host
