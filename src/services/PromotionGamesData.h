#pragma once
// One promoted game of the cross-promotion popup.

#include <string>

#include "media/Sprite.h"

struct PromotionGamesData {
    media::SpritePtr GAME_IMAGE;
    std::string APP_ID;
};
