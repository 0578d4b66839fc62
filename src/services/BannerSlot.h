#pragma once
// One banner kind of the primary network's wrapper: its placement, current
// view, loaded and wanted state. The first load takes the wanted state; a
// failed load destroys the view and asks for a retry; a view the player came
// back from is replaced at once.

#include <functional>
#include <string>

#include "sdk/AdNetwork.h"
#include "services/PlacementId.h"

class BannerSlot {
public:
    explicit BannerSlot(sdk::AdFormat format) : format_(format) {}
    BannerSlot(const BannerSlot&) = delete;
    BannerSlot& operator=(const BannerSlot&) = delete;
    ~BannerSlot() { DestroyError(); }

    Tessaly::Ads::PlacementId placement;
    std::string unitId;
    int view = 0;  // the network's id of the current view, 0 for none
    bool loaded = false;
    bool wanted = false;
    bool firstHide = true;  // until the first load

    void Init() { unitId = placement.ID(); }
    // Only online and while not loaded; `retry` is asked for after a failure.
    void Request(std::function<void()> retry);
    void Show();
    void Hide();
    // Destroy only while loaded; DestroyError whenever a view exists.
    void Destroy();
    void DestroyError();

private:
    void OnEvent(sdk::AdEvent event);

    sdk::AdFormat format_;
    std::function<void()> retry_;
};
