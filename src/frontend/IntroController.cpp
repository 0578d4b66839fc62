/*
 * Runs the intro from its first frame: Start resets panels, then picks the first start popup, and
 * the callbacks of closing popups choose the next until EndStartChain sets "IntroScreen".
 * GameObj::screenName tells the rest of the game what is open, while isTweening keeps the update
 * and exit popups from starting a second animation during one of their own. Delayed steps are
 * called by name, so the names registered in Awake must match those given to Invoke. Counters in
 * PlayerPrefs decide when the rate, invite and promotion popups are due.
 */
#include "frontend/IntroController.h"

#include <algorithm>
#include <vector>

#include "account/ServerRequest.h"
#include "account/UserProfile.h"
#include "app/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/ButtonController.h"
#include "frontend/MenuPopup.h"
#include "match/effects/LoaderRotation.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/SaveData.h"
#include "prefs/PlayerPrefs.h"
#include "services/DailyRewardManager.h"
#include "services/GamePromotionManager.h"
#include "services/AdController.h"
#include "services/InternetChecker.h"
#include "services/ReferEarnScreen.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;

namespace {
ThirdPartyController* Settings() { return ThirdPartyController::_instance; }

// The exit popup's wish for the square banner, which the ad wrapper keeps.
void WantSquareBanner(bool wanted) {
    if (Settings() != nullptr && Settings()->_adsManager != nullptr) Settings()->_adsManager->isSquareBannerShow = wanted;
}

// A counter's periodic test. The periods come from the configuration; one
// below 1 never makes the popup due rather than dividing by it.
bool IsDue(int counter, int period, int remainder) { return period >= 1 && counter % period == remainder; }

// An index into a list of `count` entries from any whole number.
int WrapIndex(int value, int count) { return ((value % count) + count) % count; }

void Increment(const std::string& key) { PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1); }

engine::GameObject* Child(engine::GameObject* root, const char* path) {
    return root != nullptr ? root->Find(path) : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The remote message in English, else the localised one.
std::string UpdateMessage(const std::string& remote, const std::string& localised) {
    return PlayerPrefs::GetString("LanguageShortName") == "EN" ? remote : localised;
}
}  // namespace

void IntroController::Awake() {
    _instance = this;
    // Both counters go up before Start tests them, so the present visit is included: with a period
    // of 10, a stored 9 becomes 10 here and the popup is due on this visit.
    Increment("RATE_POPUP_COUNTER");
    Increment("REFER_POPUP_COUNTER");
    Method("ShowUpdatePopup", [this] { ShowUpdatePopup(); });
    Method("ShowAppRatingPopup", [this] { ShowAppRatingPopup(); });
    Method("ShowGamePromotion", [this] { ShowGamePromotion(); });
    Method("CheckIsAppInstalled", [this] { CheckIsAppInstalled(); });
    engine::World::Current().SubscribeSceneLoaded(this, [this](const std::string&) {
        // Tweens left running are dropped once a scene has loaded, so none goes on moving objects
        // of the scene before.
        tween::KillAll();
        ShowHideInviteBtn();
        if (ReferEarnScreen::_instance != nullptr) ReferEarnScreen::_instance->RefreshReferScreen();
    });
}

void IntroController::OnDestroy() {
    engine::World::Current().UnsubscribeSceneLoaded(this);
    // The install poll dies with the intro; what it awaited is forgotten.
    if (Settings() != nullptr) Settings()->appInstallList.clear();
    // A newer intro may already have registered itself; its pointer must survive the end of this
    // one.
    if (_instance == this) _instance = nullptr;
}

