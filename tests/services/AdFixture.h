#pragma once
// A services device with the primary network's wrapper (three rewarded
// units) and both ad-network stand-ins scripted to fill or fail, online; its
// game server is a port nothing answers on unless `options` name one.

#include <algorithm>
#include <string>
#include <vector>

#include "app/Toast.h"
#include "fixtures/ServicesDevice.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/AdNetwork.h"
#include "services/AdController.h"

namespace fixtures {

inline ServicesOptions OnlineServices() {
    ServicesOptions options;
    options.reachability = net::NetworkReachability::ReachableViaLocalAreaNetwork;
    return options;
}

class AdDevice {
public:
    AdDevice(bool primaryFills, bool secondFills, const ServicesOptions& options = OnlineServices()) : device(options) {
        ads = device.services->AddComponent<AdController>();
        ads->banner.placement = {"banner", "", "banner-test", ""};
        ads->squareBanner.placement = {"square", "", "square-test", ""};
        ads->smartBanner.placement = {"smart", "", "smart-test", ""};
        ads->interstitialPlacentId = {"interstitial", "", "interstitial-test", ""};
        for (const char* unit : {"rewarded-0", "rewarded-1", "rewarded-2"})
            ads->rewardedAdsPlacentId.push_back({unit, "", std::string(unit) + "-test", ""});
        device.record->_adsManager = ads;
        primary().fill = primaryFills;
        second().fill = secondFills;
        Run(1.5);  // started, and every first request answered
    }

    sdk::AdNetwork& primary() { return sdk::AdNetwork::Primary(); }
    sdk::AdNetwork& second() { return sdk::AdNetwork::Second(); }
    ThirdPartyController& record() { return *device.record; }
    void Run(double seconds) { device.host.RunFor(seconds); }

    double coins() const { return std::stod(prefs::PlayerPrefs::GetString("UserCoins", "0")); }
    int toasts() const { return static_cast<int>(app::Toast::Current().shown().size()); }
    // The primary network's requests of rewarded units, in order.
    std::vector<std::string> rewardedRequests() {
        std::vector<std::string> units = primary().requestedUnits();
        units.erase(std::remove_if(units.begin(), units.end(),
                                   [](const std::string& u) { return u.rfind("rewarded-", 0) != 0; }),
                    units.end());
        return units;
    }
    long requestsOf(const std::string& unit) {
        auto units = primary().requestedUnits();
        return std::count(units.begin(), units.end(), unit);
    }

    ServicesDevice device;
    AdController* ads = nullptr;
};

}  // namespace fixtures
