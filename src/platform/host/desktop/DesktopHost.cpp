/*
 * Shows a Device in an SDL window and feeds it the window's events. Open() builds the window,
 * renderer and caches, then hooks into the world's Render phase, so drawing happens inside
 * Device::Frame(). There the scene is recorded, and normally painted and presented only if it
 * changed or the window needs its picture again. Run() alternates events and frames, sleeps while
 * IdleFrames() finds nothing due, then catches up the slept frames undrawn. The hooks hold bare
 * pointers into this host, so the destructor removes them before it frees what they use.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <mutex>

#include "app/LowMemory.h"
#include "app/Toast.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "host/FramePacer.h"
#include "host/desktop/EventTranslator.h"
#include "host/desktop/FontLibrary.h"
#include "host/desktop/FreshTextures.h"
#include "host/desktop/Letterbox.h"
#include "host/desktop/SceneRenderer.h"
#include "host/desktop/TextureCache.h"
#include "host/desktop/MixerAudioDevice.h"
#include "media/AudioSystem.h"
#include "media/PngCodec.h"
#include "media/ScreenCapture.h"
#include "sdk/NativeFeatures.h"
#include "ui/Text.h"

namespace host {
namespace {
// SDL and SDL_ttf are started once for the whole process, however many
// windows are open, so this count is process-wide on purpose.
std::mutex sdlMutex;
int sdlUsers = 0;

// SDL falls back to windowless drivers when no display answers; those count
// as no display unless asked for by name in SDL_VIDEODRIVER.
bool Windowless(const char* driver) {
    const std::string name = driver ? driver : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return (name == "offscreen" || name == "dummy" || name == "evdev") && !(asked && name == asked);
}

// A variable set to an empty string counts as unset.
bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool StartSdl(std::string& error) {
    std::lock_guard lock(sdlMutex);
    // Only the first user starts SDL. A failure leaves the count at 0, so a later call tries
    // afresh; the lock makes a second thread wait until the start is complete.
    if (sdlUsers == 0) {
        if (!HasEnv("SDL_VIDEODRIVER") && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) {
            error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
            return false;
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = SDL_GetError();
            return false;
        }
        if (Windowless(SDL_GetCurrentVideoDriver())) {
            error = "no X11 or Wayland display";
            SDL_Quit();
            return false;
        }
        if (TTF_Init() != 0) {
            error = TTF_GetError();
            SDL_Quit();
            return false;
        }
    }
    ++sdlUsers;
    return true;
}

void StopSdl() {
    std::lock_guard lock(sdlMutex);
    // Call once for each successful StartSdl(). The last user shuts down SDL_ttf before SDL, the
    // reverse of the start.
    if (--sdlUsers == 0) {
        TTF_Quit();
        SDL_Quit();
    }
}

constexpr SDL_Color kBars{24, 26, 34, 255};

// SIGUSR1 asks for the low-memory notice; the handler only notes it, and the
// next event pump raises it on the device's thread.
volatile std::sig_atomic_t lowMemoryAsked = 0;
extern "C" void AskLowMemory(int) { lowMemoryAsked = 1; }
}  // namespace

std::unique_ptr<DesktopHost> DesktopHost::Open(Device& device, const DesktopOptions& options, std::string& error) {
    // Built first, so that an early return below destroys it and the destructor releases just the
    // parts made so far.
    std::unique_ptr<DesktopHost> host(new DesktopHost(device, options));
    if (!StartSdl(error)) return nullptr;
    // Only from here on does the destructor give back its share of the SDL count.
    host->sdlStarted_ = true;
    // SDL reads this hint when it creates a renderer, so it must be set before that call.
    if (!options.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
    int width = options.windowWidth, height = options.windowHeight;
    if (width <= 0 || height <= 0) {
        // These bounds stand when SDL cannot report the display's. With them the height is 1000 *
        // 9 / 10 = 900, and a 1080x1920 canvas gives a width of 900 * 1080 / 1920 = 506.
        SDL_Rect usable{0, 0, 540, 1000};
        SDL_GetDisplayUsableBounds(0, &usable);
        const engine::Vector2 canvas = device.world().canvasSize();
        height = std::max(240, usable.h * 9 / 10);
        width = std::max(135, static_cast<int>(height * canvas.x / std::max(1.f, canvas.y)));
    }
    host->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!host->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    // No vsync is requested; in Run() the FramePacer keeps the time.
    host->renderer_ = SDL_CreateRenderer(host->window_, -1, 0);
    if (!host->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(host->renderer_, SDL_BLENDMODE_BLEND);
    host->fresh_ = std::make_unique<FreshTextures>();
    host->textures_ = std::make_unique<TextureCache>(host->renderer_, *host->fresh_);
    host->fonts_ = std::make_unique<FontLibrary>(host->renderer_, *host->fresh_);
    host->scene_ =
        std::make_unique<SceneRenderer>(host->renderer_, *host->textures_, *host->fonts_, *host->fresh_, kBars);
    host->events_ = std::make_unique<EventTranslator>(device);
    if (host->fonts_->available()) {
        // The measurer keeps a bare pointer to the font library, so it must be cleared before
        // fonts_ goes.
        FontLibrary* fonts = host->fonts_.get();
        ui::Text::SetMeasurer([fonts](std::string_view text, const std::string& font, int fontSize) {
            return fonts->Measure(text, font, fontSize);
        });
    }
    if (options.sound) {
        if (auto mixer = MixerAudioDevice::Open()) {
            // Ownership moves to the audio system in the next line; mixer_ only remembers the
            // address, so that the destructor can tell whether this device is still in place.
            host->mixer_ = mixer.get();
            device.world().Service<media::AudioSystem>().SetDevice(std::move(mixer));
        }
    }
    if (options.liveInput) {
        SDL_StartTextInput();
        device.world().Service<sdk::NativeFeatures>().interactive = true;  // the file chooser and drops
    }
    std::signal(SIGUSR1, AskLowMemory);
    DesktopHost* self = host.get();
    host->renderHandler_ = device.world().AddPhaseHandler(engine::FramePhase::Render, [self] {
        // A player's events are read before each frame (Run); with a test
        // driving, they are only drained so that the window stays alive.
        if (!self->options_.liveInput) self->PumpEvents();
        // A frame skipped here leaves lastShown_ as the last drawn frame set it.
        if (!self->options_.drawEveryFrame || !self->drawing_) return;
        if (self->options_.redrawAlways)
            self->DrawAndPresent();
        else
            self->lastShown_ = self->PresentIfChanged();
    });
    device.world().Service<media::ScreenCapture>().SetReader([self] { return self->CaptureFrame(); });
    return host;
}

DesktopHost::DesktopHost(Device& device, const DesktopOptions& options) : device_(device), options_(options) {}

DesktopHost::~DesktopHost() {
    if (textures_) engine::LogDebug("desktop: textures hold ", textureBytes(), " bytes");
    if (renderHandler_ >= 0) device_.world().RemovePhaseHandler(renderHandler_);
    device_.world().Service<media::ScreenCapture>().SetReader(nullptr);
    if (fonts_) ui::Text::SetMeasurer(nullptr);
    // The mixer goes before SDL stops; the World plays on silently.
    auto& audio = device_.world().Service<media::AudioSystem>();
    if (mixer_ && &audio.device() == mixer_) audio.SetDevice(nullptr);
    // These go before the renderer: destroying a renderer frees its textures, and destroying one
    // of them afterwards would use a dead handle.
    scene_.reset();
    fonts_.reset();
    textures_.reset();
    fresh_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) StopSdl();
}

Letterbox DesktopHost::CurrentLetterbox() const {
    int w = 0, h = 0;
    // Measured in output pixels, which outnumber window units on a high-DPI display, and asked
    // anew on each call so that a resize is picked up.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox(device_.world().canvasSize(), w, h);
}

void DesktopHost::PumpEvents() {
    const Letterbox box = CurrentLetterbox();
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    int outputWidth = 1, outputHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // Converts window units to output pixels, the unit of the letterbox: a window 540 wide with
    // 1080 pixels of output gives 2.
    const float pixelRatio = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1.f;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Shown, exposed, resized, moved: what the window shows may be gone.
        if (event.type == SDL_WINDOWEVENT) windowEvent_ = true;
        // The driver lost its textures, the kept picture among them.
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            windowEvent_ = true;
            scene_->Invalidate();
        }
        if (options_.liveInput) events_->Handle(event, box, pixelRatio);
    }
    if (lowMemoryAsked != 0) {
        // Cleared before Raise(), so a signal that arrives during the notice is kept for the next
        // pump. Several signals between two pumps give one notice.
        lowMemoryAsked = 0;
        app::LowMemory::Raise();
    }
}

double DesktopHost::Now() const { return static_cast<double>(device_.world().clock().ticks) * engine::Time::kStep; }

void DesktopHost::Draw() {
    scene_->Invalidate();
    scene_->Record(CurrentLetterbox(), Now());
    Paint();
}

void DesktopHost::DrawAndPresent() {
    Draw();
    Present();
}

void DesktopHost::Present() {
    SDL_RenderPresent(renderer_);
    ++framesPresented_;
}

bool DesktopHost::PresentIfChanged() {
    scene_->Record(CurrentLetterbox(), Now());
    // Recording alone puts nothing on the screen. Returning false leaves the window as it is and,
    // through lastShown_, lets IdleFrames() consider a sleep.
    if (!scene_->changed() && !windowEvent_) return false;
    Paint();
    Present();
    return true;
}

void DesktopHost::Paint() {
    scene_->Submit();
    // The caches are tidied only after Submit(), which still draws from them.
    fonts_->EndFrame();
    textures_->Sweep();
    windowEvent_ = false;
}

std::uint64_t DesktopHost::framesPartlyRedrawn() const { return scene_->framesPartlyDrawn(); }

std::size_t DesktopHost::textureBytes() const { return textures_->bytes() + fonts_->bytes(); }

std::shared_ptr<media::Texture> DesktopHost::CaptureFrame() {
    // The frame is read between drawing and presenting, so the picture returned is the one about
    // to be shown. A capture also adds to framesPresented_.
    Draw();
    auto frame = ReadFrame();
    Present();
    return frame;
}

std::shared_ptr<media::Texture> DesktopHost::ReadFrame() {
    const Letterbox box = CurrentLetterbox();
    auto frame = std::make_shared<media::Texture>(box.width(), box.height());
    // Only the canvas area is read, without the bars around it. Rows are packed at 4 bytes a
    // pixel, hence the pitch of width * 4 and the alpha bytes at 3, 7, 11 and so on.
    const SDL_Rect area{box.x(), box.y(), box.width(), box.height()};
    if (!scene_->ReadPicture(area, frame->pixels().data(), box.width() * 4))
        engine::LogError("desktop: cannot read the frame: ", SDL_GetError());
    // The window has no alpha: the picture is opaque.
    for (std::size_t i = 3; i < frame->pixels().size(); i += 4) frame->pixels()[i] = 255;
    frame->MarkChanged();
    return frame;
}

bool DesktopHost::SaveScreenshot(const std::string& path) { return media::PngCodec::WriteFile(*CaptureFrame(), path); }

std::int64_t DesktopHost::IdleFrames() const {
    // Any sign that the picture is still changing, or must be painted again, rules out sleeping; 1
    // means the next frame is due as usual.
    if (options_.redrawAlways || lastShown_ || windowEvent_ || scene_->moving()) return 1;
    engine::World& world = device_.world();
    const std::int64_t now = world.clock().ticks;
    std::int64_t wake = std::min(world.NextBusyTick(),
                                 now + static_cast<std::int64_t>(engine::Time::SecondsToTicks(kMaxIdleSeconds)));
    // The toast's time is in seconds and is rounded up to a tick. The 1e-9 absorbs division error:
    // a change at 2 s with 1/60 s steps is tick 120, and a quotient a hair above 120 must not
    // become 121.
    if (const auto toast = world.Service<app::Toast>().NextChange(Now()))
        wake = std::min(wake, static_cast<std::int64_t>(std::ceil(*toast / engine::Time::kStep - 1e-9)));
    return std::max<std::int64_t>(1, wake - now);
}

void DesktopHost::Run(std::optional<double> seconds) {
    // -1 means no time limit; the loop then ends only when the device asks to quit.
    const auto frames = seconds ? static_cast<std::int64_t>(engine::Time::SecondsToTicks(*seconds)) : -1;
    const auto more = [&](std::int64_t i) { return (frames < 0 || i < frames) && !device_.quitRequested(); };
    FramePacer pacer;
    for (std::int64_t i = 0; more(i); ++i) {
        PumpEvents();
        device_.Frame();
        const std::int64_t idle = IdleFrames();
        if (idle <= 1) {
            pacer.Wait();
            continue;
        }
        const std::int64_t passed = pacer.WaitSteps(idle, [](std::chrono::steady_clock::duration wait) {
            // Rounded up, since a wait cut to whole milliseconds would end before the step is due.
            // The cap splits long sleeps: a wait of 2 s returns after about 1 s, and WaitSteps()
            // counts the steps due by then. The null event pointer leaves the waking event queued
            // for PumpEvents().
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(ms, 1000)));
        });
        // The frames slept through but the last, undrawn: it is drawn in
        // the loop's next turn, after the events.
        drawing_ = false;
        // With 10 steps passed, 9 frames run here and the tenth in the loop's next turn. Frame i
        // has already run, so more() is asked about i + 1; advancing i as well keeps the frame
        // limit exact, and a quit request stops the catching up.
        for (std::int64_t k = 1; k < passed && more(i + 1); ++k, ++i) device_.Frame();
        drawing_ = true;
    }
}

}  // namespace host
