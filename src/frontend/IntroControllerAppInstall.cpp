// The app-install offers of the intro's coins panel: the grid of offered
// apps, the store page of a chosen one, and the progress panel whose poll
// detects installs once a second and pays each once.

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frontend/AppStripeDetails.h"
#include "frontend/IntroController.h"
#include "frontend/NumberFormat.h"
#include "frontend/StorePage.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;

namespace {
// InvokeRepeating, IsInvoking and CancelInvoke all go by this one string. If they differed, a
// running poll would go unnoticed and a second could start beside it.
constexpr const char* kPoll = "CheckIsAppInstalled";
// Ticks of 1 s: twelve minutes from the poll's start.
constexpr int kPollTicks = 720;
// Relative to the progress panel. Each icon below it is named by its package, so this path, a
// slash and the package lead to one icon.
constexpr const char* kIconListPath = "appIconList/InstallAppIconScroller/Viewport/Content";

// May be null. A non-null Offer() proves it is set, which is why AppInstallClicked and
// ShowAppInstallProgressScreen use it without a further test.
ThirdPartyController* Settings() { return ThirdPartyController::_instance; }

// Accepts a null object or one without a label, so the result of Find can be passed straight in.
void SetText(GameObject* object, const std::string& text) {
    if (auto* label = object != nullptr ? object->GetComponent<ui::Text>() : nullptr) label->text = text;
}

// Changes both the scale and the active flag, so setting the object active again is not enough to
// see it; ShowAtFullSize restores both.
void Hide(GameObject* object) {
    if (object == nullptr) return;
    object->transform().localScale = {0, 0, 0};
    object->SetActive(false);
}

void ShowAtFullSize(GameObject* object) {
    if (object == nullptr) return;
    object->SetActive(true);
    object->transform().localScale = {1, 1, 1};
}

// The reward as the rows and the toast show it.
std::string RewardText(const ThirdPartyController& settings) {
    // A reward that parses is grouped; one that does not is shown as its raw text, so the row is
    // still filled in.
    const auto reward = settings.InstallAppReward();
    return reward ? NumberFormat::Grouped(*reward) : settings.installAppCoinReward;
}

// The pointer leads into serverAppsList itself and holds only until that list changes; the poll
// erases from it. Look the offer up again instead of keeping the pointer. Null means no settings
// or no such package.
const ThirdPartyController::AppInstallData* Offer(const std::string& package) {
    if (Settings() == nullptr) return nullptr;
    const auto& offers = Settings()->serverAppsList;
    const auto it = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o.PACKAGE_NAME == package; });
    return it != offers.end() ? &*it : nullptr;
}

// Does nothing if the panel or the icon is missing, so it may be called for a package that never
// got an icon.
void DestroyIcon(GameObject* progress, const std::string& package) {
    if (GameObject* icon = progress != nullptr ? progress->Find(std::string(kIconListPath) + "/" + package) : nullptr)
        engine::Destroy(icon);
}

// The dots after "INSTALLING APP(S)": one to five in turn.
std::string InstallingText(std::size_t awaited, int dotCounter) {
    // The counter must be at least 1, which the poll ensures by raising it first. Counts 1 to 5
    // give one to five dots, and 6 gives (6 - 1) % 5 + 1 = 1 again. No app or one app awaited
    // takes the singular.
    return std::string(awaited < 2 ? "INSTALLING APP" : "INSTALLING APPS") +
           std::string(static_cast<std::size_t>((dotCounter - 1) % 5 + 1), '.');
}
}  // namespace

