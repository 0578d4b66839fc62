#pragma once
// The cross-promotion data, kept for the whole run: whether the intro's
// promotion popup is on, its period and the promoted games. This is its least
// form: the configuration does not fill the list yet, so it stays empty.

#include <vector>

#include "engine/Behaviour.h"
#include "services/PromotionGamesData.h"

class GamePromotionManager : public engine::Behaviour {
public:
    static inline thread_local GamePromotionManager* _instance = nullptr;

    int isGamePromotionOn = 0;
    int isGamePromotionPopupCounter = 5;
    int remainderCounter = 2;
    int totalPromotionGameList = 0;
    std::vector<PromotionGamesData> promotionGameList;
    int currentGameNumber = 0;

    void Awake() override;
    void OnDestroy() override;
};
