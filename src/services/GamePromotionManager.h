#pragma once
// The cross-promotion data, kept for the whole run: whether the intro's
// promotion popup is on, its period and the promoted games, read from the
// main configuration document. A game joins the list when its picture has
// arrived, so the list is in arrival order and may hold fewer games than
// totalPromotionGameList.

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "media/Sprite.h"
#include "services/PromotionGamesData.h"

class GamePromotionManager : public engine::Behaviour {
public:
    static inline thread_local GamePromotionManager* _instance = nullptr;

    int isGamePromotionOn = 0;
    int isGamePromotionPopupCounter = 5;
    int remainderCounter = 2;
    std::vector<PromotionGamesData> promotionGameList;
    int promotionGameCount = 0;      // pictures arrived
    int totalPromotionGameList = 0;  // active games other than the own one, over the run's documents
    bool isPromotionGameImagesFetched = false;
    int currentGameNumber = 0;

    void Awake() override;
    void OnDestroy() override;

    // Reads the promotion keys of the whole configuration reply and starts
    // the pictures' downloads; a switch other than 1 changes nothing else.
    void ConstructGamePromotionData(const std::string& reply);
    engine::Routine FetchPromotionalGameImages(std::string link, std::function<void(media::SpritePtr)> callback);

private:
    std::string _platformPromotionGames;
    const std::string _androidPromotionGamesString = "androidPromotionalGames";
    const std::string _iosPromotionGamesString = "iosPromotionalGames";
};
