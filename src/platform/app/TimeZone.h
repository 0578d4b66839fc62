#pragma once
// The local time zone's standard name as the C library reports it in
// tzname[0] ("IST" for Asia/Kolkata, "GMT" for Europe/London, "+04" for
// Asia/Dubai), found without touching the process-wide time zone state, which
// several device threads share. The zone comes from TZ (a zone name, a path
// or a POSIX rule), else /etc/localtime, else the name in /etc/timezone; the
// standard name is read from the zone file's closing POSIX rule. "UTC" when
// nothing can be read, as the C library assumes.

#include <string>

namespace app {

class TimeZone {
public:
    struct Sources {
        std::string zoneinfoDir = "/usr/share/zoneinfo";
        std::string localtimeFile = "/etc/localtime";
        std::string timezoneFile = "/etc/timezone";
    };

    // `tz` is the value of TZ, or nullptr when it is not set.
    static std::string StandardName(const char* tz, const Sources& sources);
    static std::string StandardName(const char* tz) { return StandardName(tz, Sources{}); }
};

}  // namespace app
