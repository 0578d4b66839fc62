#pragma once
// Starts the push and analytics service: a synchronous dependency check, an
// asynchronous check-and-fix whose answer runs the ready callbacks and then
// marks the service available (so an event logged from a ready callback
// reaches only the second analytics service). The answer is delivered on the
// device's thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

class FirebaseController : public engine::Behaviour {
public:
    // A ready callback; two are the same when target and operation match.
    // A target that goes away first must unregister (or guard) its callback.
    struct InitedCallback {
        const void* target = nullptr;
        std::string operation;
        std::function<void()> fn;
    };

    bool isFirebaseAvailable = false;
    std::vector<InitedCallback> firebaseInited;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RegisterFireBaseInitedCallback(InitedCallback callback);
    // Removes the last entry equal to it; an absent one is ignored.
    void UnRegisterFireBaseInitedCallback(const void* target, const std::string& operation);

    void LogEvent(const std::string& eventName);

    bool IsFireSDKAvailable();
    void InitFirebase();
    void FirebaseInitialesd();
    void GetFCMRegistrationToken();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& message);
};