void IntroController::Start() {
    InitVariables();
    if (AudioSources::_instance != nullptr) AudioSources::_instance->PlayAndStopIntroMusic();
    // Saved data is loaded before the settings popup is refreshed, because its switches show
    // stored values.
    SaveData::LoadSavedData();
    UpdateSettingScreen();
    UpdateMoreCoinsScreen();

    if (_moreCoinsBtn != nullptr) {
        engine::Vector2 at = _moreCoinsBtn->transform().anchoredPosition;
        // The button is put at x 215 and slides to -55 in half a second, keeping the height the
        // scene gave it.
        _moreCoinsBtn->transform().anchoredPosition = {215, at.y};
        tween::AnchorPos(*_moreCoinsBtn, {-55, at.y}, 0.5f).SetEase(tween::Ease::Linear);
    }

    // Must run before the start-popup decision below, which reads the updatePopupScheduled flag
    // set in it.
    VersionHelper();

    SetCurrentLanguage();
    if (Settings() != nullptr) Settings()->HideBanner();
    if (UserProfile::_obj != nullptr) UserProfile::_obj->UpdateUserDetails();
    if (GameManager::_obj != nullptr) GameManager::_obj->videoAdsCounter = 0;

    if (RateUsScreen != nullptr) {
        MenuPopup::Park(*RateUsScreen);
        // The star strip starts with no width, so that the rate popup can widen it when it opens.
        if (engine::GameObject* stars = RateUsScreen->Find("Frame/starAnimation/starContainer"))
            stars->transform().sizeDelta = {0, 50};
    }

    if (GameManager::_obj != nullptr) GameManager::_obj->isGamePlayStarted = false;
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->isHasCountUpdated = false;

    ParkInviteEarnScreen();

    const bool newVersion = Settings() != nullptr && Settings()->isNewVersionAvailable;
    DailyRewardManager* daily = DailyRewardManager::_instance;
    const bool rewardDue = daily != nullptr && daily->isShowDailyReward;
    // The reward opens here only when no new version is flagged; otherwise it waits for
    // AfterUpdatePopup. The order of the tests also keeps daily from being used when it is null.
    const bool rewardOpened = !newVersion && rewardDue && daily->ShowDailyRewardScreen();

    // The promotion stands outside the chain: it has its own counter and delay, and its result
    // plays no part in the decision below.
    CheckForGamePromotion();
    ShowHideInviteBtn();

    // The start-popup decision. A flagged version or a due reward whose popup
    // does not come goes on where that popup's close would, so every road
    // ends with a screen name.
    if (newVersion || rewardDue) {
        GameObj::screenName = "";
        // One of the two popups is on its way, and its close continues the chain. If a version is
        // flagged but the visit counter stood at 3, nothing was scheduled (3 % 7 is not 0), so
        // AfterUpdatePopup is called directly.
        if (updatePopupScheduled || rewardOpened) return;
        if (newVersion)
            AfterUpdatePopup();
        else
            OnDailyRewardClosed();
    } else if (DoShowRatePopup()) {
        GameObj::screenName = "";
        Invoke("ShowAppRatingPopup", 0.5f);
    } else {
        AfterRatePopup();
    }
}

// The daily-reward manager is given this scene's two screens before it resets them, and before
// Start can ask it to open one. Without a manager the reward screen is parked here, so it does not
// stay in view.
void IntroController::InitVariables() {
    tweenTime = 0.25f;
    if (DailyRewardManager* daily = DailyRewardManager::_instance) {
        daily->dailyRewardScreen = dailyRewardScreen;
        daily->coinCollectScreen = coinCollectScreen;
        daily->ResetRewardScreen();
    } else if (dailyRewardScreen != nullptr) {
        MenuPopup::Park(*dailyRewardScreen);
    }
}

void IntroController::VersionHelper() {
    GameManager* manager = GameManager::_obj;
    if (manager == nullptr) return;
    ThirdPartyController* settings = Settings();
    // The counter is tested before it goes up, so the values 0, 7 and 14 qualify.
    if (settings != nullptr && settings->isNewVersionAvailable && manager->introScreenCounter % 7 == 0 &&
        settings->isUpdatePopupOn == 1) {
        updatePopupScheduled = true;
        Invoke("ShowUpdatePopup", 0.5f);
    }
    // Visits count whether or not a popup was scheduled, so the rhythm of seven does not depend on
    // the other conditions.
    ++manager->introScreenCounter;
}

void IntroController::CheckForGamePromotion() {
    // Counted even without a promotion manager. With a period of 5 and a remainder of 2, the popup
    // is due at counts 2, 7 and 12.
    Increment("GamePromotionPopupCounter");
    GamePromotionManager* promotion = GamePromotionManager::_instance;
    if (promotion == nullptr) return;
    if (IsDue(PlayerPrefs::GetInt("GamePromotionPopupCounter"), promotion->isGamePromotionPopupCounter,
              promotion->remainderCounter) &&
        promotion->isGamePromotionOn == 1)
        Invoke("ShowGamePromotion", 0.1f);
}

