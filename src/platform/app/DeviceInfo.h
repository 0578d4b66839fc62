#pragma once
// The device's model and its system's release, as a support mail tells them.

#include <string>

namespace app {

class DeviceInfo {
public:
    // The machine's product name, else its architecture ("x86_64").
    static std::string Model();
    // The system's name and release ("Linux 6.1.0-18-amd64").
    static std::string OsRelease();
};

}  // namespace app
