/*
 * Runs one banner through its life with the ad network: Request creates and loads a view, OnEvent
 * reacts to what the network reports, and Show and Hide record the player's side in `wanted`. A
 * view is shown or hidden only once it has loaded; before that only the wish is kept.
 */
#include "services/BannerSlot.h"

#include "services/InternetChecker.h"

void BannerSlot::Request(std::function<void()> retry) {
    // Stored before the early return, so a call that loads nothing still replaces the action.
    retry_ = std::move(retry);
    if (!InternetChecker::isConnectInternet() || loaded) return;
    // A view still loading is replaced, never left behind.
    DestroyError();
    auto& network = sdk::AdNetwork::Primary();
    view = network.Create(format_, unitId, [this](int, sdk::AdEvent event) { OnEvent(event); });
    network.Load(view);
}

void BannerSlot::OnEvent(sdk::AdEvent event) {
    switch (event) {
        case sdk::AdEvent::Loaded:
            loaded = true;
            if (firstHide) {
                firstHide = false;
                if (wanted)
                    sdk::AdNetwork::Primary().Show(view);
                else
                    sdk::AdNetwork::Primary().Hide(view);
            }
            break;
        case sdk::AdEvent::FailedToLoad:
            DestroyError();
            if (retry_) retry_();
            break;
        case sdk::AdEvent::Closed:
            // Clears `loaded` first, since Request would otherwise return without loading. Request
            // takes its argument by value, so passing the member hands over a copy.
            DestroyError();
            Request(retry_);
            break;
        default: break;
    }
}

void BannerSlot::Show() {
    wanted = true;
    if (view != 0 && loaded) sdk::AdNetwork::Primary().Show(view);
}

void BannerSlot::Hide() {
    wanted = false;
    if (view != 0 && loaded) sdk::AdNetwork::Primary().Hide(view);
}

void BannerSlot::Destroy() {
    if (loaded) DestroyError();
}

void BannerSlot::DestroyError() {
    if (view != 0) sdk::AdNetwork::Primary().Destroy(view);
    view = 0;
    loaded = false;
}
