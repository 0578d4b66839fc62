/*
 * Lays out the toast in output pixels from sizes in canvas units, then records the plate and, over
 * it, the text. The text is rendered first, because the plate's size follows from it. The plate is
 * a fan of triangles built in the member vectors, which are cleared for each plate.
 */
#include "host/desktop/ToastPainter.h"

#include <algorithm>
#include <cmath>

#include "app/Toast.h"
#include "engine/Math.h"

namespace host {
namespace {
// In canvas units.
constexpr float kFontSize = 40;
constexpr float kPaddingX = 44, kPaddingY = 24;
constexpr float kMaxWidthShare = 0.8f;
constexpr float kLiftShare = 0.15f;
constexpr SDL_Color kPlate{40, 40, 40, 230};
constexpr int kCornerSteps = 8;
}  // namespace

void ToastPainter::Record(DrawList& list, const Letterbox& box, double now) {
    const auto toast = app::Toast::Current().VisibleAt(now);
    if (!toast || toast->text.empty() || !fonts_.available()) return;
    // A clip left by what was recorded before could otherwise cut the toast.
    list.SetClip(nullptr);
    const float scale = box.scale();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(kFontSize * scale)));
    // The padding counts towards the 80% share: on a canvas 1080 wide at scale 0.5 the text wraps
    // at 432 - 44 = 388 pixels.
    const int wrap = static_cast<int>(box.canvas().x * kMaxWidthShare * scale - 2 * kPaddingX * scale);
    const auto text = fonts_.Render(toast->text, "Regular", pixelSize, wrap, 1);
    if (!text.texture) return;
    const float w = text.width + 2 * kPaddingX * scale, h = text.height + 2 * kPaddingY * scale;
    const engine::Vector2 bottomCentre = box.CanvasToOutput({box.canvas().x / 2, box.canvas().y * kLiftShare});
    const SDL_FRect plate{bottomCentre.x - w / 2, bottomCentre.y - h, w, h};
    const auto alpha = [&](Uint8 a) { return static_cast<Uint8>(std::lround(a * toast->alpha)); };
    // Beyond half the height the corner arcs would cross, so a low plate gets round ends.
    FillRoundedRect(list, plate, std::min(h / 2, kPaddingY * 2 * scale),
                    {kPlate.r, kPlate.g, kPlate.b, alpha(kPlate.a)});
    const SDL_FRect where{plate.x + kPaddingX * scale, plate.y + kPaddingY * scale, static_cast<float>(text.width),
                          static_cast<float>(text.height)};
    list.AddCopy(text.texture, where, {255, 255, 255, alpha(255)});
}

void ToastPainter::FillRoundedRect(DrawList& list, SDL_FRect r, float radius, SDL_Color color) {
    vertices_.clear();
    indices_.clear();
    const SDL_FPoint centre{r.x + r.w / 2, r.y + r.h / 2};
    vertices_.push_back({centre, color, {0, 0}});
    // The corners' centres, clockwise on screen from the top right.
    const SDL_FPoint corners[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    for (int k = 0; k < 4; ++k)
        for (int step = 0; step <= kCornerSteps; ++step) {
            // With y down, -90 degrees is up and growing angles run clockwise: corner 0 covers -90
            // to 0, corner 1 covers 0 to 90. Both ends are included, so the straight sides come
            // from joining one arc's end to the next one's start.
            const float angle = (-90.f + 90.f * k + 90.f * step / kCornerSteps) * engine::math::Pi / 180.f;
            vertices_.push_back(
                {{corners[k].x + radius * std::cos(angle), corners[k].y + radius * std::sin(angle)}, color, {0, 0}});
        }
    const int outline = static_cast<int>(vertices_.size()) - 1;
    // Vertex 0 is the centre and 1 to 36 the outline; at i = 36 the modulo gives 0 + 1, closing
    // the fan.
    for (int i = 1; i <= outline; ++i) indices_.insert(indices_.end(), {0, i, i % outline + 1});
    list.AddTriangles(nullptr, vertices_, indices_);
}

}  // namespace host
