#pragma once
// The Android bridge's device information, as far as the game reads it: the
// device's model and the system's release version. This desktop stand-in
// answers with the machine's product name (or "Desktop") and the kernel's
// release; a test may set either for the calling thread's device.

#include <optional>
#include <string>

namespace sdk {

class DeviceInformation {
public:
    static std::string Model();
    static std::string OsRelease();

    // Test answers; std::nullopt gives the machine's own again.
    static void SetModel(std::optional<std::string> model);
    static void SetOsRelease(std::optional<std::string> release);
};

}  // namespace sdk
