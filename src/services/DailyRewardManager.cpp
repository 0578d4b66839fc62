/*
 * Requests and popup meet in ApplyReply: SubmitRewards sends a status or collect code and passes
 * the reply there, where the due flag, the credit and the stored day change and the popup opens or
 * turns to its waiting view. The due view advances by steps registered by name in Awake, and
 * isTweening refuses opening and closing while the frame is scaling. The countdown runs
 * independently of the popup and leads back to a status request. Popup parts are looked up by path
 * when needed, and a part that is not found is skipped.
 */
#include "services/DailyRewardManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "account/ServerExchange.h"
#include "app/WallClock.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"
#include "media/Animator.h"
#include "net/Digest.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/Localize.h"
#include "services/CoinCollectionManager.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;

namespace {

constexpr float kOpenTime = 0.15f;
constexpr float kCloseTime = 0.25f;
constexpr float kFadeTime = 0.25f;
// The reward message waits at the parked position with scale 0 while the popup is closed, and ends
// at the shown one with kMessageScale.
constexpr engine::Vector2 kMessageParked{0, -100};
constexpr engine::Vector2 kMessageShown{0, -245};
constexpr float kMessageScale = 0.4f;

ThirdPartyController* Settings() { return ThirdPartyController::_instance; }
IntroController* Intro() { return IntroController::_instance; }
bool InIntro() { return engine::SceneManager::GetActiveSceneName() == "IntroScreen"; }

template <class T>
T* Get(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetText(engine::GameObject* object, const std::string& text) {
    if (auto* label = Get<ui::Text>(object)) label->text = text;
}

// The stored day as an index of the reward table.
int StoredDay() { return std::clamp(PlayerPrefs::GetInt("RewardsDayNumber"), 0, DailyRewardManager::kLastDay); }

void Toast(const std::string& text) {
    if (Settings() != nullptr) Settings()->ShowToastMessage(text);
}

const GameManager* Manager() { return GameManager::_obj; }
// Takes a pointer to member, so the text is read only when a manager exists; otherwise the
// fallback is used.
std::string ManagerText(std::string GameManager::*text, const char* fallback) {
    return Manager() != nullptr ? Manager()->*text : fallback;
}

}  // namespace

void DailyRewardManager::Awake() {
    if (!PersistentInstance::Claim(_instance, this)) return;
    // Invoke, InvokeRepeating and CancelInvoke refer to these steps by the same names, so a name
    // must be changed in both places. An instance that fails the claim above registers none.
    Method("UpdateTimeRemaining", [this] { UpdateTimeRemaining(); });
    Method("DummyInvoke", [this] { DummyInvoke(); });
    Method("DailyRewardTransition", [this] { DailyRewardTransition(); });
    Method("EnableCollectButton", [this] { EnableCollectButton(); });
}

void DailyRewardManager::Start() {
    // SubmitRewards posts to this address, so it has to be set before the check below.
    link_daily_rewards = link_daily_rewards_Android;
    d_server_timeAssigned = false;
    CheckDateCalculation();
}

void DailyRewardManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// ---- requests ---------------------------------------------------------------------

void DailyRewardManager::CheckDateCalculation() {
    // Does not look at statusInFlight; callers that must not overlap a running status request go
    // through CheckUntilAnswered.
    if (!InternetChecker::isConnectInternet() || PlayerPrefs::GetInt("P_REGISTEREDUSER") != 1) return;
    StartCoroutine(SubmitRewards(kStatusCode, 0));
}

void DailyRewardManager::CheckUntilAnswered() {
    if (!statusAnswered && !statusInFlight) CheckDateCalculation();
}

std::string DailyRewardManager::GetHashKey(float score, const std::string& key) {
    // The default stream format writes the float 123 as "123", the same text that SubmitRewards
    // sends as hash_str. std::to_string on the float would give "123.000000" and so a different
    // hash.
    std::ostringstream code;
    code << score;  // 786 as "786"
    return net::Digest::Sha1Hex(code.str() + key);
}

engine::Routine DailyRewardManager::SubmitRewards(int passsedValue, int afterSpin) {
    const bool collect = passsedValue == kCollectCode;
    // Held by reference so that the flag raised before the wait is the one lowered after it.
    // Status and collect have separate flags, so one does not hold up the other.
    bool& inFlight = collect ? collectInFlight : statusInFlight;
    inFlight = true;
    const net::Json body{{"hash", GetHashKey(static_cast<float>(passsedValue), PlayerPrefs::GetString("m_key"))},
                         {"dId", PlayerPrefs::GetString("m_did")},
                         {"pName", PlayerPrefs::GetString("m_pname")},
                         {"hash_str", std::to_string(passsedValue)},
                         {"spinComplete", std::to_string(afterSpin)}};
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostJson(link_daily_rewards, body), reply);
    inFlight = false;
    // An answer counts even when its "result" is false; a collect reply does not count as a status
    // answer.
    if (!collect && reply.ok) statusAnswered = true;
    ApplyReply(passsedValue, reply);
}

