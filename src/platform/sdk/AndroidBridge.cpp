/*
 * Logs vibrations and alerts under "android" and passes the alert calls to the World's AlertPopup,
 * which holds all the state; the bridge keeps none.
 */
#include "sdk/AndroidBridge.h"

#include <string>

#include "engine/World.h"
#include "sdk/AlertPopup.h"
#include "sdk/EventLog.h"

namespace sdk {

void AndroidBridge::Vibrate(int milliseconds) { EventLog::Write("android", "vibrate " + std::to_string(milliseconds) + " ms"); }

void AndroidBridge::ShowAlert(const std::string& title, const std::string& message, const AlertButtons& buttons,
                              std::function<void(const AlertAnswer&)> answer) {
    // Labels are logged as positive, negative, neutral, not in screen order, and an empty one
    // keeps its place: "[Yes |  | Later]".
    EventLog::Write("android", "alert " + title + " [" + buttons.positive + " | " + buttons.negative + " | " +
                                   buttons.neutral + "]");
    engine::World::Current().Service<AlertPopup>().Show(title, message, buttons, std::move(answer));
}

bool AndroidBridge::AlertShown() { return engine::World::Current().Service<AlertPopup>().shown(); }

void AndroidBridge::DismissAlert() { engine::World::Current().Service<AlertPopup>().Answer({}); }

}  // namespace sdk
