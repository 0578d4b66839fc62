/*
 * Simulates an ad network with records in ads_, found by id, and timers in due_ that RunDue fires
 * at the end of a frame. Load, Show and ClosePanel change a record at once, while Raise logs the
 * event and queues the listener's call. A placement is an ordinary ad with a name: ShowPlacement
 * attaches a result callback to it, and ClosePanel answers that callback and loads the ad again.
 * openAd_ ties Show, ClosePanel and Destroy together: it holds the one full-screen ad that is
 * open, or 0.
 */
#include "sdk/AdNetwork.h"

#include "app/Settings.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "sdk/EventLog.h"
#include "sdk/MainThreadQueue.h"

namespace sdk {
namespace {

// The names feed both the settings key and the log channel: "second" reads "secondAdFill" and
// writes to "ads.second".
struct Networks {
    AdNetwork primary{"primary"};
    AdNetwork second{"second"};
};

const char* NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::SquareBanner: return "square banner";
        case AdFormat::SmartBanner: return "smart banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "";
}

// These formats use the panel and openAd_; the others use strips, which can be up at the same time
// as a panel.
bool FullScreen(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::Rewarded; }

}  // namespace

const char* NameOf(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return "loaded";
        case AdEvent::FailedToLoad: return "failed to load";
        case AdEvent::Opened: return "opened";
        case AdEvent::FailedToShow: return "failed to show";
        case AdEvent::Earned: return "reward earned";
        case AdEvent::Closed: return "closed";
        case AdEvent::LeftApplication: return "left application";
    }
    return "";
}

AdNetwork::AdNetwork(std::string name) : name_(std::move(name)) {
    fill = app::Settings::Current().GetString(name_ + "AdFill") == "fill";
    // This handler is the only caller of RunDue, so a network built without a World never finishes
    // a load.
    if (engine::World* world = engine::World::CurrentOrNull())
        phaseHandler_ = world->AddPhaseHandler(engine::FramePhase::EndOfFrame, [this] { RunDue(); });
}

AdNetwork::~AdNetwork() {
    // The handler captures this, so it has to go before the object does. The World may already be
    // gone, and -1 means no handler was added.
    if (engine::World* world = engine::World::CurrentOrNull(); world && phaseHandler_ >= 0)
        world->RemovePhaseHandler(phaseHandler_);
}

AdNetwork& AdNetwork::Primary() { return engine::World::Current().Service<Networks>().primary; }
AdNetwork& AdNetwork::Second() { return engine::World::Current().Service<Networks>().second; }

void AdNetwork::Write(const std::string& what) const { EventLog::Write("ads." + name_, what); }

void AdNetwork::Initialise(const std::string& appId, const std::vector<std::pair<std::string, AdFormat>>& placements,
                           PlacementListener listener, std::function<void()> done) {
    // The log tells whether an app id was given, not the id itself.
    Write(appId.empty() ? "initialise" : "initialise with its app id");
    initialised_ = true;
    for (const auto& [placement, format] : placements) {
        // A repeated name keeps its first ad, format and listener, also across a second call.
        if (placements_.count(placement)) continue;
        int ad = Create(format, placement, [listener, placement](int, AdEvent event) {
            if (listener) listener(placement, event);
        });
        // A non-empty placement is what later turns on the retry, the result and the reload after
        // a show.
        ads_.at(ad).placement = placement;
        placements_[placement] = ad;
        Load(ad);
    }
    if (done) MainThreadQueue::Current().Post(std::move(done));
}

int AdNetwork::Create(AdFormat format, const std::string& unitId, Listener listener) {
    // Ids are not reused, so a late timer or queued event for a destroyed ad finds nothing instead
    // of a newer ad.
    int id = nextId_++;
    ads_.emplace(id, Ad{format, unitId, std::move(listener), {}, {}});
    Write(std::string("create ") + NameOf(format) + " " + unitId);
    return id;
}

// The pointer stays valid while other ads are added, because a map does not move its entries;
// erasing this ad ends it.
AdNetwork::Ad* AdNetwork::Find(int ad) {
    auto it = ads_.find(ad);
    return it == ads_.end() ? nullptr : &it->second;
}

