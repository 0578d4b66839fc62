#pragma once
// SDL's events in a device's terms: the left, right and middle mouse
// buttons (the left one is the finger), the wheel, keys (Escape is the back
// key, Home the home key, the context-menu key the menu key), typed text
// (Backspace as '\b', Return as '\n'), window close as quit, focus loss as
// application pause, a dropped file to the native-features stand-in. Mouse
// positions are mapped through the letterbox into the device's screen pixels.

#include <SDL.h>

#include <functional>

#include "host/desktop/Letterbox.h"

namespace host {

class Device;

class EventTranslator {
public:
    explicit EventTranslator(Device& device) : device_(device) {}

    // `box` maps the window's drawable pixels; `pixelRatio` is drawable
    // pixels per window coordinate (above 1 on high-density screens).
    void Handle(const SDL_Event& event, const Letterbox& box, float pixelRatio);

private:
    engine::Vector2 ScreenPoint(int x, int y, const Letterbox& box, float pixelRatio) const;
    Device& device_;
    bool focused_ = true;
};

}  // namespace host
