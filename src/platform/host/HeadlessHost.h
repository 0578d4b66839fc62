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
// The host binds its World, input and services to the thread that made it;
// several hosts can run at once on separate threads.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/World.h"
#include "input/InputState.h"

namespace host {

struct HostOptions {
    std::uint64_t seed = 1;
    // Empty: a fresh temporary folder, removed with the host.
    std::filesystem::path dataDir;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420;
};

class HeadlessHost {
public:
    explicit HeadlessHost(HostOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    engine::World& world() { return *world_; }
    input::InputState& input() { return input_; }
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

    // Input injected through input() between steps reaches the next frame.
    // A key pressed and released: down in one frame, up in the next.
    void PressKey(input::KeyCode key);
    void PressBack() { PressKey(input::KeyCode::Escape); }

private:
    HostOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    input::InputState input_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace host