const AdNetwork::Ad* AdNetwork::Find(int ad) const {
    auto it = ads_.find(ad);
    return it == ads_.end() ? nullptr : &it->second;
}

void AdNetwork::Load(int id) {
    Ad* ad = Find(id);
    if (!ad) return;
    ad->loaded = false;
    // Each request takes a new number, and a timer holding an older one does nothing. With loads
    // at 0 s (number 7) and 0.5 s (number 8), the timer at 1 s sees 8, not 7, and stops; the one
    // result comes at 1.5 s.
    ad->loadGeneration = ++generation_;
    requestedUnits_.push_back(ad->unitId);
    Write(std::string("load ") + NameOf(ad->format) + " " + ad->unitId);
    After(kLoadSeconds, false, [this, id, generation = ad->loadGeneration] {
        Ad* loading = Find(id);
        if (!loading || loading->loadGeneration != generation) return;
        // fill is read when the timer fires, so a change made during the load second still decides
        // the outcome.
        loading->loaded = fill;
        Raise(id, fill ? AdEvent::Loaded : AdEvent::FailedToLoad);
        // The wait starts at the failure, so a placement asks again 11 s after its last request.
        // Other ads wait for their owner to call Load.
        if (!fill && !loading->placement.empty()) After(kPlacementRetrySeconds, false, [this, id] { Load(id); });
    });
}

bool AdNetwork::IsLoaded(int id) const {
    const Ad* ad = Find(id);
    return ad && ad->loaded;
}

bool AdNetwork::Show(int id) {
    Ad* ad = Find(id);
    if (!ad) return false;
    Write(std::string("show ") + NameOf(ad->format) + " " + ad->unitId);
    if (!FullScreen(ad->format)) {
        // A banner that is not loaded fails without an event, and the request is not remembered
        // for when it loads.
        if (!ad->loaded) return false;
        ad->shown = true;
        // Hide and Destroy rebuild this key, such as "primary 3", so its form must match in all
        // three.
        overlay_.ShowStrip(name_ + " " + std::to_string(id),
                           ad->format == AdFormat::SquareBanner ? StripPlace::Centre : StripPlace::Top,
                           name_ + " " + NameOf(ad->format));
        return true;
    }
    if (!ad->loaded || openAd_ != 0) {
        // Emptying the member before the call keeps the callback from being answered twice.
        if (ad->result) std::exchange(ad->result, {})(ShowResult::Failed);
        Raise(id, AdEvent::FailedToShow);
        return false;
    }
    ad->loaded = false;  // a full-screen ad plays once
    ad->shown = true;
    openAd_ = id;
    bool rewarded = ad->format == AdFormat::Rewarded;
    overlay_.ShowPanel(rewarded ? "Rewarded video" : "Interstitial",
                       rewarded ? "Watch for 5 seconds to earn the reward" : "Close the ad to go back to the game",
                       [this] { ClosePanel(); });
    Raise(id, AdEvent::Opened);
    // The reward runs on unscaled time, so pausing or slowing the game does not hold it back.
    if (rewarded)
        After(kRewardSeconds, true, [this, id] {
            Ad* playing = Find(id);
            if (openAd_ != id || !playing) return;
            // A placement reports its result when it closes.
            if (playing->placement.empty()) Raise(id, AdEvent::Earned);
            // ClosePanel reads this to tell Finished from Skipped.
            rewardEarned_ = true;
            overlay_.SetPanelBody("Reward earned: close the ad");
        });
    return true;
}

// The ad stays loaded, so a hidden banner can be shown again without another Load.
void AdNetwork::Hide(int id) {
    Ad* ad = Find(id);
    if (!ad || FullScreen(ad->format)) return;
    Write(std::string("hide ") + NameOf(ad->format) + " " + ad->unitId);
    ad->shown = false;
    overlay_.HideStrip(name_ + " " + std::to_string(id));
}

void AdNetwork::Destroy(int id) {
    Ad* ad = Find(id);
    if (!ad) return;
    Write(std::string("destroy ") + NameOf(ad->format) + " " + ad->unitId);
    if (openAd_ == id) {
        openAd_ = 0;
        overlay_.HidePanel();
    }
    overlay_.HideStrip(name_ + " " + std::to_string(id));
    // Events still queued for this ad are dropped from here on, since Raise looks the id up again
    // on delivery.
    ads_.erase(id);
}

