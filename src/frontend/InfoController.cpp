/*
 * Turns the pages of the rules and keeps buttons and dots in step with pageNum. Awake subscribes
 * to the scene load, whose handler reads the screen name the previous screen left; Start
 * overwrites that name, so the handler has to run first. Page turns go through OnScreenHandler,
 * which moves pageNum and has SetupPages redraw from it.
 */
#include "frontend/InfoController.h"

#include "engine/GameObject.h"
#include "match/state/GameObj.h"
#include "services/ThirdPartyController.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
}  // namespace

void InfoController::Awake() {
    _instance = this;
    engine::World::Current().SubscribeSceneLoaded(this, [this](const std::string&) { OnSceneLoaded(); });
}

void InfoController::OnDestroy() {
    engine::World::Current().UnsubscribeSceneLoaded(this);
    // Cleared only while it still points here, so a newer instance keeps its registration.
    if (_instance == this) _instance = nullptr;
}

void InfoController::OnSceneLoaded() {
    isTutorial = GameObj::screenName == "ComputerMode" || GameObj::screenName == "LocalMode";
    if (engine::GameObject* label = OkBtn != nullptr ? OkBtn->Find("Text") : nullptr)
        if (auto* text = label->GetComponent<ui::Text>()) text->text = isTutorial ? "Play" : "OK";
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->ShowBanner();
}

void InfoController::Start() {
    GameObj::screenName = "InfoScreen";
    pageNum = 0;
    SetupPages();
    SetActive(_userGuideBtn,
              ThirdPartyController::_instance != nullptr && ThirdPartyController::_instance->isShowVideoGuideline == 1);
}

// All states are derived from pageNum, so a repeated call does no harm. The index counts from 0
// and the names from 1: 9 shows "Page10", with OkBtn in place of nextBtn.
void InfoController::SetupPages() {
    const bool first = pageNum == 0;
    const bool last = pageNum == kPageCount - 1;
    SetActive(OkBtn, last);
    SetActive(prevBtn, !first);
    SetActive(nextBtn, !last);
    for (int n = 1; n <= kPageCount; ++n) {
        const std::string number = std::to_string(n);
        SetActive(Pages != nullptr ? Pages->Find("Page" + number) : nullptr, n == pageNum + 1);
        engine::GameObject* dot = PaginationDots != nullptr ? PaginationDots->Find("dot" + number) : nullptr;
        if (auto* image = dot != nullptr ? dot->GetComponent<ui::Image>() : nullptr)
            image->sprite = n == pageNum + 1 ? selectedDot : unSelectedDot;
    }
}

void InfoController::OnScreenHandler(const std::string& btnName) {
    // The limits keep pageNum within 0 to 9.
    if (btnName == "NextButton" && pageNum <= kPageCount - 2) ++pageNum;
    if (btnName == "PrevButton" && pageNum >= 1) --pageNum;
    SetupPages();
}
