#pragma once
// The picture of an offered app or game, from the address a configuration
// document gives: downloaded with a size limit and decoded without trust.
// The callback gets the picture as a sprite of the whole image, or null
// (logged) for a failed download, a reply past kMaxBytes, bytes that are no
// picture, or a picture past kMaxSide pixels a side.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "media/Sprite.h"

class OfferPicture {
public:
    static constexpr std::size_t kMaxBytes = 1u << 20;
    static constexpr int kMaxSide = 1024;

    static engine::Routine Fetch(std::string link, std::function<void(media::SpritePtr)> callback);
};
