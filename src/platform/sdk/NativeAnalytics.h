#pragma once
// Stand-in for the native-features plug-in's analytics client (the first
// analytics service): events are written to the event log as "analytics".
// One per World.

#include <string>

namespace sdk {

class NativeAnalytics {
public:
    static NativeAnalytics& Current();

    void Initialise();
    bool initialised() const { return initialised_; }
    // Dropped (with a warning) before Initialise, as the client would.
    void LogEvent(const std::string& name);

private:
    bool initialised_ = false;
};

}  // namespace sdk
