/*
 * Keeps two flags, session open and logging on, and writes session starts, ends and named events
 * to the event log; LogEvent consults neither flag, so an event outside a session is written too.
 */
#include "sdk/SessionAnalytics.h"

#include "engine/World.h"
#include "sdk/EventLog.h"

namespace sdk {

SessionAnalytics& SessionAnalytics::Current() { return engine::World::Current().Service<SessionAnalytics>(); }

void SessionAnalytics::StartSession(const std::string& apiKey) {
    inSession_ = true;
    EventLog::Write("session", apiKey.empty() ? "start without a key" : "start");
}

void SessionAnalytics::EndSession() {
    inSession_ = false;
    EventLog::Write("session", "end");
}

void SessionAnalytics::SetLogEnabled(bool enabled) { logEnabled_ = enabled; }

void SessionAnalytics::LogEvent(const std::string& name) { EventLog::Write("session", "event " + name); }

}  // namespace sdk