void DailyRewardManager::ApplyReply(int code, const ServerReply& reply) {
    const bool collect = code == kCollectCode;
    if (!reply.ok) {
        isDailyRewardFetched = true;
        // A failed status request ends quietly. Only a collect has a loading overlay to remove and
        // a button to give back.
        if (!collect) return;
        if (Intro() != nullptr) Intro()->HideLoadingProgressScreen();
        EnableCollectButton();
        Toast(ManagerText(&GameManager::errorText, "Error, Try again Later"));
        return;
    }
    if (reply.Result()) {
        // A day outside the table is clamped to it.
        currentDay = std::clamp(net::LenientJson::Int(reply.json, "daynumber"), 0, kLastDay);
        // Either sign is enough: a reward not yet taken, or a spinComplete_value of 1. A missing
        // "rewardtaken" is judged by whatever the lenient reader returns for it.
        if (net::LenientJson::Int(reply.json, "rewardtaken") == 0 ||
            net::LenientJson::Int(reply.json, "spinComplete_value") == 1)
            isShowDailyReward = true;
        isDailyRewardFetched = true;
        if (collect) {
            // Must follow the test above, which may have raised the flag from this same reply; the
            // reward just collected would otherwise still count as due.
            isShowDailyReward = false;
            if (Intro() != nullptr) Intro()->HideLoadingProgressScreen();
            Toast(std::to_string(RewardedScore) + " " + ManagerText(&GameManager::appInstalledText2, "Rewarded Coins"));
            // RewardedScore still holds the due amount here. HideDailyRewardScreen replaces it
            // with the next reward, so the toast and the credit have to come first.
            if (GameManager::_obj != nullptr) GameManager::_obj->CoinTransaction(RewardedScore);
            HideDailyRewardScreen();
        }
        // Written after the popup has turned, so the waiting view works out its next reward from
        // the day stored before this reply. With 2 stored, 200 coins were due and the view
        // announces 300.
        PlayerPrefs::SetInt("RewardsDayNumber", currentDay);
    } else if (collect) {
        // Refused: nothing is credited, the reward stays due and the player
        // may collect again or close.
        if (Intro() != nullptr) Intro()->HideLoadingProgressScreen();
        EnableCollectButton();
        Toast(ManagerText(&GameManager::errorText, "Error, Try again Later"));
    }
    const bool newVersion = Settings() != nullptr && Settings()->isNewVersionAvailable;
    // Good and refused replies both get here. If the popup is already open, ShowDailyRewardScreen
    // returns false and leaves it as it is.
    if (!newVersion && isShowDailyReward && InIntro()) ShowDailyRewardScreen();
}

int DailyRewardManager::DueReward(int day) const { return rewardCoins[std::clamp(day, 0, kLastDay)]; }

// Day 4 leads to entry 5, 500 coins; day 5 would point past the table, and the clamp gives 500
// again.
int DailyRewardManager::NextReward(int day) const { return rewardCoins[std::clamp(day + 1, 0, kLastDay)]; }

// ---- the popup ----------------------------------------------------------------------

engine::GameObject* DailyRewardManager::Element(const char* path) const {
    // Looked up on each call because the weak handle can become empty or be given another scene's
    // popup. Callers must be ready for null.
    engine::GameObject* screen = dailyRewardScreen.get();
    return screen != nullptr ? screen->Find(path) : nullptr;
}