bool IntroController::DoShowRatePopup() {
    // Needed because choosing the popup resets its counter to 0, and 0 % period is 0 again: a
    // second question in the same visit would otherwise get another yes.
    if (ratePopupChosen) return false;
    // A player without a stored name is not asked yet, and one who has rated is not asked again.
    if (PlayerPrefs::GetString("m_pname").empty() || PlayerPrefs::GetInt("APP_RATED") != 0) return false;
    // Without the settings service the popup falls back to every tenth count.
    const int period = Settings() != nullptr ? Settings()->introRatePopupOccurance : 10;
    if (!IsDue(PlayerPrefs::GetInt("RATE_POPUP_COUNTER"), period, 0)) return false;
    PlayerPrefs::SetInt("RATE_POPUP_COUNTER", 0);
    ratePopupChosen = true;
    return true;
}

// Unlike the rate popup this has no fallback period, and its counter is not reset: a period of 4
// with a remainder of 1 is due at 1, 5, 9 and so on.
bool IntroController::DoShowReferPopup() {
    ThirdPartyController* settings = Settings();
    if (settings == nullptr || settings->isReferPopupOn != 1) return false;
    return IsDue(PlayerPrefs::GetInt("REFER_POPUP_COUNTER"), settings->referPopupCounter,
                 settings->referPopupRemainder);
}

// ---- the chain ------------------------------------------------------------------

void IntroController::AfterUpdatePopup() {
    DailyRewardManager* daily = DailyRewardManager::_instance;
    // The reward follows only while the intro is still the active scene. If its screen opens,
    // OnDailyRewardClosed carries the chain on; if it does not, the rate popup gets its turn at
    // once.
    if (daily != nullptr && daily->isShowDailyReward && engine::SceneManager::GetActiveSceneName() == "IntroScreen" &&
        daily->ShowDailyRewardScreen())
        return;
    if (DoShowRatePopup()) {
        GameObj::screenName = "";
        Invoke("ShowAppRatingPopup", 0.5f);
        return;
    }
    EndStartChain();
}

// Goes on with the rate popup and then the invite popup. Start also comes here directly when a
// reward was due but its screen did not open.
void IntroController::OnDailyRewardClosed() {
    GameObj::screenName = "IntroScreen";
    if (DoShowRatePopup())
        Invoke("ShowAppRatingPopup", 0.5f);
    else
        AfterRatePopup();
}

void IntroController::AfterRatePopup() {
    if (DoShowReferPopup()) {
        GameObj::screenName = "";
        ShowReferOrEnd();
    } else {
        EndStartChain();
    }
}

void IntroController::ShowReferOrEnd() {
    ButtonController* buttons = ButtonController::_instance;
    // A missing ButtonController counts as a screen that did not open, so the chain still reaches
    // its end.
    if (buttons == nullptr || !buttons->ShowAutoReferScreen()) EndStartChain();
}

void IntroController::EndStartChain() {
    if (DailyRewardManager* daily = DailyRewardManager::_instance) daily->StartCountdown();
    GameObj::screenName = "IntroScreen";
}

// ---- update popup -----------------------------------------------------------------

void IntroController::ShowUpdatePopup() {
    engine::GameObject* frame = Child(_updatePopup, "Frame");
    if (frame == nullptr || isTweening) {
        // It cannot open now: the chain goes on without it.
        updatePopupScheduled = false;
        if (frame == nullptr) AfterUpdatePopup();
        return;
    }
    isTweening = true;
    if (engine::GameObject* message = frame->Find("message"))
        if (auto* text = message->GetComponent<ui::Text>())
            text->text = UpdateMessage(Settings() != nullptr ? Settings()->introUpdateText : "",
                                       GameManager::_obj != nullptr ? GameManager::_obj->introUpdateText : "");
    // The banner, the release of the guard and the screen name wait for the end of the opening, so
    // a close pressed earlier is ignored by HideUpdatePopup.
    MenuPopup::Open(*_updatePopup, *frame, MenuPopup::kTweenTime, [this] {
        if (Settings() != nullptr) Settings()->ShowBanner();
        isTweening = false;
        GameObj::screenName = "IntroUpdateScreen";
    });
}

