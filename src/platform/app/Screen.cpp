/*
 * Reads each metric afresh from the calling thread's context, so a change there shows at the next
 * call.
 */
#include "app/Screen.h"

#include "app/Application.h"

namespace app {

int Screen::width() { return Application::Context().screen.width; }
int Screen::height() { return Application::Context().screen.height; }
float Screen::dpi() { return Application::Context().screen.dpi; }
ScreenOrientation Screen::orientation() { return Application::Context().screen.orientation; }

}  // namespace app
