#pragma once
// Stand-in for the second analytics SDK: start and end of use, its own
// logging switch and named events, written to the event log as "session".
// The key is never written. One per World.

#include <string>

namespace sdk {

class SessionAnalytics {
public:
    static SessionAnalytics& Current();

    void StartSession(const std::string& apiKey);
    void EndSession();
    void SetLogEnabled(bool enabled);
    void LogEvent(const std::string& name);

    bool inSession() const { return inSession_; }
    bool logEnabled() const { return logEnabled_; }

private:
    bool inSession_ = false;
    bool logEnabled_ = false;
};

}  // namespace sdk
