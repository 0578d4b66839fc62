#pragma once
// Screen metrics as the game reads them, from Application::Context() (the
// headless host keeps the default phone: portrait 1080 x 1920 at 420 dpi).

#include "app/AppContext.h"

namespace app {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();
};

}  // namespace app
