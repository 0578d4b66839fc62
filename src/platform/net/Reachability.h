#pragma once
// The device's network reachability, checked on this machine: reachable
// through the local network when an interface other than loopback is up with
// an address, or when every server in the settings is on loopback (a fresh
// install talks only to this machine). The settings key "reachability"
// forces it ("on", "off"; "auto" checks), and a test can set it for its
// thread.

#include <optional>
#include <string>
#include <string_view>

namespace app {
class Settings;
}

namespace net {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Reachability {
public:
    static NetworkReachability Current();
    // A fixed answer for the calling thread; nullopt goes back to checking.
    static void SetOverride(std::optional<NetworkReachability> value);

    static bool HasExternalInterface();
    static bool AllServersOnLoopback(const app::Settings& settings);
    // "localhost", 127.0.0.0/8 and ::1.
    static bool IsLoopbackHost(std::string_view host);
    // The host of "scheme://user@host:port/path" (or of a bare host name).
    static std::string HostOf(std::string_view url);
};

}  // namespace net