void IntroController::HideUpdatePopup() {
    engine::GameObject* frame = Child(_updatePopup, "Frame");
    if (frame == nullptr || isTweening) return;
    isTweening = true;
    if (Settings() != nullptr) Settings()->HideBanner();
    GameObj::screenName = "";
    MenuPopup::Close(*frame, MenuPopup::kTweenTime, [this] {
        // The guard is released and the popup parked before the chain goes on, so the next popup
        // finds neither in its way.
        isTweening = false;
        MenuPopup::Park(*_updatePopup);
        updatePopupScheduled = false;
        AfterUpdatePopup();
    });
}

// ---- rate popup -------------------------------------------------------------------

void IntroController::ShowAppRatingPopup() {
    engine::GameObject* frame = Child(RateUsScreen, "Frame");
    if (frame == nullptr) {
        // Without a frame there is no close to wait for, so the chain moves on as if the popup had
        // been shown and closed.
        AfterRatePopup();
        return;
    }
    GameObj::screenName = "";
    MenuPopup::Open(*RateUsScreen, *frame, MenuPopup::kTweenTime, [this, frame] {
        GameObj::screenName = "RateUsPopUp";
        if (engine::GameObject* stars = frame->Find("starAnimation/starContainer")) {
            // Set back to zero width on each opening, so the stars unroll to 250 again every time.
            stars->transform().sizeDelta = {0, 50};
            tween::SizeDelta(*stars, {250, 50}, 0.5f).SetEase(tween::Ease::Linear);
        }
    });
}

void IntroController::HideAppRatingPopup() {
    engine::GameObject* frame = Child(RateUsScreen, "Frame");
    if (frame == nullptr) return;
    GameManager* manager = GameManager::_obj;
    if (manager != nullptr && manager->isRateClicked) {
        // The click is used up before the 1000 coins are paid, so closing again does not pay for
        // the same click. APP_RATED then makes DoShowRatePopup refuse.
        manager->isRateClicked = false;
        PlayerPrefs::SetInt("APP_RATED", 1);
        manager->CoinTransaction(1000);
    }
    GameObj::screenName = "";
    MenuPopup::Close(*frame, MenuPopup::kTweenTime, [this] {
        MenuPopup::Park(*RateUsScreen);
        AfterRatePopup();
    });
}

// ---- promotion popup ----------------------------------------------------------------

void IntroController::ShowGamePromotion() {
    GamePromotionManager* promotion = GamePromotionManager::_instance;
    engine::GameObject* image = Child(_gamePromotion, "Panel/gameImage");
    engine::GameObject* buttons = Child(_gamePromotion, "Panel/BtnContainer");
    // Every part must be there before anything is shown. A skipped promotion holds nothing up,
    // since this popup touches neither the screen name nor isTweening.
    if (promotion == nullptr || image == nullptr || buttons == nullptr) return;
    if (!InternetChecker::isConnectInternet()) return;
    // Only games the list holds can be shown.
    const int count = std::min<int>(promotion->totalPromotionGameList, static_cast<int>(promotion->promotionGameList.size()));
    if (count < 1) return;
    // The stored number keeps growing, so it is wrapped into the list: with 3 games, 7 shows index
    // 1, and even -1 gives a valid index, 2.
    promotion->currentGameNumber = WrapIndex(PlayerPrefs::GetInt("GamePromotionCurrentPopup"), count);
    if (engine::GameObject* img = image->Find("img"))
        if (auto* picture = img->GetComponent<ui::Image>())
            picture->sprite = promotion->promotionGameList[promotion->currentGameNumber].GAME_IMAGE;
    image->transform().localScale = {0, 0, 0};
    auto* group = buttons->GetComponent<ui::CanvasGroup>();
    if (group != nullptr) group->alpha = 0;
    _gamePromotion->SetActive(true);
    // The buttons start transparent and fade in only after the picture has reached full size.
    tween::Scale(*image, 1.0f, 0.5f).SetEase(tween::Ease::OutBack).OnComplete([this, group] {
        if (group != nullptr) tween::Fade(*group, 1.0f, tweenTime);
    });
}

void IntroController::HideGamePromotion() {
    engine::GameObject* image = Child(_gamePromotion, "Panel/gameImage");
    engine::GameObject* buttons = Child(_gamePromotion, "Panel/BtnContainer");
    if (image == nullptr || buttons == nullptr) return;
    auto* group = buttons->GetComponent<ui::CanvasGroup>();
    // The buttons fade in half the time the picture takes to shrink, 0.125 against 0.25 seconds,
    // so they are gone first.
    if (group != nullptr) tween::Fade(*group, 0.0f, tweenTime / 2);
    tween::Scale(*image, 0.0f, tweenTime).SetEase(tween::Ease::InBack).OnComplete([this, image, group] {
        image->transform().localScale = {0, 0, 0};
        if (group != nullptr) group->alpha = 0;
        _gamePromotion->SetActive(false);
        // The number moves on at the close, not at the opening, so the next promotion shows the
        // following game.
        Increment("GamePromotionCurrentPopup");
    });
}

