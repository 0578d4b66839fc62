/*
 * Opens and closes the coins panel and the reward popup that belongs to it. Every opening and
 * closing takes the isTweening lock and gives it back in its completion callback, so a call that
 * arrives during an animation is dropped. The screen name follows: the panel sets its own once
 * open, the popup as soon as it starts to open, and closing steps back to "MoreCoinsScreen" or
 * "SelectLobbyScreen".
 */
#include "engine/GameObject.h"
#include "frontend/GameSelectionController.h"
#include "frontend/MenuPopup.h"
#include "frontend/MoreCoinsScreenController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "tween/Tweens.h"

void GameSelectionController::UpdateMoreCoinsScreen() {
    if (moreCoinsScreen != nullptr) MoreCoinsScreenController::UpdateRows(*moreCoinsScreen);
}

void GameSelectionController::ShowMoreCoinsScreen() {
    if (moreCoinsScreen == nullptr || isTweening) return;
    isTweening = true;
    // The rows are refreshed before the panel is activated, so it does not appear with outdated
    // contents.
    UpdateMoreCoinsScreen();
    if (_rewardSuccessfulScreen != nullptr) MenuPopup::Park(*_rewardSuccessfulScreen);
    moreCoinsScreen->SetActive(true);
    moreCoinsScreen->transform().localScale = {0, 0, 0};
    tween::Scale(*moreCoinsScreen, 1.0f, MenuPopup::kTweenTime).SetEase(tween::Ease::OutBack).OnComplete([this] {
        isTweening = false;
        GameObj::screenName = "MoreCoinsScreen";
    });
}

void GameSelectionController::HideMoreCoinsScreen() {
    // A balance refresh calls this whatever shows: a hidden panel keeps the screen name.
    if (moreCoinsScreen == nullptr || isTweening || !moreCoinsScreen->activeSelf()) return;
    isTweening = true;
    HideLowCoinPopup();
    MenuPopup::Close(*moreCoinsScreen, MenuPopup::kTweenTime, [this] {
        isTweening = false;
        GameObj::screenName = "SelectLobbyScreen";
        moreCoinsScreen->SetActive(false);
    });
}

void GameSelectionController::ShowRewardSuccessfulPopup(int reward, int nextReward) {
    if (_rewardSuccessfulScreen == nullptr || isTweening) return;
    isTweening = true;
    GameObj::screenName = "InGameRewardSuccessScreen";
    MoreCoinsScreenController::OpenRewardPopup(*_rewardSuccessfulScreen, reward, nextReward, [this] { isTweening = false; });
}

void GameSelectionController::HideRewardSuccessfulPopup() {
    // The animation closes the inner "Panel", while the root is switched off only when that has
    // finished; switching it off earlier would cut the closing short.
    engine::GameObject* panel = _rewardSuccessfulScreen != nullptr ? _rewardSuccessfulScreen->Find("Panel") : nullptr;
    if (panel == nullptr || isTweening || !_rewardSuccessfulScreen->activeSelf()) return;
    isTweening = true;
    // Placed after the checks, so a refused call leaves the ad counter alone.
    if (GameManager::_obj != nullptr) GameManager::_obj->videoAdsCounter = 0;
    HideLowCoinPopup();
    MenuPopup::Close(*panel, MenuPopup::kTweenTime, [this] {
        isTweening = false;
        _rewardSuccessfulScreen->SetActive(false);
        GameObj::screenName = "MoreCoinsScreen";
    });
}
