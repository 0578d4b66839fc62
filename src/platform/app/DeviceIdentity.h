#pragma once
// What the device tells about itself. The unique identifier is made once per
// install (128 random bits as hex) and kept in the data folder, so it is
// stable across runs and carries no hardware identifier. The secure-settings
// id is derived from it, the country from the locale.

#include <string>
#include <string_view>

namespace app {

class DeviceIdentity {
public:
    static constexpr const char* kFileName = "device-id";

    // Of the calling thread's data folder; made on first use. Empty only when
    // the folder cannot be written (logged).
    static std::string UniqueIdentifier();
    // 16 hex digits, the form of the platform's secure-settings id.
    static std::string SecureSettingsId();
    // The locale's country code ("IN" of "en_IN.UTF-8"), or "".
    static std::string Country();
    static std::string CountryFromLocale(std::string_view locale);
};

}  // namespace app