// Sets isTweening, the guard shared by the intro's panels, before anything else. Every way out
// after that has to clear it, or later openings and closings would be refused.
void IntroController::ShowAppInstallScreen() {
    if (_appInstallScreen == nullptr || isTweening) return;
    isTweening = true;
    GameObj::screenName = "AppInstallScreen";
    // Built anew at each opening, so apps installed since the last one get no row.
    CreateAppListGrid();
    ShowAtFullSize(_appInstallScreen);
    ShowAtFullSize(_appInstallScreen->Find("AppListScreen"));
    Hide(_appInstallProgress);
    GameObject* list = _appInstallScreen->Find("AppListScreen/AppList");
    if (list == nullptr) {
        isTweening = false;
        return;
    }
    // Only the list grows from nothing; the screens around it stand at full size at once.
    list->transform().localScale = {0, 0, 0};
    tween::Scale(*list, 1.0f, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([this] { isTweening = false; });
}

void IntroController::HideAppInstallScreen() {
    if (_appInstallScreen == nullptr || isTweening) return;
    isTweening = true;
    GameObj::screenName = "";
    Hide(_appInstallProgress);
    // Runs at the tween's end, or directly when there is no list to shrink, so the guard is
    // released on both paths.
    auto done = [this] {
        isTweening = false;
        GameObj::screenName = "PurchasePopup";
        Hide(_appInstallScreen->Find("AppListScreen"));
        Hide(_appInstallScreen);
    };
    if (GameObject* list = _appInstallScreen->Find("AppListScreen/AppList"))
        tween::Scale(*list, 0.0f, 0.25f).SetEase(tween::Ease::InBack).OnComplete(done);
    else
        done();
}

void IntroController::CreateAppListGrid() {
    // Cleared first because it holds pointers to the rows destroyed below.
    AppStripeArray.clear();
    if (AppStripeParent == nullptr || AppStripe == nullptr || Settings() == nullptr) return;
    for (GameObject* child : AppStripeParent->children()) engine::Destroy(child);
    const ThirdPartyController& settings = *Settings();
    // The count may run ahead of the list while an install is being taken out.
    const int count = std::min<int>(settings.serverAppsCount, static_cast<int>(settings.serverAppsList.size()));
    // With a count of 5 and a list of 4, the loop ends after index 3.
    for (int i = 0; i < count; ++i) {
        const ThirdPartyController::AppInstallData& offer = settings.serverAppsList[static_cast<std::size_t>(i)];
        if (Settings()->IsAppInstalled(offer.PACKAGE_NAME)) continue;
        GameObject* row = engine::Instantiate(*AppStripe, AppStripeParent);
        row->SetName("AppStripe_" + offer.PACKAGE_NAME);
        row->SetActive(true);
        row->transform().localScale = {1, 1, 1};
        SetText(row->Find("content/title"), offer.APP_NAME);
        SetText(row->Find("content/coinImage/coins"), RewardText(settings));
        if (auto* img = row->Find("icon/img") != nullptr ? row->Find("icon/img")->GetComponent<ui::Image>() : nullptr)
            img->sprite = offer.APP_ICON;
        auto* details = row->GetComponent<AppStripeDetails>();
        details->_packageID = offer.PACKAGE_NAME;
        // The place in serverAppsList, not in the grid: if offer 0 is already installed, the first
        // row carries "1".
        details->_appIndex = std::to_string(i);
        // The row's own package, not its index: the list shrinks as installs are found.
        for (const char* press : {"installBtn", "icon"})
            if (auto* button = row->Find(press) != nullptr ? row->Find(press)->GetComponent<ui::Button>() : nullptr)
                button->onClick.AddListener([this, package = offer.PACKAGE_NAME] { AppInstallClicked(package); });
        AppStripeArray.push_back(row);
    }
}

// Looks the offer up at the press, since the poll may have erased it after the row was built. Such
// a press opens neither the store nor the progress panel.
void IntroController::AppInstallClicked(const std::string& packageId) {
    const ThirdPartyController::AppInstallData* offer = Offer(packageId);
    if (offer == nullptr) {
        engine::LogWarning("app install: the pressed offer is no longer listed");
        return;
    }
    Settings()->LogEvents("App Install - " + offer->APP_NAME);
    StorePage::Open(packageId);
    ShowAppInstallProgressScreen(packageId);
}

void IntroController::ShowAppInstallProgressScreen(const std::string& packageId) {
    const ThirdPartyController::AppInstallData* offer = Offer(packageId);
    if (_appInstallProgress == nullptr || offer == nullptr || isTweening) return;
    isTweening = true;
    GameObj::screenName = "AppInstallProgressScreen";
    ShowAtFullSize(_appInstallProgress);
    std::vector<std::string>& awaited = Settings()->appInstallList;
    // Pressing an offer that is already awaited shows the panel again but adds no second entry or
    // icon, so one install cannot be paid twice through this list.
    if (std::find(awaited.begin(), awaited.end(), packageId) == awaited.end()) {
        awaited.push_back(packageId);
        GameObject* icons = _appInstallProgress->Find(kIconListPath);
        if (icons != nullptr && appInstallIcon != nullptr) {
            GameObject* icon = engine::Instantiate(*appInstallIcon, icons);
            // DestroyIcon finds the icon by this name.
            icon->SetName(packageId);
            icon->SetActive(true);
            icon->transform().localScale = {1, 1, 1};
            if (auto* image = icon->GetComponent<ui::Image>()) image->sprite = offer->APP_ICON;
        }
    }
    GameObject* frame = _appInstallProgress->Find("Frame");
    SetText(frame != nullptr ? frame->Find("RewardMessage") : nullptr, Settings()->installAppCoinReward);
    if (frame != nullptr) {
        frame->transform().localScale = {0, 0, 0};
        tween::Scale(*frame, 1.0f, tweenTime).SetEase(tween::Ease::OutBack).OnComplete([this] { isTweening = false; });
    } else {
        isTweening = false;
    }
    // An app added while the poll runs joins it and does not restart its count: added at tick 700,
    // it has 20 ticks left.
    if (!IsInvoking(kPoll)) {
        // Each poll has its own twelve minutes.
        dotCounter = 0;
        InvokeRepeating(kPoll, 0, 1);
    }
}

// Closes at once, with no tween, and frees the guard even if the frame is still growing. The poll
// is left alone, so awaited apps are still detected and paid with the panel closed.
void IntroController::HideAppInstallProgressScreen() {
    isTweening = false;
    Hide(_appInstallProgress);
    Hide(_appInstallScreen);
    GameObj::screenName = "PurchasePopup";
}

void IntroController::CloseProgressIfShown() {
    // The player may have closed it and gone on: a hidden panel keeps the screen name.
    if (_appInstallProgress != nullptr && _appInstallProgress->activeSelf()) HideAppInstallProgressScreen();
}

// Handles at most one install per tick; if two apps turn up together, the second waits for the
// next tick. The order is to pay, drop the app from the awaited list, then drop its offer and
// refresh the coins panel.
void IntroController::CheckIsAppInstalled() {
    ThirdPartyController* settings = Settings();
    if (settings == nullptr) return;
    std::vector<std::string>& awaited = settings->appInstallList;
    // Drives both the dots and the time limit. A tick without settings returns earlier and is not
    // counted.
    ++dotCounter;
    if (_appInstallProgress != nullptr)
        SetText(_appInstallProgress->Find("appIconList/installingAppText"), InstallingText(awaited.size(), dotCounter));
    // Has to come before the search, which reads _phoneInstalledApps as this call leaves it.
    settings->GetInstalledAppsList();
    const auto& installed = settings->_phoneInstalledApps;
    const auto found = std::find_if(awaited.begin(), awaited.end(), [&](const std::string& package) {
        return std::find(installed.begin(), installed.end(), package) != installed.end();
    });
    if (found != awaited.end()) {
        // A copy, because the erase below removes the string that found points to, while the name
        // is still needed to find the offer.
        const std::string package = *found;
        settings->LogEvents(" App Installed => " + package);
        // Marked only with its reward paid; a reward that is no number pays and marks nothing.
        if (const auto reward = settings->InstallAppReward()) {
            prefs::PlayerPrefs::SetInt(package, 1);
            if (GameManager::_obj != nullptr) GameManager::_obj->CoinTransaction(*reward);
            const GameManager* texts = GameManager::_obj;
            settings->ShowToastMessage((texts ? texts->appInstalledText1 : "") + " " + NumberFormat::Grouped(*reward) +
                                       " " + (texts ? texts->appInstalledText2 : ""));
        } else {
            engine::LogWarning("app install: the reward \"", settings->installAppCoinReward,
                               "\" is no whole number; nothing paid");
        }
        DestroyIcon(_appInstallProgress, package);
        // Done whether or not a reward was paid; otherwise an app with an unreadable reward would
        // be found and logged again each second.
        awaited.erase(found);
        if (awaited.empty()) {
            CancelInvoke(kPoll);
            CloseProgressIfShown();
        }
        // Once the offer is gone, Offer() returns null for this package, so a press on a row still
        // on screen only logs a warning.
        auto& offers = settings->serverAppsList;
        if (auto it = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o.PACKAGE_NAME == package; });
            it != offers.end())
            offers.erase(it);
        settings->RefreshInstalledAppList();
        UpdateMoreCoinsScreen();
    }
    // Tested after the install check, so an app found on tick 720 is still paid; only those left
    // over are given up.
    if (dotCounter == kPollTicks && !awaited.empty()) {
        CancelInvoke(kPoll);
        // The icons go before the list is cleared, as the loop takes their names from it.
        for (const std::string& package : awaited) DestroyIcon(_appInstallProgress, package);
        awaited.clear();
        CloseProgressIfShown();
        if (GameManager::_obj != nullptr) settings->ShowToastMessage(GameManager::_obj->appInstallTimeoutText);
        settings->LogEvents("App Installed Timeout");
    }
}
