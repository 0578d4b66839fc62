/*
 * Plays a coin reward: the group appears after a second, the coin flips, and its children then fly
 * off one after another. RotateCoin restarts itself from its own completion until the flips are
 * used up, then starts the repeating StartMoveCoins, which ends itself.
 */
#include "match/effects/CoinRotate.h"

#include "engine/GameObject.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

void CoinRotate::Awake() {
    Method("StartRotate", [this] { StartRotate(); });
    Method("StartMoveCoins", [this] { StartMoveCoins(); });
}

void CoinRotate::Start() {
    if (auto* group = GetComponent<ui::CanvasGroup>()) group->alpha = 0;
    Invoke("StartRotate", 1);
}

void CoinRotate::StartRotate() {
    if (auto* group = GetComponent<ui::CanvasGroup>()) tween::Fade(*group, 1, 0.1f);
    RotateCoin();
}

void CoinRotate::RotateCoin() {
    tween::Scale(gameObject(), engine::Vector3{1, 0, 1}, flipTime)
        .SetEase(tween::Ease::Linear)
        .SetLoops(2, tween::LoopType::Yoyo)
        .OnComplete([this] {
            // With the defaults the first flip takes 0.05 seconds each way, raises the count to 2
            // and slows the next to 0.1; after that one, 2 < 2 fails and the coins start.
            if (rotateCount < totalRotateCount) {
                rotateCount += 1;
                flipTime += 0.05f;
                RotateCoin();
                return;
            }
            tween::Kill(gameObject());
            if (Target != nullptr) _targetPosition = Target->transform().anchoredPosition;
            StartMoveCoins();
            InvokeRepeating("StartMoveCoins", 0.1f, 0.1f);
        });
}

void CoinRotate::StartMoveCoins() {
    // currentChild only grows, so once each child has been sent the repeat is cancelled.
    if (currentChild >= gameObject().childCount()) {
        CancelInvoke("StartMoveCoins");
        return;
    }
    engine::GameObject* coin = gameObject().GetChild(currentChild);
    if (auto* image = coin->GetComponent<ui::Image>()) {
        image->color.a = 0.5f;
        // Two fades of 0.15 seconds fill the 0.3 second flight.
        tween::Fade(*image, 1, 0.15f).OnComplete([image] { tween::Fade(*image, 0.5f, 0.15f); });
    }
    tween::LocalMove(*coin, engine::Vector3{_targetX, _targetY, 0}, 0.3f)
        .SetEase(tween::Ease::OutExpo)
        .OnComplete([coin] { coin->SetActive(false); });
    currentChild += 1;
}
