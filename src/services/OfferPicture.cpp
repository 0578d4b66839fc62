/*
 * Downloads one picture, checks and decodes it, and hands the callback a sprite or null once the
 * request has ended.
 */
#include "services/OfferPicture.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "media/PngCodec.h"
#include "net/HttpClient.h"

namespace {
media::SpritePtr Picture(const std::string& link, const net::HttpRequest& reply) {
    // Tested first, so the body of a failed reply is not handed to the decoder.
    if (reply.isError()) {
        engine::LogWarning("offer picture: download failed (", reply.error(), "): ", link);
        return nullptr;
    }
    // The limits are read from the header before anything is decoded.
    auto texture =
        media::PngCodec::Decode({reply.text().begin(), reply.text().end()}, OfferPicture::kMaxBytes, OfferPicture::kMaxSide);
    if (!texture) {
        engine::LogWarning("offer picture: not a picture within the limits: ", link);
        return nullptr;
    }
    return std::make_shared<const media::Sprite>(link, std::move(texture));
}
}  // namespace

// The link is taken by value because the coroutine still needs it after the wait, when a caller's
// string could be gone.
engine::Routine OfferPicture::Fetch(std::string link, std::function<void(media::SpritePtr)> callback) {
    auto request = net::HttpClient::Current().Get(link);
    co_await request;
    callback(Picture(link, *request));
}
