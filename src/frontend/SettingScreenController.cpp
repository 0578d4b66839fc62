/*
 * Arranges the link buttons in Start; without a services instance the page counts as not promoted,
 * and the rules button takes x 0.
 */
#include "frontend/SettingScreenController.h"

#include "engine/GameObject.h"
#include "services/ThirdPartyController.h"

void SettingScreenController::Start() {
    const bool pageLiked = ThirdPartyController::_instance != nullptr && ThirdPartyController::_instance->isFbPageLikeOn;
    if (fbLikeBtn != nullptr) fbLikeBtn->SetActive(pageLiked);
    if (rulesBtn != nullptr) rulesBtn->transform().anchoredPosition = pageLiked ? engine::Vector2{-110, -40} : engine::Vector2{0, -40};
}
