/*
 * Answers the device's model and system release from a value set on the calling thread, else from
 * the machine itself: the DMI product name file and uname.
 */
#include "sdk/DeviceInformation.h"

#include <sys/utsname.h>

#include <fstream>

namespace sdk {
namespace {

// Per thread, so a value set on one thread does not change what another thread's device answers.
thread_local std::optional<std::string> setModel;
thread_local std::optional<std::string> setRelease;

std::string ProductName() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    std::getline(in, name);
    return name.empty() ? "Desktop" : name;
}

}  // namespace

std::string DeviceInformation::Model() { return setModel ? *setModel : ProductName(); }

std::string DeviceInformation::OsRelease() {
    if (setRelease) return *setRelease;
    utsname system{};
    // uname returns 0 on success; a failure gives an empty release.
    return uname(&system) == 0 ? system.release : "";
}

void DeviceInformation::SetModel(std::optional<std::string> model) { setModel = std::move(model); }

void DeviceInformation::SetOsRelease(std::optional<std::string> release) { setRelease = std::move(release); }

}  // namespace sdk
