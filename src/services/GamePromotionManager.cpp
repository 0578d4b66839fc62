/*
 * Reads the promotion settings and games from a configuration reply and downloads the games'
 * pictures. ConstructGamePromotionData filters the games and raises the total first, then starts
 * one coroutine for each valid entry. A picture that arrives appends its game to
 * promotionGameList, and the flag for fetched images is set when the arrivals equal the total.
 */
#include "services/GamePromotionManager.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/state/PersistentInstance.h"
#include "net/LenientJson.h"
#include "services/OfferPicture.h"
#include "services/PackageId.h"
#include "services/ThirdPartyController.h"

using net::LenientJson;

void GamePromotionManager::Awake() {
    PersistentInstance::Claim(_instance, this);
}

void GamePromotionManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void GamePromotionManager::ConstructGamePromotionData(const std::string& reply) {
    const net::Json document = LenientJson::Parse(reply);
    // A reply that could not be parsed gives a discarded document, which has no members to look
    // up.
    const net::Json* result = document.is_discarded() ? nullptr : LenientJson::Object(document, "result");
    if (result == nullptr) return;
    isGamePromotionOn = LenientJson::Int(*result, "isGamePromotionOn");
    if (isGamePromotionOn != 1) return;
    isGamePromotionPopupCounter = LenientJson::Int(*result, "isGamePromotionPopupCounter");
    remainderCounter = LenientJson::Int(*result, "remainderCounter");
    _platformPromotionGames = _androidPromotionGamesString;
    promotionGameCount = 0;

    const std::string ownGame = ThirdPartyController::_instance != nullptr ? ThirdPartyController::_instance->app_id : "";
    // These pointers lead into document, which lives until the method returns. The picture
    // callback runs later and so captures its own copy of the entry.
    std::vector<const net::Json*> promoted;
    if (const net::Json* games = LenientJson::Find(*result, _platformPromotionGames); games != nullptr && games->is_array())
        for (const net::Json& game : *games)
            if (LenientJson::Text(game, "app_id") != ownGame && LenientJson::Int(game, "active") == 1) promoted.push_back(&game);
    // Raised before the first download starts, so that an early picture cannot match a
    // half-counted total. Of three listed games, one the own game and one inactive, it rises by 1.
    totalPromotionGameList += static_cast<int>(promoted.size());
    for (const net::Json* game : promoted) {
        PromotionGamesData entry{LenientJson::Text(*game, "name"), LenientJson::Text(*game, "imageLink"),
                                 LenientJson::Text(*game, "app_id"), nullptr};
        // Its id goes to the store's address.
        if (!PackageId::IsValid(entry.APP_ID)) {
            // The skipped game is already in the total, so the arrivals stay below it and the flag
            // is not set.
            engine::LogWarning("promotion: a game whose id is no package id is skipped");
            continue;
        }
        StartCoroutine(FetchPromotionalGameImages(entry.IMAGE_LINK, [this, entry](media::SpritePtr image) mutable {
            if (!image) return;  // dropped: the list stays one short
            ++promotionGameCount;
            entry.GAME_IMAGE = std::move(image);
            promotionGameList.push_back(std::move(entry));
            if (promotionGameCount == totalPromotionGameList) isPromotionGameImagesFetched = true;
        }));
    }
}

engine::Routine GamePromotionManager::FetchPromotionalGameImages(std::string link,
                                                                  std::function<void(media::SpritePtr)> callback) {
    return OfferPicture::Fetch(std::move(link), std::move(callback));
}
