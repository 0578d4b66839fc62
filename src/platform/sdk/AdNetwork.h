#pragma once
// Stand-in for an ad network's SDK; the game has two, Primary() and Second(),
// behind this one interface. No network is contacted: an ad loads 1 s of game
// time after its request and fills or fails as scripted (`fill`, or the
// settings keys "primaryAdFill" / "secondAdFill" = "fill"; both fail by
// default, so a device shows no ad unless asked to). A full-screen ad
// shows a clearly marked panel that the player may close at any time; a
// rewarded one earns its reward after 5 s of real time on screen. Banners show
// as a strip. Every event reaches its listener on the device's thread through
// MainThreadQueue, in the order a real network raises them, and is written to
// the event log as "ads.<network>". The second network's style, placements
// that load when it starts and report one result per show, is served by the
// same ad objects. One pair per World.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/AdOverlay.h"

namespace sdk {

enum class AdFormat { Banner, SquareBanner, SmartBanner, Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Opened, FailedToShow, Earned, Closed, LeftApplication };
enum class ShowResult { Finished, Skipped, Failed };

const char* NameOf(AdEvent event);

class AdNetwork {
public:
    using Listener = std::function<void(int ad, AdEvent)>;
    using ResultCallback = std::function<void(ShowResult)>;
    using PlacementListener = std::function<void(const std::string& placement, AdEvent)>;
    static constexpr float kLoadSeconds = 1;
    static constexpr float kRewardSeconds = 5;
    static constexpr float kPlacementRetrySeconds = 10;

    explicit AdNetwork(std::string name);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    static AdNetwork& Primary();
    static AdNetwork& Second();

    // ---- the script ----
    bool fill = false;

    // ---- the SDK ----
    // Starts loading `placements` (one that fails tries again 10 s later);
    // `done` runs on the next frame.
    void Initialise(const std::string& appId, const std::vector<std::pair<std::string, AdFormat>>& placements = {},
                    PlacementListener listener = {}, std::function<void()> done = {});
    bool initialised() const { return initialised_; }

    // An ad object, made empty; 0 is never an id.
    int Create(AdFormat format, const std::string& unitId, Listener listener);
    void Load(int ad);
    bool IsLoaded(int ad) const;
    // A full-screen ad opens its panel (FailedToShow when it is not loaded
    // or another is open); a banner shows its strip. False when nothing shows.
    bool Show(int ad);
    void Hide(int ad);
    void Destroy(int ad);

    // Placements: each loads when the network starts and again after a show;
    // a full-screen show reports one result when the panel closes.
    bool IsReady(const std::string& placement) const;
    void ShowPlacement(const std::string& placement, AdFormat format, ResultCallback result = {});
    void HidePlacement(const std::string& placement);

    // ---- the player ----
    bool panelOpen() const { return overlay_.panelShown(); }
    void ClosePanel();
    void ClickPanel();
    // Leaves for the banner's destination and comes back.
    void ClickBanner(AdFormat format);
    bool bannerShown(AdFormat format) const;

    // ---- what tests read ----
    int liveAds() const { return static_cast<int>(ads_.size()); }
    std::vector<std::string> requestedUnits() const { return requestedUnits_; }
    const std::string& name() const { return name_; }

private:
    struct Ad {
        AdFormat format;
        std::string unitId;
        Listener listener;
        std::string placement;
        ResultCallback result;
        bool loaded = false;
        bool shown = false;
        std::uint64_t loadGeneration = 0;
    };
    struct Due {
        double atSeconds;
        bool realTime;
        std::function<void()> run;
    };

    Ad* Find(int ad);
    const Ad* Find(int ad) const;
    int PlacementAd(const std::string& placement) const;
    void Raise(int ad, AdEvent event);
    void After(float seconds, bool realTime, std::function<void()> run);
    void RunDue();
    void Write(const std::string& what) const;

    std::string name_;
    bool initialised_ = false;
    int nextId_ = 1;
    std::map<int, Ad> ads_;
    std::map<std::string, int> placements_;
    std::vector<Due> due_;
    std::vector<std::string> requestedUnits_;
    int openAd_ = 0;
    bool rewardEarned_ = false;
    std::uint64_t generation_ = 0;
    AdOverlay overlay_;
    int phaseHandler_ = -1;
};

}  // namespace sdk
