/*
 * Writes analytics events to the event log once Initialise has run. An earlier event gives a
 * warning and is not kept for later.
 */
#include "sdk/NativeAnalytics.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "sdk/EventLog.h"

namespace sdk {

NativeAnalytics& NativeAnalytics::Current() { return engine::World::Current().Service<NativeAnalytics>(); }

void NativeAnalytics::Initialise() {
    // Stays set from here on; calling this again just writes another "initialise" line.
    initialised_ = true;
    EventLog::Write("analytics", "initialise");
}

void NativeAnalytics::LogEvent(const std::string& name) {
    if (!initialised_) {
        engine::LogWarning("analytics: event before the client started: ", name);
        return;
    }
    EventLog::Write("analytics", "event " + name);
}

}  // namespace sdk
