#pragma once
// One promoted game of the cross-promotion popup.

#include <string>

#include "media/Sprite.h"

struct PromotionGamesData {
    std::string APP_NAME;
    std::string IMAGE_LINK;
    std::string APP_ID;  // its store package id
    media::SpritePtr GAME_IMAGE;
};
