/*
 * Decides whether the network counts as reachable without sending anything. Current asks the
 * thread's override first, then the settings, and then looks at the machine's interfaces and the
 * configured server addresses. The server check cuts the host out of each address and tests
 * whether it is loopback.
 */
#include "net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <array>

#include "app/Settings.h"

namespace net {
namespace {

// One per thread, so a value set on one thread does not alter the answer on another.
thread_local std::optional<NetworkReachability> override;

// Every settings key that names a server the game talks to.
constexpr std::array<std::string_view, 4> kServerKeys = {"gameServerBaseAddress", "configDocumentUrl",
                                                         "referDocumentUrl", "roomsServerHost"};

}  // namespace

NetworkReachability Reachability::Current() {
    if (override) return *override;
    const app::Settings& settings = app::Settings::Current();
    std::string mode = settings.GetString("reachability", "auto");
    if (mode == "on") return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (mode == "off") return NetworkReachability::NotReachable;
    // Any mode other than "on" or "off" ends up here. The server addresses are read only when no
    // outside interface was found.
    return HasExternalInterface() || AllServersOnLoopback(settings) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                    : NetworkReachability::NotReachable;
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) { override = value; }

bool Reachability::HasExternalInterface() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An entry may have no address at all, so the pointer is tested before its family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_UP) == 0 || (a->ifa_flags & IFF_LOOPBACK) != 0) continue;
        int family = a->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(list);
    return found;
}

bool Reachability::AllServersOnLoopback(const app::Settings& settings) {
    for (std::string_view key : kServerKeys) {
        std::string host = HostOf(settings.GetString(std::string(key)));
        // An unset address does not count against loopback; with none set the result is true.
        if (!host.empty() && !IsLoopbackHost(host)) return false;
    }
    return true;
}

bool Reachability::IsLoopbackHost(std::string_view host) {
    if (host == "localhost") return true;
    std::string text(host);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string Reachability::HostOf(std::string_view url) {
    if (auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    if (auto at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    // An IPv6 address has colons of its own, so the brackets mark its end: "[::1]:80" gives "::1".
    if (!url.empty() && url.front() == '[') {
        auto close = url.find(']');
        return std::string(url.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    return std::string(url.substr(0, url.find(':')));
}

}  // namespace net