void AdNetwork::ClosePanel() {
    // The open state is cleared before the result callback runs, so that callback can show another
    // ad. With nothing open the id is 0 and Find returns null.
    int id = std::exchange(openAd_, 0);
    bool earned = std::exchange(rewardEarned_, false);
    overlay_.HidePanel();
    Ad* ad = Find(id);
    if (!ad) return;
    ad->shown = false;
    Raise(id, AdEvent::Closed);
    if (ad->placement.empty()) return;
    // A rewarded placement closed after 3 s reports Skipped, after 6 s Finished; an interstitial
    // reports Finished at any time. The callback is called directly, while Closed above is only
    // queued.
    if (ad->result)
        std::exchange(ad->result, {})(ad->format == AdFormat::Rewarded && !earned ? ShowResult::Skipped
                                                                                  : ShowResult::Finished);
    // Load looks the id up again, because the callback may have destroyed the ad.
    Load(id);
}

void AdNetwork::ClickPanel() {
    if (openAd_ != 0) Raise(openAd_, AdEvent::LeftApplication);
}

void AdNetwork::ClickBanner(AdFormat format) {
    for (auto& [id, ad] : ads_)
        if (ad.format == format && ad.shown) {
            // Raise only queues the listener calls, so they cannot change ads_ during this loop.
            // The lowest shown id of the format takes the click.
            for (AdEvent event : {AdEvent::Opened, AdEvent::LeftApplication, AdEvent::Closed}) Raise(id, event);
            return;
        }
}

bool AdNetwork::bannerShown(AdFormat format) const {
    for (const auto& [id, ad] : ads_)
        if (ad.format == format && ad.shown) return true;
    return false;
}

int AdNetwork::PlacementAd(const std::string& placement) const {
    auto it = placements_.find(placement);
    // 0 matches no ad, so an unknown name reads as not ready and hiding it does nothing.
    return it == placements_.end() ? 0 : it->second;
}

bool AdNetwork::IsReady(const std::string& placement) const { return IsLoaded(PlacementAd(placement)); }

void AdNetwork::ShowPlacement(const std::string& placement, AdFormat format, ResultCallback result) {
    int id = PlacementAd(placement);
    Ad* ad = Find(id);
    if (!ad || ad->format != format) {
        Write("show unknown placement " + placement);
        if (result) result(ShowResult::Failed);
        return;
    }
    // Stored before Show, which may answer it at once with Failed.
    ad->result = std::move(result);
    Show(id);
}

void AdNetwork::HidePlacement(const std::string& placement) { Hide(PlacementAd(placement)); }

void AdNetwork::Raise(int id, AdEvent event) {
    const Ad* ad = Find(id);
    if (!ad) return;
    Write(std::string(NameOf(ad->format)) + " " + ad->unitId + " " + NameOf(event));
    // The ad is found again by id on delivery, because it may be destroyed while the event waits.
    MainThreadQueue::Current().Post([this, id, event] {
        if (const Ad* current = Find(id); current && current->listener) current->listener(id, event);
    });
}

void AdNetwork::After(float seconds, bool realTime, std::function<void()> run) {
    // The due time belongs to the chosen clock, so RunDue must compare it with the same one.
    double now = realTime ? engine::Time::unscaledTime() : engine::Time::time();
    due_.push_back({now + seconds, realTime, std::move(run)});
}

void AdNetwork::RunDue() {
    // Due entries are moved out before any runs, because a run may call After and grow due_, as a
    // failed placement load does. Entries due in the same pass run in the order they were added,
    // not by due time.
    std::vector<Due> ready;
    for (auto it = due_.begin(); it != due_.end();) {
        double now = it->realTime ? engine::Time::unscaledTime() : engine::Time::time();
        // The small margin absorbs rounding: an entry due at 2.0 runs at 1.9999995 instead of a
        // frame later.
        if (now + 1e-6 >= it->atSeconds) {
            ready.push_back(std::move(*it));
            it = due_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& due : ready) due.run();
}

}  // namespace sdk
