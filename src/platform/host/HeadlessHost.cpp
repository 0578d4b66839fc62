/*
 * Steps a Device with no real-time waiting: Step() runs one frame at once, and the run helpers
 * repeat it. The tap, key and text helpers queue input, then step the frames that take it in;
 * SetCaret() acts on the selected field directly. The data folder is settled before the device is
 * built and outlives it.
 */
#include "host/HeadlessHost.h"

#include <stdlib.h>  // mkdtemp

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"

namespace host {
namespace {
std::filesystem::path MakeTempDataDir() {
    // mkdtemp replaces the six X's in place, so it needs a mutable string; the same buffer then
    // holds the folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "ludo-host-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        // Going on would put the host's data in the user's own folder.
        engine::LogError("could not make a temporary data folder");
        std::abort();
    }
    return pattern;
}
}  // namespace

HeadlessHost::HeadlessHost(HostOptions options) {
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = MakeTempDataDir();
        ownsDataDir_ = true;
    }
    DeviceOptions d;
    d.seed = options.seed;
    d.dataDir = dataDir_.string();
    d.settingsFile = options.settingsFile;
    d.screen = options.screen;
    device_ = std::make_unique<Device>(d);
}

HeadlessHost::~HeadlessHost() {
    // The device goes first, since its destructor still saves preferences into the folder. A
    // folder named by the caller is left in place.
    device_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void HeadlessHost::LoadScene(const std::string& name) { world().LoadScene(name); }

void HeadlessHost::Step() { device_->Frame(); }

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
    // This last check covers the final frame; with a limit of 0, done() is asked once and no frame
    // runs.
    return done();
}

bool HeadlessHost::Tap(const std::string& path) {
    engine::GameObject* target = engine::GameObject::FindInScenes(path);
    if (!target) {
        engine::LogWarning("Tap: no active object at ", path);
        return false;
    }
    TapAt(ui::EventSystem::ScreenPointOf(*target));
    return true;
}

void HeadlessHost::TapAt(engine::Vector2 screenPoint) {
    ui::EventSystem::TapAt(screenPoint);
    Step(2);
}

void HeadlessHost::PressKey(input::KeyCode key) {
    // The character is queued together with the key press, before any frame is stepped, so both
    // reach the same frame.
    if (key == input::KeyCode::Backspace) input().TypeText("\b");
    if (key == input::KeyCode::Return) input().TypeText("\n");
    input().PressKey(key);
    Step(2);
}

void HeadlessHost::TypeText(const std::string& text) {
    input().TypeText(text);
    Step();
}

bool HeadlessHost::SetCaret(int characters, bool extendSelection) {
    engine::GameObject* selected = ui::EventSystem::current().currentSelectedGameObject();
    auto* field = selected != nullptr ? selected->GetComponent<ui::InputField>() : nullptr;
    if (field == nullptr) return false;
    field->SetCaret(characters, extendSelection);
    return true;
}

}  // namespace host
