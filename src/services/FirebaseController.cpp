/*
 * Brings up push and analytics in stages. Awake starts the dependency check, OnEnable adds the
 * controller's own ready callback, and the answer runs the list; that callback then initialises
 * analytics and subscribes to push tokens and messages. A callback added after the answer is not
 * run by it.
 */
#include "services/FirebaseController.h"

#include "engine/Object.h"
#include "sdk/NativeAnalytics.h"
#include "sdk/PushService.h"

void FirebaseController::Awake() {
    if (IsFireSDKAvailable()) InitFirebase();
}

void FirebaseController::OnEnable() {
    RegisterFireBaseInitedCallback({this, "FirebaseInitialesd", [this] { FirebaseInitialesd(); }});
}

// Paired with OnEnable, so enabling again does not leave two entries that would both initialise
// analytics.
void FirebaseController::OnDisable() { UnRegisterFireBaseInitedCallback(this, "FirebaseInitialesd"); }

void FirebaseController::RegisterFireBaseInitedCallback(InitedCallback callback) {
    firebaseInited.push_back(std::move(callback));
}

void FirebaseController::UnRegisterFireBaseInitedCallback(const void* target, const std::string& operation) {
    for (auto it = firebaseInited.rbegin(); it != firebaseInited.rend(); ++it) {
        // Two std::function objects cannot be compared, so the target and the operation's name
        // identify an entry.
        if (it->target == target && it->operation == operation) {
            // base() points one past the reverse iterator's element, so the step by std::next is
            // what makes it the match itself.
            firebaseInited.erase(std::next(it).base());
            return;
        }
    }
}

void FirebaseController::LogEvent(const std::string& eventName) { sdk::NativeAnalytics::Current().LogEvent(eventName); }

bool FirebaseController::IsFireSDKAvailable() {
    return sdk::PushService::Current().GetDependencyStatus() == sdk::DependencyStatus::Available;
}

void FirebaseController::InitFirebase() {
    // The answer may come after the controller is gone; the weak pointer then gives null.
    engine::Weak<FirebaseController> self(this);
    sdk::PushService::Current().CheckAndFixDependenciesAsync([self](sdk::DependencyStatus status) {
        FirebaseController* controller = self.get();
        if (!controller || status != sdk::DependencyStatus::Available) return;
        // A callback may unregister itself (the loading scene's does).
        auto callbacks = controller->firebaseInited;
        for (auto& callback : callbacks) callback.fn();
        // Read again because a callback may have destroyed the controller.
        if ((controller = self.get())) controller->isFirebaseAvailable = true;
    });
}

void FirebaseController::FirebaseInitialesd() {
    sdk::NativeAnalytics::Current().Initialise();
    GetFCMRegistrationToken();
}

void FirebaseController::GetFCMRegistrationToken() {
    engine::Weak<FirebaseController> self(this);
    auto& push = sdk::PushService::Current();
    push.SubscribeTokenReceived([self](const std::string& token) {
        if (auto* c = self.get()) c->OnTokenReceived(token);
    });
    push.SubscribeMessageReceived([self](const std::string& message) {
        if (auto* c = self.get()) c->OnMessageReceived(message);
    });
}

void FirebaseController::OnTokenReceived(const std::string& /*token*/) {}
void FirebaseController::OnMessageReceived(const std::string& /*message*/) {}
