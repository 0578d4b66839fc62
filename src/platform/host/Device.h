#pragma once
// What makes one device, whichever host drives it: its World, input,
// application context, preference store and settings, all installed on the
// thread that made it. The preference store is flushed at the end of every
// frame and when the device quits or goes away; with an unusable data folder
// it is not (the folder logs that once) and the player sees kUnsavedToast.

#include <cstdint>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/Settings.h"
#include "engine/World.h"
#include "input/InputState.h"
#include "prefs/PreferenceStore.h"

namespace host {

struct DeviceOptions {
    std::uint64_t seed = 1;
    std::string dataDir;       // empty: the per-user default
    std::string settingsFile;  // empty: built-in settings
    app::ScreenMetrics screen;
    app::UrlMode urlMode = app::UrlMode::Record;
};

class Device {
public:
    explicit Device(const DeviceOptions& options);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    engine::World& world() { return *world_; }
    input::InputState& input() { return input_; }
    app::AppContext& app() { return app_; }
    prefs::PreferenceStore& preferences() { return *preferences_; }
    app::Settings& settings() { return settings_; }
    // False when a settings file was named but could not be used.
    bool settingsLoaded() const { return settingsLoaded_; }

    // One frame; input injected afterwards belongs to the next one.
    void Frame();
    bool quitRequested() const { return app_.quitRequested; }
    // The quit notice to every component (once), then the last save; false
    // when the preferences could not be saved.
    bool Quit();

    static constexpr const char* kUnsavedToast = "Progress cannot be saved";
    // Re-binds this device to the calling thread.
    void MakeCurrent();

private:
    void Install();
    bool Save();

    app::AppContext app_;
    app::Settings settings_;
    bool settingsLoaded_ = true;
    input::InputState input_;
    std::unique_ptr<prefs::PreferenceStore> preferences_;
    std::unique_ptr<engine::World> world_;
    bool quitSent_ = false;
};

}  // namespace host
