/*
 * Converts points with a per-axis ratio worked out anew on each call, so a resized screen or
 * canvas needs no notification.
 */
#include "ui/ScreenMapping.h"

#include "app/Application.h"
#include "app/Screen.h"
#include "engine/World.h"

namespace ui {

namespace {
engine::Vector2 CanvasSize() { return engine::World::Current().canvasSize(); }

// Canvas units per screen pixel, per axis.
engine::Vector2 Scale() {
    // A canvas 1920 wide on a screen 960 wide gives 2, so screen x 100 becomes canvas x 200.
    engine::Vector2 screen = ScreenMapping::ScreenSize(), canvas = CanvasSize();
    return {canvas.x / screen.x, canvas.y / screen.y};
}
}  // namespace

engine::Vector2 ScreenMapping::ScreenSize() {
    // Requiring a positive size keeps Scale from dividing by the zero width or height of a screen
    // not yet sized.
    if (app::Application::Current() && app::Screen::width() > 0 && app::Screen::height() > 0)
        return {static_cast<float>(app::Screen::width()), static_cast<float>(app::Screen::height())};
    return CanvasSize();
}

engine::Vector2 ScreenMapping::ScreenToCanvas(engine::Vector2 p) { return p.Scale(Scale()); }

engine::Vector2 ScreenMapping::CanvasToScreen(engine::Vector2 p) {
    engine::Vector2 s = Scale();
    if (s.x <= 0 || s.y <= 0) return p;  // no canvas yet
    return {p.x / s.x, p.y / s.y};
}

}  // namespace ui
