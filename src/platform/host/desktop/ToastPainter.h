#pragma once
// Draws the World's toast (app/Toast.h) over the scene: white text on a
// rounded dark plate, centred, its lower edge 15% of the canvas height above
// the bottom, faded by the toast's opacity. Recorded into the frame's draw
// list, last.

#include <SDL.h>

#include <vector>

#include "host/desktop/DrawList.h"
#include "host/desktop/FontLibrary.h"
#include "host/desktop/Letterbox.h"

namespace host {

class ToastPainter {
public:
    explicit ToastPainter(FontLibrary& fonts) : fonts_(fonts) {}

    // The toast visible at `now` (unscaled seconds), if any.
    void Record(DrawList& list, const Letterbox& box, double now);

private:
    void FillRoundedRect(DrawList& list, SDL_FRect r, float radius, SDL_Color color);

    FontLibrary& fonts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace host