bool DailyRewardManager::ShowDailyRewardScreen() {
    engine::GameObject* screen = dailyRewardScreen.get();
    engine::GameObject* frame = Element("Frame");
    // A frame can only be found under an existing popup, so this first test also covers `screen`
    // being null.
    if (frame == nullptr || isTweening || screen->activeSelf()) return false;
    if (!InternetChecker::isConnectInternet()) return false;
    HideCloseButton();
    DisableCollectButton();
    // Stays empty until the view is ready: the waiting view sets the name at once, the due view
    // only at the end of DailyRewardTransition.
    GameObj::screenName = "";
    screen->transform().localScale = {1, 1, 1};
    screen->SetActive(true);
    // With nothing due, the popup opens at full size without a tween and can be closed straight
    // away.
    if (!isShowDailyReward) {
        GameObj::screenName = "DailyRewards";
        FadeInCloseButton();
        frame->transform().localScale = {1, 1, 1};
        ShowWaitingContent();
        return true;
    }

    const int day = StoredDay();
    engine::GameObject* title = Element("Frame/dayNumber/dayTitle");
    engine::GameObject* number = Element("Frame/dayNumber/dayTitle/num");
    SetActive(title, true);
    SetText(number, std::to_string(day));
    // For right-to-left text the number moves to the other side of its title, from x 10 to -80,
    // and the title shifts by 30.
    const bool rightToLeft = PlayerPrefs::GetString("LanguageShortName") == "AR";
    if (title != nullptr) title->transform().anchoredPosition = {rightToLeft ? 30.f : 0.f, 0};
    if (number != nullptr) number->transform().anchoredPosition = {rightToLeft ? -80.f : 10.f, 0};
    SetActive(Element("Frame/dayNumber/dayWaitTitle"), false);
    // Set before ShowRewardedCoins, which prints it; it is also the amount a good collect credits.
    RewardedScore = DueReward(day);
    ShowRewardedCoins(true);
    SetActive(Element("Frame/Content/nextReward"), false);
    SetGiftAlpha(1);
    SetDoOpen(false);  // the box opens anew on every due view
    // Raised before the tween starts and lowered in its completion step, so HideRewardScreen and a
    // second opening are refused in between.
    isTweening = true;
    frame->transform().localScale = {0, 0, 0};
    tween::Scale(*frame, 1.0f, kOpenTime).SetEase(tween::Ease::OutBack).OnComplete([this] {
        isTweening = false;
        if (Settings() != nullptr) Settings()->ShowBanner();
        Invoke("DummyInvoke", 1);
    });
    return true;
}

void DailyRewardManager::DummyInvoke() { SetDoOpen(true); }

void DailyRewardManager::DailyRewardTransition() {
    engine::GameObject* message = Element("Frame/Content/rewardMsg");
    if (message == nullptr) return;
    // Both tweens last 0.15 s, so the end of the scaling stands for both. The collect button
    // follows 0.25 s later.
    tween::AnchorPos(*message, kMessageShown, kOpenTime);
    tween::Scale(*message, kMessageScale, kOpenTime).OnComplete([this] {
        GameObj::screenName = "DailyRewards";
        Invoke("EnableCollectButton", 0.25f);
    });
}

void DailyRewardManager::EnableCollectButton() {
    engine::GameObject* collect = Element("Frame/CollectBtn");
    // This method runs again after a failed or refused collect. Without the comparison the same
    // button would gain a second listener, and one press would call CollectReward twice; a new
    // scene's button is a different object and gets its own.
    if (collect != nullptr && listenedCollectButton.get() != collect) {
        if (auto* button = collect->GetComponent<ui::Button>()) button->onClick.AddListener([this] { CollectReward(); });
        listenedCollectButton = collect;
    }
    SetCollectButton(true);
    FadeInCloseButton();
}

void DailyRewardManager::DisableCollectButton() { SetCollectButton(false); }

void DailyRewardManager::CollectReward() {
    // Tested before the callback, so a press that is ignored does not run the registered action
    // either. That action runs on the press, before the server has answered.
    if (collectInFlight || !isShowDailyReward) return;
    if (rewardCollected) rewardCollected();
    DisableCollectButton();
    if (Intro() != nullptr) Intro()->ShowLoadingProgressScreen();
    StartCoroutine(SubmitRewards(kCollectCode, 1));
}

void DailyRewardManager::HideDailyRewardScreen() {
    if (Settings() != nullptr) Settings()->HideBanner();
    DisableCollectButton();
    SetGiftAlpha(0.5f);
    // Played while the popup stays open; the gift box must still be found, as its position is
    // where the coins start.
    FlyCoinsToBalance();
    ShowWaitingContent();
}

