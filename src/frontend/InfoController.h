#pragma once
// The rules pager: ten pages with page dots, previous and next buttons and a
// closing button. Opened from a game-selection mode page it is the tutorial
// of a first offline match and closes into the board ("Play"); opened from
// anywhere else it closes back to the intro menu ("OK").

#include <string>

#include "engine/Behaviour.h"
#include "media/Sprite.h"

namespace engine {
class GameObject;
}

class InfoController : public engine::Behaviour {
public:
    static inline thread_local InfoController* _instance = nullptr;
    static constexpr int kPageCount = 10;

    engine::GameObject* OkBtn = nullptr;
    engine::GameObject* nextBtn = nullptr;
    engine::GameObject* prevBtn = nullptr;
    engine::GameObject* Pages = nullptr;
    engine::GameObject* PaginationDots = nullptr;
    media::SpritePtr selectedDot;
    media::SpritePtr unSelectedDot;
    int pageNum = 0;
    bool isTutorial = false;
    engine::GameObject* _userGuideBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // "NextButton" or "PrevButton" turns the page; any other name redraws.
    void OnScreenHandler(const std::string& btnName);
    void SetupPages();

private:
    // Reads the screen name that the previous scene left.
    void OnSceneLoaded();
};
