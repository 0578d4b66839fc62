#pragma once
// The connectivity watcher, kept for the whole run: every five seconds it
// probes the network and, after each successful probe, catches up on the
// work that failed or was never done (pending server updates, missing
// lists). It gates nothing: actions ask the connectivity test
// (isConnectInternet) instead, which triggers nothing.
//
// The probe is a short TCP connection to the game server (no unprivileged
// ping exists here), polled every frame as a ping would be: connected is a
// success; a failed connection, or none within five seconds, a failure.
// Probes and their time-out run on unscaled time, so they go on under the
// pause panel.

#include <string>

#include "engine/Behaviour.h"
#include "net/HttpRequest.h"

class InternetChecker : public engine::Behaviour {
public:
    static inline thread_local bool internetConnectBool = false;

    // The connectivity test: this platform's reachability, through the
    // settings record when there is one.
    static bool isConnectInternet();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InternetCheck();
    void InternetAvailable();
    void InternetIsNotAvailable();

    static InternetChecker* instance() { return _instance; }

private:
    static inline thread_local InternetChecker* _instance = nullptr;
    static constexpr float waitingTime = 5;

    void PollPing();

    // The probe's target: the game server of the settings.
    std::string pingAddress;
    net::HttpRequestPtr ping;
    float pingStartTime = 0;
    float nextCheckTime = 0;  // unscaled
};