void DailyRewardManager::ShowWaitingContent() {
    SetActive(Element("Frame/dayNumber/dayTitle"), false);
    engine::GameObject* waitTitle = Element("Frame/dayNumber/dayWaitTitle");
    SetActive(waitTitle, true);
    SetText(waitTitle, "Please Wait for");
    // Replaces the plain text when the element has a Localize component; without one the English
    // text stands.
    if (auto* localize = Get<sdk::Localize>(waitTitle)) localize->SetTerm("Please Wait for");
    // From here RewardedScore is the announced next reward, for display, and no longer the amount
    // that was due.
    RewardedScore = NextReward(StoredDay());
    ShowRewardedCoins(false);
    // Placed without a tween, since the waiting view does not pass through DailyRewardTransition.
    PlaceRewardMessage(kMessageShown.y, kMessageScale);
    DisableCollectButton();
    SetGiftAlpha(0.5f);
    ShowNextReward();
}

void DailyRewardManager::ShowNextReward() {
    SetActive(Element("Frame/Content/nextReward"), true);
    // Later calls only show the element again: the countdown keeps running while the popup is
    // closed and needs no second start.
    if (d_server_timeAssigned) return;
    d_server_timeAssigned = true;
    StartCountdown();
}

void DailyRewardManager::HideRewardScreen() {
    engine::GameObject* screen = dailyRewardScreen.get();
    engine::GameObject* frame = Element("Frame");
    if (frame == nullptr || isTweening || !screen->activeSelf()) return;
    isTweening = true;
    HideCloseButton();
    GameObj::screenName = "";
    tween::Scale(*frame, 0.0f, kCloseTime).SetEase(tween::Ease::InBack).OnComplete([this, screen] {
        isTweening = false;
        screen->SetActive(false);
        GameObj::screenName = "IntroScreen";
        if (Settings() != nullptr) Settings()->HideBanner();
        // Parked at scale 0 so that DailyRewardTransition can bring the message in again at the
        // next due view.
        PlaceRewardMessage(kMessageParked.y, 0);
        DisableCollectButton();
        SetGiftAlpha(0.5f);
        SetDoOpen(false);
        ShowNextReward();
        // Told last, when the popup is inactive and isTweening is lowered, so neither state
        // refuses a popup call made from there.
        if (InIntro() && Intro() != nullptr) Intro()->OnDailyRewardClosed();
    });
}

void DailyRewardManager::ResetRewardScreen() {
    engine::GameObject* screen = dailyRewardScreen.get();
    if (screen == nullptr) return;
    SetActive(coinCollectScreen.get(), false);
    if (engine::GameObject* frame = Element("Frame")) frame->transform().localScale = {0, 0, 0};
    PlaceRewardMessage(kMessageParked.y, 0);
    SetActive(Element("Frame/Content/nextReward"), false);
    DisableCollectButton();
    SetDoOpen(false);
    screen->SetActive(false);
    // If an earlier opening or closing did not reach its completion step, a flag left true would
    // refuse both from then on.
    isTweening = false;
    // Steps of an earlier visit's due view do not reach this one.
    for (const char* step : {"DummyInvoke", "DailyRewardTransition", "EnableCollectButton"}) CancelInvoke(step);
}

// ---- countdown ------------------------------------------------------------------------

void DailyRewardManager::StartCountdown() {
    // At 20:00:00, second 72000 of the day, 86399 - 72000 leaves 14399 seconds.
    if (GameManager::_obj != nullptr) GameManager::_obj->remainingTime = dayEndTime - app::WallClock::SecondsOfDay();
    // A repeat left running beside the new one would take two seconds off per second.
    CancelInvoke("UpdateTimeRemaining");
    InvokeRepeating("UpdateTimeRemaining", 0, 1);
}

void DailyRewardManager::UpdateTimeRemaining() {
    GameManager* manager = GameManager::_obj;
    if (manager == nullptr) return;
    // Time is counted by calls, one second each, and not read from the clock again. The count goes
    // on in other scenes; only the labels are limited to the intro.
    manager->remainingTime -= 1;
    if (InIntro()) DisplayTimerCountdown();
    if (manager->remainingTime <= 0) {
        // Stopped before asking, or each further tick at or below zero would send another status
        // request.
        CancelInvoke("UpdateTimeRemaining");
        CheckDateCalculation();
    }
}

void DailyRewardManager::DisplayTimerCountdown() {
    const GameManager* manager = GameManager::_obj;
    if (manager == nullptr) return;
    // Cuts off any fraction and holds the display at 00:00:00 if the count falls below zero.
    const int left = std::max(0, static_cast<int>(manager->remainingTime));
    auto twoDigits = [](int value) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", value);
        return std::string(text);
    };
    // With 14398 seconds left this gives 03, 59 and 58: 14398 / 3600 is 3, 239 % 60 is 59 and
    // 14398 % 60 is 58.
    SetText(Element("Frame/Content/nextReward/nextRewardHRS"), twoDigits(left / 3600));
    SetText(Element("Frame/Content/nextReward/nextRewardMIN"), twoDigits(left / 60 % 60));
    SetText(Element("Frame/Content/nextReward/nextRewardSEC"), twoDigits(left % 60));
}

