#pragma once
// A device without a window: fixed 1/60 s steps on a virtual clock, injected
// input, its own data folder. Tests and smoke runs drive the game with it.
//
//   host::HeadlessHost host;
//   host.LoadScene("LudoBoard");
//   host.RunUntil([] { return GameController::_instance != nullptr; }, 5.0);
//   host.Tap("Canvas/Board/Dice1/AnimatedDice");
//   host.RunFor(1.0);
//
// Input injected through input() between steps reaches the next frame. The
// host binds its device to the thread that made it; several hosts can run at
// once on separate threads.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/Device.h"

namespace host {

struct HostOptions {
    std::uint64_t seed = 1;
    // Empty: a fresh temporary folder, removed with the host.
    std::filesystem::path dataDir;
    std::string settingsFile;
    app::ScreenMetrics screen;  // a phone held upright
};

class HeadlessHost {
public:
    explicit HeadlessHost(HostOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Device& device() { return *device_; }
    engine::World& world() { return device_->world(); }
    input::InputState& input() { return device_->input(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void LoadScene(const std::string& name);

    // One frame.
    void Step();
    void Step(int frames);
    // Frames for `seconds` of unscaled time (rounded up to whole steps).
    void RunFor(double seconds);
    // Steps until `done` holds (checked before each frame) or `limitSeconds`
    // of unscaled time have passed; true when `done` held.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds);

    // A finger tap on the centre of the object at `path` (a scene path, as
    // GameObject::FindInScenes takes it): down in the next frame, up in the
    // one after, through the event system's raycast, so blockers and disabled
    // targets apply. False (logged) when no active object has that path.
    bool Tap(const std::string& path);
    // The same at a screen point.
    void TapAt(engine::Vector2 screenPoint);

    // A key pressed and released: down in one frame, up in the next. As on
    // the desktop, Backspace also types '\b' and Return '\n'. Hold a Shift
    // key around it with input().KeyDown / KeyUp.
    void PressKey(input::KeyCode key);
    // Text typed on the keyboard, UTF-8, taken in the next frame.
    void TypeText(const std::string& text);
    // Moves the caret of the selected input field to `characters`; false
    // when no input field is selected.
    bool SetCaret(int characters, bool extendSelection = false);
    void PressBack() { PressKey(input::KeyCode::Escape); }

private:
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<Device> device_;
};

}  // namespace host
