/*
 * Builds a device's parts in order of need, makes them the thread's current ones, and ties
 * preference saving to the end of the world's frame. Frame() runs the world, whose end-of-frame
 * handler flushes what changed. Quit() and the destructor save again, because their callbacks can
 * write preferences after the last frame.
 */
#include "host/Device.h"

#include "app/Application.h"
#include "app/Toast.h"
#include "input/Input.h"
#include "prefs/PlayerPrefs.h"
#include "ui/EventSystem.h"

namespace host {

Device::Device(const DeviceOptions& options) {
    // The folder is set first because the preference path below is derived from it.
    if (!options.dataDir.empty()) app_.SetDataDir(options.dataDir);
    app_.screen = options.screen;
    app_.urlMode = options.urlMode;
    if (!options.settingsFile.empty()) settingsLoaded_ = settings_.Load(options.settingsFile);
    preferences_ = std::make_unique<prefs::PreferenceStore>(app_.PersistentDataPath() + "/prefs.txt");
    preferences_->Load();
    world_ = std::make_unique<engine::World>(options.seed);
    world_->SetCanvasSize({static_cast<float>(options.screen.width), static_cast<float>(options.screen.height)});
    Install();
    ui::EventSystem::current();  // pointer events from the first frame on
    world_->AddPhaseHandler(engine::FramePhase::EndOfFrame, [this] { Save(); });
    if (!app_.PersistentDataUsable()) app::Toast::Show(kUnsavedToast);
}

bool Device::Save() {
    // An unusable folder was reported once; the store keeps its values in memory.
    if (!app_.PersistentDataUsable()) return !preferences_->isDirty();
    return preferences_->FlushIfDirty();
}

Device::~Device() {
    // Another device may be current on this thread; teardown callbacks must find this one's
    // contexts.
    MakeCurrent();
    world_.reset();  // teardown callbacks may still save preferences
    Save();
    if (prefs::PlayerPrefs::Current() == preferences_.get()) prefs::PlayerPrefs::Install(nullptr);
    if (input::Input::Current() == &input_) input::Input::Install(nullptr);
    if (app::Application::Current() == &app_) app::Application::Install(nullptr);
}

void Device::Install() {
    app::Application::Install(&app_);
    app::Settings::Install(&settings_);
    prefs::PlayerPrefs::Install(preferences_.get());
    input::Input::Install(&input_);
}

void Device::MakeCurrent() {
    world_->MakeCurrent();
    Install();
}

void Device::Frame() {
    world_->Frame();
    input_.BeginFrame();
}

bool Device::Quit() {
    if (!quitSent_) {
        // Set before the notice goes out, so a nested or repeated Quit() only saves.
        quitSent_ = true;
        world_->SendApplicationQuit();
    }
    return Save();
}

}  // namespace host
