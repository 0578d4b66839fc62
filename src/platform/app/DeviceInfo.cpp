/*
 * Reads the model and system release from the kernel, with fallbacks when a source fails.
 */
#include "app/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace app {

std::string DeviceInfo::Model() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    std::getline(in, name);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
    // A missing file and a name made only of spaces both end up empty here and fall through to the
    // architecture.
    if (!name.empty()) return name;
    utsname system{};
    return ::uname(&system) == 0 ? system.machine : "unknown";
}

std::string DeviceInfo::OsRelease() {
    utsname system{};
    if (::uname(&system) != 0) return "unknown";
    return std::string(system.sysname) + " " + system.release;
}

}  // namespace app
