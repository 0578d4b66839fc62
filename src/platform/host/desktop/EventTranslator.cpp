/*
 * Turns one SDL event at a time into calls on the device: pointer, wheel, keys and text go to its
 * input state, closing the window to its app, focus and dropped files to its World. Mouse
 * positions pass through ScreenPoint(), so the caller must hand Handle() the letterbox and pixel
 * ratio that match the window at that moment. The only state kept between events is whether the
 * window has focus.
 */
#include "host/desktop/EventTranslator.h"

#include "app/LowMemory.h"
#include "engine/World.h"
#include "host/Device.h"
#include "sdk/NativeFeatures.h"
#include "ui/ScreenMapping.h"

namespace host {
namespace {
using input::KeyCode;

KeyCode ToKey(SDL_Keycode key) {
    // Relies on both enumerations listing letters and digits without gaps: SDLK_c is two after
    // SDLK_a and becomes the key two after KeyCode::A.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME:
        case SDLK_AC_HOME: return KeyCode::Home;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_END: return KeyCode::End;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        // Handle() drops None, so a key without a counterpart causes no key press or release.
        default: return KeyCode::None;
    }
}

// SDL counts the middle button before the right one, the device the other way round. Further
// buttons give -1 and are ignored.
int ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

engine::Vector2 EventTranslator::ScreenPoint(int x, int y, const Letterbox& box, float pixelRatio) const {
    // Window coordinates become drawable pixels first, because the letterbox is measured in those:
    // x 100 at a ratio of 2 is output pixel 200.
    const engine::Vector2 canvas = box.OutputToCanvas({x * pixelRatio, y * pixelRatio});
    return ui::ScreenMapping::CanvasToScreen(canvas);
}

void EventTranslator::Handle(const SDL_Event& e, const Letterbox& box, float pixelRatio) {
    input::InputState& in = device_.input();
    switch (e.type) {
        case SDL_QUIT: device_.app().quitRequested = true; break;
        case SDL_WINDOWEVENT:
            // The flag lets only real changes through, so a repeated event sends no second pause
            // or resume. It starts as true, so a focus gain at startup sends nothing.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
                focused_ = false;
                device_.world().SendApplicationPause(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
                focused_ = true;
                device_.world().SendApplicationPause(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ToButton(e.button.button);
            if (button < 0) break;
            const auto p = ScreenPoint(e.button.x, e.button.y, box, pixelRatio);
            if (e.type == SDL_MOUSEBUTTONDOWN) in.MouseDown(button, p);
            else in.MouseUp(button, p);
            break;
        }
        case SDL_MOUSEMOTION: in.MouseMove(ScreenPoint(e.motion.x, e.motion.y, box, pixelRatio)); break;
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel SDL reports the opposite sign; a step of -1 becomes 1 again.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            in.Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = ToKey(e.key.keysym.sym);
            if (e.type == SDL_KEYDOWN) {
                // Ctrl+Shift+M: the low-memory notice, as a phone would send it.
                if (e.key.keysym.sym == SDLK_m && (e.key.keysym.mod & KMOD_CTRL) && (e.key.keysym.mod & KMOD_SHIFT) &&
                    !e.key.repeat) {
                    app::LowMemory::Raise();
                    break;
                }
                // SDL sends no text event for these two keys, so their characters are typed here.
                // Key repeats count, so holding Backspace goes on deleting, while KeyDown() below
                // is called once per press.
                if (key == KeyCode::Backspace) in.TypeText("\b");
                if (key == KeyCode::Return) in.TypeText("\n");
                if (key != KeyCode::None && !e.key.repeat) in.KeyDown(key);
            } else if (key != KeyCode::None) {
                in.KeyUp(key);
            }
            break;
        }
        case SDL_TEXTINPUT: in.TypeText(e.text.text); break;
        case SDL_DROPFILE:
            // SDL allocates the path and leaves freeing it to the receiver. It is gone after this
            // block, so FileDropped() cannot keep the bare pointer.
            if (e.drop.file != nullptr) {
                device_.world().Service<sdk::NativeFeatures>().FileDropped(e.drop.file);
                SDL_free(e.drop.file);
            }
            break;
        default: break;
    }
}

}  // namespace host