// ---- loading overlay ----------------------------------------------------------------

LoaderRotation* IntroController::Loader() const {
    return LoadingProgressScreen != nullptr ? LoadingProgressScreen->GetComponent<LoaderRotation>() : nullptr;
}

void IntroController::ShowLoadingProgressScreen() {
    SetActive(LoadingProgressScreen, true);
    if (LoaderRotation* loader = Loader()) loader->StartRotate();
}

// The overlay itself stays active; stopping its spinner hides what blocks the taps.
void IntroController::HideLoadingProgressScreen() {
    if (LoaderRotation* loader = Loader()) loader->StopRotate();
}

// ---- exit popup ---------------------------------------------------------------------

void IntroController::ShowExitPopup() {
    engine::GameObject* panel = Child(ExitPopup, "Panel");
    if (panel == nullptr || isTweening) return;
    isTweening = true;
    // The layout is fixed before the popup opens, from whether a square banner is available at
    // that moment.
    ResizeExitPopup(Settings() != nullptr && Settings()->isSquareBannerAvailable());
    MenuPopup::Open(*ExitPopup, *panel, tweenTime, [this] {
        WantSquareBanner(true);
        if (ThirdPartyController* settings = Settings()) {
            settings->ShowBanner();
            // The first opening asks for the normal video ad and sets the flag; later ones find it
            // set and ask for the interstitial.
            if (settings->isExitPopupVideoAdShown) {
                settings->ShowInterstitial();
            } else {
                settings->isExitPopupVideoAdShown = true;
                settings->ShowNormalVideoAd();
            }
        }
        isTweening = false;
        GameObj::screenName = "ExitPopup";
        // The delayed call is made on the settings service, which owns ShowSquareBanner, not on
        // this controller.
        if (Settings() != nullptr) Settings()->Invoke("ShowSquareBanner", 0.25f);
    });
}

// There are two sets of logo and frame, one of which shows. With a square ad the button row moves
// down from -25 to -235 to leave room for it.
void IntroController::ResizeExitPopup(bool isSquareAdAvailable) {
    SetActive(Child(ExitPopup, "logoBig"), !isSquareAdAvailable);
    SetActive(Child(ExitPopup, "logoSmall"), isSquareAdAvailable);
    SetActive(Child(ExitPopup, "Panel/Frame"), !isSquareAdAvailable);
    SetActive(Child(ExitPopup, "Panel/Frame1"), isSquareAdAvailable);
    if (engine::GameObject* row = Child(ExitPopup, "Panel/BtnContainer"))
        row->transform().anchoredPosition = isSquareAdAvailable ? engine::Vector2{0, -235} : engine::Vector2{0, -25};
}

void IntroController::OnYesAndNoButton(const std::string& btnName) {
    engine::GameObject* panel = Child(ExitPopup, "Panel");
    // An unknown button name is turned away before the guard is taken, as no animation would
    // follow to release it.
    if (panel == nullptr || isTweening || (btnName != "YesButton" && btnName != "NoButton")) return;
    isTweening = true;
    WantSquareBanner(false);
    GameObj::screenName = "";
    if (btnName == "YesButton") {
        std::vector<engine::GameObject*> roots;
        // The active roots are gathered first and destroyed afterwards, so the world's list is not
        // changed while it is being walked.
        engine::World::Current().ForEachRoot([&](engine::GameObject& root) {
            if (root.activeInHierarchy()) roots.push_back(&root);
        });
        for (engine::GameObject* root : roots) engine::Destroy(root);
        app::Application::Quit();
        return;
    }
    if (Settings() != nullptr) {
        // Both banners go before the panel starts to shrink, so no ad is left standing over the
        // menu.
        Settings()->HideBanner();
        Settings()->HideSquareBanner();
    }
    MenuPopup::Close(*panel, tweenTime, [this] {
        isTweening = false;
        ExitPopup->SetActive(false);
        GameObj::screenName = "IntroScreen";
    });
}
