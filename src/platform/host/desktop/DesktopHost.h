#pragma once
// A device in an SDL2 window: it draws the device's frames (the World's
// Render phase) with the toast on top, letterboxing the canvas into the
// resizable window, measures texts with its fonts, and plays sound through
// SDL2_mixer when an audio device opens (else the World keeps its silent one).
//
// A frame is drawn and shown only when it would look different from the one
// on screen: the draw list of the scene and the toast changed
// (SceneRenderer.h), or the window's size, or a window event (exposed,
// shown, resized) says the shown picture may be gone. Otherwise the frame
// costs the recording of the draw list and nothing of the renderer's. Only
// the areas that changed are redrawn. redrawAlways draws every frame, in
// full.
//
// Run() sleeps while nothing moves: after a frame that showed nothing new,
// till the World's next busy tick (World.h), the toast's next change, a
// window event or at most kMaxIdleSeconds (for what the World cannot tell
// ahead: an Update noticing the time, a reply); then it runs the frames that
// came meanwhile, drawing only the last, so the game's time and every
// frame's work stay as they were.
//
// Two ways to drive it:
//  - a player: Run() steps the device on the real clock and feeds it the
//    window's mouse, wheel, keys and text, close as quit, focus as pause;
//  - a test, on the virtual clock: open it with liveInput = false on a
//    HeadlessHost's device and drive that host (Step, Tap, PressKey); every
//    step renders, and CaptureFrame() / SaveScreenshot() take the picture.
//
//   host::HeadlessHost headless;
//   std::string error;
//   auto desktop = host::DesktopHost::Open(headless.device(), {.liveInput = false}, error);
//   headless.LoadScene("LudoBoard");
//   headless.RunFor(2);
//   desktop->SaveScreenshot("board.png");
//
// The desktop host must go before the device it draws.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/Device.h"
#include "host/desktop/Letterbox.h"
#include "media/Texture.h"

struct SDL_Window;
struct SDL_Renderer;

namespace host {

class EventTranslator;
class FontLibrary;
class FreshTextures;
class MixerAudioDevice;
class SceneRenderer;
class TextureCache;

struct DesktopOptions {
    // 0: a phone's shape, 90% of the screen's usable height.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string title = "Ludo";
    bool liveInput = true;  // false: the window's input is ignored
    bool sound = true;
    std::string renderDriver;  // empty: SDL's choice; "software" draws on the CPU
    // false: frames are not drawn, only the pictures CaptureFrame() takes
    // (a walk that plays long stretches between pictures).
    bool drawEveryFrame = true;
    // true: every frame is drawn, changed or not.
    bool redrawAlways = false;
};

class DesktopHost {
public:
    // Opens the window on the calling thread. Null, with `error` set, when
    // there is no display (or SDL cannot start).
    static std::unique_ptr<DesktopHost> Open(Device& device, const DesktopOptions& options, std::string& error);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    Device& device() { return device_; }

    // Frames on the real clock, 60 a second, until the device quits or
    // `seconds` of game time have run.
    void Run(std::optional<double> seconds);
    // The frames that may come before one must be drawn: 1 while something
    // on screen moves or has just changed, or with redrawAlways; else up to
    // the World's next busy tick or the toast's next change, at most
    // kMaxIdleSeconds' worth.
    std::int64_t IdleFrames() const;
    static constexpr double kMaxIdleSeconds = 0.25;
    // Handles the window's pending events (input only with liveInput).
    void PumpEvents();

    // The canvas area of the current state, drawn and shown in the window.
    std::shared_ptr<media::Texture> CaptureFrame();
    // The canvas area as the window shows it, nothing drawn: the picture
    // that the renderer keeps (KeptPicture.h).
    std::shared_ptr<media::Texture> ReadFrame();
    bool SaveScreenshot(const std::string& path);

    // Draws the current state in full into the window's back buffer.
    void Draw();
    // Draw(), then shows the back buffer.
    void DrawAndPresent();
    // Redraws what changed and shows it, when the frame differs from the one
    // shown; true when it did.
    bool PresentIfChanged();

    // What the host's textures hold: sprites' and drawn strings'.
    std::size_t textureBytes() const;
    // Frames shown in the window so far, pictures taken included.
    std::uint64_t framesPresented() const { return framesPresented_; }
    // Of those, the frames whose scene was redrawn only where it changed.
    std::uint64_t framesPartlyRedrawn() const;

private:
    DesktopHost(Device& device, const DesktopOptions& options);
    Letterbox CurrentLetterbox() const;
    double Now() const;  // unscaled seconds, as the toast runs
    // The recorded frame into the back buffer.
    void Paint();
    void Present();

    Device& device_;
    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FreshTextures> fresh_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<EventTranslator> events_;
    MixerAudioDevice* mixer_ = nullptr;  // owned by the World's audio system
    int renderHandler_ = -1;
    bool windowEvent_ = true;
    bool drawing_ = true;     // false while frames slept through are run
    bool lastShown_ = true;   // the last frame was shown
    std::uint64_t framesPresented_ = 0;
    bool sdlStarted_ = false;
};

}  // namespace host