// ---- the collected action --------------------------------------------------------------

void DailyRewardManager::RegisterRewardCollectedCallback(std::function<void()> action) {
    // There is one slot, so a new action replaces the earlier one.
    rewardCollected = std::move(action);
}

void DailyRewardManager::UnRegisterRewardCollectedCallback(const std::function<void()>& /*action*/) {
    // The argument is ignored because std::function objects cannot be compared with each other;
    // the call clears whichever action is registered.
    rewardCollected = nullptr;
}

// ---- popup parts ----------------------------------------------------------------------

void DailyRewardManager::SetCollectButton(bool enabled) {
    engine::GameObject* collect = Element("Frame/CollectBtn");
    if (auto* group = Get<ui::CanvasGroup>(collect)) {
        // The group carries the dimmed look and the button its own input state, so both are set
        // together; either may be absent.
        group->alpha = enabled ? 1 : 0.5f;
        group->interactable = enabled;
    }
    if (auto* button = Get<ui::Button>(collect)) button->interactable = enabled;
}

void DailyRewardManager::SetGiftAlpha(float alpha) {
    if (auto* image = Get<ui::Image>(Element("Frame/Content/GiftBox"))) {
        tween::Kill(*image);
        image->color.a = alpha;
    }
}

void DailyRewardManager::SetDoOpen(bool open) {
    if (auto* animator = Get<media::Animator>(Element("Frame/Content/GiftBox"))) animator->SetBool("doOpen", open);
}

void DailyRewardManager::ShowRewardedCoins(bool dueCaption) {
    SetText(Element("Frame/Content/rewardMsg/rewardedCoins"), std::to_string(RewardedScore));
    // Exactly one caption is on: the due one beside the reward to collect, the other beside the
    // next reward.
    SetActive(Element("Frame/Content/rewardMsg/rewardedCoins/rewardMsg"), dueCaption);
    SetActive(Element("Frame/Content/rewardMsg/rewardedCoins/nextRewardMsg"), !dueCaption);
}

void DailyRewardManager::PlaceRewardMessage(float y, float scale) {
    engine::GameObject* message = Element("Frame/Content/rewardMsg");
    if (message == nullptr) return;
    // Tweens left from DailyRewardTransition would otherwise go on moving and scaling the message
    // after it has been placed.
    tween::Kill(*message);
    message->transform().anchoredPosition = {0, y};
    message->transform().localScale = {scale, scale, scale};
}

void DailyRewardManager::FadeInCloseButton() {
    engine::GameObject* close = Element("Frame/CloseButton");
    if (auto* group = Get<ui::CanvasGroup>(close)) tween::Fade(*group, 1.0f, kFadeTime);
    // Takes presses at once, without waiting for the 0.25 s fade to end.
    if (auto* button = Get<ui::Button>(close)) button->interactable = true;
}

void DailyRewardManager::HideCloseButton() {
    engine::GameObject* close = Element("Frame/CloseButton");
    if (auto* group = Get<ui::CanvasGroup>(close)) {
        // A fade-in still running would raise the alpha again after it is set to 0.
        tween::Kill(*group);
        group->alpha = 0;
    }
    if (auto* button = Get<ui::Button>(close)) button->interactable = false;
}

// The coins fly from the gift box to the balance over the waiting view,
// which stays open.
void DailyRewardManager::FlyCoinsToBalance() {
    engine::GameObject* layer = coinCollectScreen.get();
    engine::GameObject* gift = Element("Frame/Content/GiftBox");
    CoinCollectionManager* coins = Get<CoinCollectionManager>(layer);
    // The flight is only decoration: if a part is missing it is left out, and the caller still
    // turns the popup to the waiting view.
    if (coins == nullptr || gift == nullptr || Intro() == nullptr || Intro()->_moreCoinsBtn == nullptr) return;
    // The layer switches itself off at the end of each flight, so it has to be activated before
    // the next one.
    layer->SetActive(true);
    coins->ShowCoinTransition(gift->transform().position(), Intro()->_moreCoinsBtn->transform().position());
}
