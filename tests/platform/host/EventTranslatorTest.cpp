/*
 * Feeds hand-built SDL events to an EventTranslator attached to a headless device, then reads the
 * outcome from that device's input, its quit flag and a behaviour's pause callbacks. Events go
 * through Fixture::Send, which passes the letterbox and pixel ratio along, so window positions
 * arrive as canvas positions. The letterbox arithmetic is also checked alone, without a host.
 */
#ifdef LUDO_HAVE_DESKTOP

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "host/HeadlessHost.h"
#include "host/desktop/EventTranslator.h"
#include "host/desktop/Letterbox.h"

namespace {
class PauseLog : public engine::Behaviour {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// The default phone canvas (1080 x 1920) in a square 1000 x 1000 window:
// scale 1000 / 1920, bars left and right.
struct Fixture {
    // Must stay above `events`, whose initialiser calls headless.device(): members are built in
    // declaration order and destroyed in reverse.
    host::HeadlessHost headless;
    host::EventTranslator events{headless.device()};
    host::Letterbox box{{1080, 1920}, 1000, 1000};
    void Send(const SDL_Event& e, float pixelRatio = 1) { events.Handle(e, box, pixelRatio); }
};
}  // namespace

TEST(Letterbox, FitsTheCanvasCentredAndMapsBothWays) {
    const host::Letterbox box({1080, 1920}, 1000, 1000);
    EXPECT_FLOAT_EQ(box.scale(), 1000.f / 1920);
    EXPECT_EQ(box.height(), 1000);
    // 1080 x 1000 / 1920 is 562.5, expected here as 563 whole pixels. The 437 left over give a
    // left bar of 218 by integer division.
    EXPECT_EQ(box.width(), 563);
    EXPECT_EQ(box.x(), (1000 - 563) / 2);
    // The canvas's bottom left is the area's bottom left; y flips.
    const auto corner = box.CanvasToOutput({0, 0});
    EXPECT_NEAR(corner.x, box.x(), 0.5f);
    EXPECT_NEAR(corner.y, 1000, 0.5f);
    const auto back = box.OutputToCanvas(box.CanvasToOutput({300, 1500}));
    EXPECT_NEAR(back.x, 300, 0.01f);
    EXPECT_NEAR(back.y, 1500, 0.01f);
}

TEST(EventTranslator, TheMouseIsOneFingerInScreenPixelsThroughTheLetterbox) {
    Fixture f;
    // The window's centre is the canvas's centre.
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 500));
    auto& in = f.headless.input();
    ASSERT_EQ(in.touchCount(), 1);
    // (The drawn area starts on a whole pixel, so the mapping may be off by
    // that half pixel.)
    EXPECT_NEAR(in.GetTouch(0).position.x, 540, 2);
    // One output pixel is 1.92 canvas pixels, so an area starting at 218 instead of 218.75 shifts
    // x by about 1.4, within the tolerance of 2.
    EXPECT_NEAR(in.GetTouch(0).position.y, 960, 2);
    f.headless.Step();
    // On a high-density screen window coordinates are half the pixels.
    f.Send(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 250, 0), 2);
    // Window y 0 is the top edge and canvas y runs upwards, hence 1920.
    EXPECT_NEAR(in.mousePosition().y, 1920, 2);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
}

TEST(EventTranslator, KeysTextWheelQuitAndFocus) {
    Fixture f;
    auto* log = engine::GameObject::Create("Log")->AddComponent<PauseLog>();
    auto& in = f.headless.input();
    f.Send(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(in.GetKeyDown(input::KeyCode::Escape));
    f.Send(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é1");
    f.Send(text);
    // The "\b" comes from the Backspace key event, not from a text event, and keeps its place
    // before the typed text.
    EXPECT_EQ(in.inputString(), "\bé1");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;
    f.Send(wheel);
    EXPECT_FLOAT_EQ(in.mouseScrollDelta().y, -2);
    f.Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    f.Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    f.Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The second loss in a row adds no second pause. No Step runs in this test, so the callbacks
    // arrive while the events are being sent.
    EXPECT_EQ(log->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(f.headless.device().quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    f.Send(quit);
    EXPECT_TRUE(f.headless.device().quitRequested());
}

#endif
