/*
 * Records the layout of the coin images on waking, then plays one flight per ShowCoinTransition
 * call: reset, move to the start, fade in, fly to the end, reset again and switch the layer off.
 * PutBack is the reset at both ends and depends on the positions saved in Awake.
 */
#include "services/CoinCollectionManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "tween/Tweens.h"
#include "ui/Image.h"

void CoinCollectionManager::Awake() {
    _obj = this;
    // Saved in child order; PutBack matches coins to places by index, so the children must keep
    // their order.
    for (engine::GameObject* coin : gameObject().children()) places.push_back(coin->transform().anchoredPosition);
    FadeOutAll();
}

void CoinCollectionManager::OnDestroy() {
    if (_obj == this) _obj = nullptr;
}

void CoinCollectionManager::FadeOutAll() {
    for (engine::GameObject* coin : gameObject().children())
        if (auto* image = coin->GetComponent<ui::Image>()) {
            tween::Kill(*image);
            image->color.a = 0;
        }
}

void CoinCollectionManager::PutBack() {
    const std::vector<engine::GameObject*> coins = gameObject().children();
    for (std::size_t i = 0; i < coins.size() && i < places.size(); ++i) {
        // A move still running would carry the coin away from its place again. The fades run on
        // the image instead and are stopped in FadeOutAll.
        tween::Kill(*coins[i]);
        coins[i]->transform().anchoredPosition = places[i];
    }
    FadeOutAll();
}

void CoinCollectionManager::ShowCoinTransition(engine::Vector3 start, engine::Vector3 end) {
    // The offsets below are read from the current positions, so coins left in mid-flight must
    // return to the layout first.
    PutBack();
    const std::vector<engine::GameObject*> coins = gameObject().children();
    if (coins.empty()) return;
    // The group's centre on the start point, each coin keeping its place around it.
    const engine::Vector3 centre = gameObject().transform().position();
    for (engine::GameObject* coin : coins) {
        const engine::Vector3 at = coin->transform().position();
        // With the centre at x 100 and the start at x 300, a coin at 120 goes to 320; z is kept.
        coin->transform().SetPosition({at.x - centre.x + start.x, at.y - centre.y + start.y, at.z});
        if (auto* image = coin->GetComponent<ui::Image>())
            tween::Fade(*image, 1.0f, engine::Random::Range(0.5f, 1.5f)).SetDelay(kFadeInDelay);
    }
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // Coin 0 takes 1.12 s, coin 1 takes 1.04 s; from coin 13 on the floor of 0.08 s holds,
        // which keeps the time from reaching zero.
        const float flight = std::max(kFlightStep, kFirstFlight - kFlightStep * static_cast<float>(i));
        auto move = tween::Move(*coins[i], end, flight).SetDelay(kFlyDelay).SetEase(tween::Ease::InCirc);
        // The first coin has the longest flight: it arrives last.
        if (i == 0)
            move.OnComplete([this] {
                PutBack();
                gameObject().SetActive(false);
            });
    }
}
