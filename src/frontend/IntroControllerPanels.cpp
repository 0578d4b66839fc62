// The intro controller's leaderboard and more-games panels.
#include "account/LeaderBoardData.h"
#include "account/LeaderboardReply.h"
#include "engine/GameObject.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuPopup.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "services/ThirdPartyController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

ThirdPartyController* Settings() { return ThirdPartyController::_instance; }

// Does nothing before Utility exists, so callers need not check for it.
void Toast(const std::string& text) {
    if (Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(text);
}

// The reply is stored, has a row, and every row's picture is handled.
bool LeaderboardReady() {
    const GameManager* manager = GameManager::_obj;
    // The rows are tested as well as the flag, so a fetched reply without rows counts as not
    // ready.
    return manager != nullptr && manager->isLbDataFetched && !LeaderboardReply::Rows(manager->leaderBoardData).empty() &&
           manager->isLbTextureFetched;
}

// Lets callers treat a missing screen and a missing part alike. A non-null result also proves the
// screen is set, so they use it afterwards without a test.
engine::GameObject* Part(engine::GameObject* screen, const char* path) {
    return screen != nullptr ? screen->Find(path) : nullptr;
}

}  // namespace

void IntroController::ShowLeaderboardScreen() {
    if (!LeaderboardReady()) {
        // The text belongs to GameManager, so without one the refusal is silent.
        if (GameManager::_obj != nullptr) Toast(GameManager::_obj->leaderboardNotLoadedText);
        return;
    }
    engine::GameObject* card = Part(_leaderboardScreen, "LbObject");
    if (card == nullptr || isTweening) return;
    isTweening = true;
    GameObj::screenName = "LeaderboardScreen";
    // The guard and the banner wait for the end of the animation; the rows are asked to check
    // their data straight after it has been started.
    MenuPopup::Open(*_leaderboardScreen, *card, tweenTime, [this] {
        if (Settings() != nullptr) Settings()->ShowBanner();
        isTweening = false;
    });
    if (auto* rows = _leaderboardScreen->GetComponent<LeaderBoardData>()) rows->OnCheckLbData();
}

void IntroController::HideLeaderboardScreen() {
    engine::GameObject* card = Part(_leaderboardScreen, "LbObject");
    // The active flag tells whether the panel is shown. A call while it is parked changes neither
    // the banner nor the screen name.
    if (card == nullptr || isTweening || !_leaderboardScreen->activeSelf()) return;
    if (Settings() != nullptr) Settings()->HideBanner();
    isTweening = true;
    GameObj::screenName = "";
    // The card shrinks first and the whole screen is parked after it; parking earlier would cut
    // the animation short.
    MenuPopup::Close(*card, tweenTime, [this] {
        isTweening = false;
        MenuPopup::Park(*_leaderboardScreen);
        GameObj::screenName = "IntroScreen";
    });
}

void IntroController::ShowMoreGamesList() {
    // One icon is not enough: a count of 0 or 1 brings the toast, and 2 opens the list.
    if (Settings() == nullptr || Settings()->moreGameIconCount <= 1) {
        if (GameManager::_obj != nullptr) Toast(GameManager::_obj->moreGameWaitText);
        return;
    }
    engine::GameObject* view = Part(moreGameScreen, "ScrollView");
    if (view == nullptr || isTweening) return;
    isTweening = true;
    // Built before the opening starts, so the view comes up with its rows in place.
    CreateMoreGameGrid();
    GameObj::screenName = "MoreGamesScreen";
    MenuPopup::Open(*moreGameScreen, *view, MenuPopup::kTweenTime, [this] {
        isTweening = false;
        // Settings are read again, since this runs after the animation and not in the call that
        // tested them.
        if (Settings() == nullptr) return;
        // The flag decides both ways: 1 shows the banner, and any other value hides one that may
        // be left from before.
        if (Settings()->isBannerActiveOutgame == 1)
            Settings()->ShowBanner();
        else
            Settings()->HideBanner();
    });
}

void IntroController::CreateMoreGameGrid() {
    // Emptied before the rows it points to are destroyed.
    MoreGameStripeArray.clear();
    engine::GameObject* list = Part(moreGameScreen, "ScrollView/Viewport/MoreGameList");
    if (list == nullptr || moreGameStripe == nullptr || Settings() == nullptr) return;
    // Detached at once, so the rows made below are the list's only children
    // though the old ones go only at the end of the frame.
    while (list->childCount() > 0) {
        engine::GameObject* old = list->GetChild(0);
        // The loop ends only because this lowers childCount at once; Destroy alone would leave the
        // same child at index 0.
        old->SetParent(nullptr);
        engine::Destroy(old);
    }
    // Goes by the list itself, not by moreGameIconCount, which only decides whether the panel may
    // open.
    for (const ThirdPartyController::MoreGamesData& game : Settings()->moreGameList) {
        engine::GameObject* row = engine::Instantiate(*moreGameStripe, list);
        row->transform().anchoredPosition = {0, 0};
        row->transform().localScale = {1, 1, 1};
        row->SetActive(true);
        if (auto* icon = row->Find("btn/gameIcon") ? row->Find("btn/gameIcon")->GetComponent<ui::Image>() : nullptr)
            icon->sprite = game.APP_ICON;
        if (auto* title = row->Find("btn/title") ? row->Find("btn/title")->GetComponent<ui::Text>() : nullptr)
            title->text = game.APP_NAME;
        // The listener keeps its own copy of the id, so it does not depend on moreGameList staying
        // unchanged.
        if (auto* button = row->Find("btn") ? row->Find("btn")->GetComponent<ui::Button>() : nullptr)
            button->onClick.AddListener([this, id = game.APP_ID] { OnGameClicked(id); });
        MoreGameStripeArray.push_back(row);
    }
}

void IntroController::HideMoreGamesList() {
    engine::GameObject* view = Part(moreGameScreen, "ScrollView");
    if (view == nullptr || isTweening || !moreGameScreen->activeSelf()) return;
    isTweening = true;
    GameObj::screenName = "";
    if (Settings() != nullptr) Settings()->HideBanner();
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen.clear();
    // Uses the same duration as the opening, MenuPopup::kTweenTime, where the leaderboard uses the
    // controller's tweenTime.
    MenuPopup::Close(*view, MenuPopup::kTweenTime, [this] {
        isTweening = false;
        MenuPopup::Park(*moreGameScreen);
        GameObj::screenName = "IntroScreen";
    });
}

// The id serves both as the logged name and as the store page to open.
void IntroController::OnGameClicked(const std::string& appID) {
    ButtonController::LogEvent("More Game Clicked => " + appID);
    ButtonController::OpenStorePage(appID);
}
