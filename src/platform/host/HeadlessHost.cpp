#include "host/HeadlessHost.h"

#include <cmath>
#include <random>

#include "engine/Log.h"
#include "engine/Time.h"
#include "input/Input.h"

namespace host {
namespace {
std::filesystem::path MakeTempDataDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto dir = std::filesystem::temp_directory_path() / ("ludo-host-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    engine::LogError("could not make a temporary data folder");
    return std::filesystem::temp_directory_path();
}
}  // namespace

HeadlessHost::HeadlessHost(HostOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        dataDir_ = MakeTempDataDir();
        ownsDataDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    world_ = std::make_unique<engine::World>(options_.seed);
    world_->SetCanvasSize({static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)});
    input::Input::Install(&input_);
}

HeadlessHost::~HeadlessHost() {
    world_->MakeCurrent();
    world_.reset();
    if (input::Input::Current() == &input_) input::Input::Install(nullptr);
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void HeadlessHost::LoadScene(const std::string& name) { world_->LoadScene(name); }

// Input injected between steps belongs to the next frame, so the frame
// boundary comes after each frame.
void HeadlessHost::Step() {
    world_->Frame();
    input_.BeginFrame();
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void HeadlessHost::RunFor(double seconds) { Step(static_cast<int>(engine::Time::SecondsToTicks(seconds))); }

bool HeadlessHost::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    const auto limit = static_cast<std::int64_t>(engine::Time::SecondsToTicks(limitSeconds));
    for (std::int64_t i = 0; i < limit; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void HeadlessHost::PressKey(input::KeyCode key) {
    input_.PressKey(key);
    Step(2);
}

}  // namespace host
