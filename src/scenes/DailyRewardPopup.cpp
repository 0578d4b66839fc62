/*
 * Builds the daily reward popup and a separate layer of coins, and stores both in the intro
 * controller. The popup's parts are stacked in one frame and start in their waiting state: gift
 * closed, message scaled to nothing, countdown off, collect button dimmed and dead to presses.
 * Setting the gift animator's "doOpen" starts the sequence, and the clip's event announces the
 * moment the lid is off. The coin layer is a sibling made after the popup, so it is drawn over it.
 */
#include "scenes/DailyRewardPopup.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "media/AnimationClip.h"
#include "media/Animator.h"
#include "media/AnimatorController.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "services/CoinCollectionManager.h"
#include "services/DailyRewardTransition.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

const engine::Color kAccent = engine::Color::FromBytes(225, 95, 40);
// Also divides the circle in BuildCoinLayer, so another count still spreads the coins evenly; an
// odd one puts two outer coins side by side.
constexpr int kFlyingCoins = 10;

// Closed until "doOpen": the lid comes off and, as it does, the event that
// leads to the collect button; "doOpen" cleared closes it again.
std::shared_ptr<const media::AnimatorController> GiftBoxController() {
    // Longer than the lid's 0.3 seconds, so the open picture and the event both fall inside the
    // clip, with 0.2 seconds left after them.
    constexpr float kOpenLength = 0.5f;
    media::AnimationClip open("Open", kOpenLength);
    open.frames.push_back({0, art::Sprites::Get("Gift_Closed")});
    open.frames.push_back({0.3f, art::Sprites::Get("Gift_Open")});
    // Shares its time with the open frame; move the two together, or the event comes before or
    // after the lid is seen to lift.
    open.events.push_back({0.3f, "ShowDailyRewardTransition"});
    auto controller = std::make_shared<media::AnimatorController>();
    controller->AddParameter("doOpen");
    controller->AddState("Closed");
    controller->AddState("Open", std::make_shared<const media::AnimationClip>(std::move(open)));
    controller->AddTransition("Closed", "Open", {{"doOpen", true}});
    controller->AddTransition("Open", "Closed", {{"doOpen", false}});
    return controller;
}

// "DAY" and, just right of it, the day's number.
void BuildDayTitles(GameObject* frame) {
    // The title's box reaches from -70 to 70 and its text is set against the right end. The number
    // is a child of the title, pinned by its left edge 10 units beyond that end, so it starts at
    // 80 whatever its digits and follows the title when that moves or is hidden.
    GameObject* day = SceneKit::Make("dayNumber", frame, {0, 370}, {700, 90});
    ui::Text* title = SceneKit::Label(day, "dayTitle", "DAY", 64, {}, {140, 90}, kAccent);
    title->alignment = ui::TextAnchor::MiddleRight;
    ui::Text* number = SceneKit::Label(&title->gameObject(), "num", "1", 64, {10, 0}, {120, 90}, kAccent);
    number->alignment = ui::TextAnchor::MiddleLeft;
    engine::RectTransform& at = number->gameObject().transform();
    at.anchorMin = at.anchorMax = {1, 0.5f};
    at.pivot = {0, 0.5f};
    // Lies on the same spot as the day title, so only one of the two can be readable at a time.
    SceneKit::Label(day, "dayWaitTitle", "Please Wait for", 56, {}, {700, 90}, kAccent);
}

// Picture, animator and transition sit on one object: the clip's frames have the picture to
// change, and the transition is beside the animator that raises the event.
void BuildGiftBox(GameObject* content) {
    GameObject* gift = SceneKit::Make("GiftBox", content, {0, 80}, {340, 340});
    SceneKit::Picture(gift, "Gift_Closed");
    gift->AddComponent<media::Animator>(GiftBoxController());
    // The open box's picture has its own sparkles: no particle effect.
    gift->AddComponent<DailyRewardTransition>();
}

// Drawn at 0.4 of its size once it has moved under the gift box.
void BuildRewardMessage(GameObject* content) {
    GameObject* message = SceneKit::Make("rewardMsg", content, {0, -100}, {800, 420});
    // Scale zero hides the message while it stays active, so it can be grown into view without
    // being switched on first.
    message->transform().localScale = {0, 0, 0};
    SceneKit::Picture(SceneKit::Make("Coin", message, {-190, 60}, {170, 170}), "Icon_Coin");
    ui::Text* coins = SceneKit::Label(message, "rewardedCoins", "100", 170, {90, 60}, {420, 200}, SceneKit::kInk);
    coins->alignment = ui::TextAnchor::MiddleLeft;
    // Both captions are children of the amount and share one place, so they are alternatives. The
    // -90 cancels the amount's own offset of 90, which centres them in the message.
    for (const auto& [name, caption] : {std::pair{"rewardMsg", "COINS REWARDED"}, std::pair{"nextRewardMsg", "NEXT REWARD"}})
        SceneKit::Label(&coins->gameObject(), name, caption, 90, {-90, -170}, {1200, 120}, SceneKit::kInk);
}

// Hours, minutes and seconds to the end of the day, clear of the collect button below.
void BuildCountdown(GameObject* content) {
    // The lower edge is at -365 - 40 = -405 and the collect button's upper edge at -490 + 55 =
    // -435, so 30 units stay free between them.
    GameObject* next = SceneKit::Make("nextReward", content, {0, -365}, {600, 80});
    SceneKit::Picture(SceneKit::Make("Timer", next, {-230, 0}, {64, 64}), "Icon_Timer", SceneKit::kInk);
    const struct {
        const char* name;
        float x;
    } parts[] = {{"nextRewardHRS", -100}, {"nextRewardMIN", 20}, {"nextRewardSEC", 140}};
    for (const auto& part : parts) SceneKit::Label(next, part.name, "00", 60, {part.x, 0}, {100, 80}, SceneKit::kInk);
    // Midway between the numbers, whose middles are 120 apart: (-100 + 20) / 2 = -40 and (20 +
    // 140) / 2 = 80.
    for (float x : {-40.f, 80.f}) SceneKit::Label(next, "colon", ":", 60, {x, 0}, {20, 80}, SceneKit::kInk);
    next->SetActive(false);
}

// Coins in a small cluster around the layer's centre; the layer passes
// every press through.
GameObject* BuildCoinLayer(GameObject* canvas) {
    GameObject* layer = SceneKit::Make("CoinCollectScreen", canvas);
    layer->transform().StretchToParent();
    for (int i = 0; i < kFlyingCoins; ++i) {
        // Ten coins stand 36 degrees apart, on radius 70 for even i and 35 for odd. Coin1 is at
        // (70, 0) and Coin2 at about (28, 21), so neighbours don't form a plain ring.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kFlyingCoins;
        const float radius = i % 2 == 0 ? 70.f : 35.f;
        GameObject* coin = SceneKit::Make("Coin" + std::to_string(i + 1), layer,
                                          {radius * std::cos(angle), radius * std::sin(angle)}, {70, 70});
        SceneKit::Picture(coin, "Icon_Coin")->raycastTarget = false;
    }
    // Added after the coins, so they already exist as children when the manager arrives.
    layer->AddComponent<CoinCollectionManager>();
    layer->SetActive(false);
    return layer;
}

}  // namespace

void DailyRewardPopup::Build(GameObject* canvas, IntroController& intro) {
    GameObject* popup = SceneKit::Popup("DailyRewards", canvas, {860, 1120}, "DAILY REWARD");
    GameObject* frame = popup->Find("Frame");
    BuildDayTitles(frame);
    GameObject* content = SceneKit::Make("Content", frame, {}, {860, 900});
    BuildGiftBox(content);
    BuildRewardMessage(content);
    BuildCountdown(content);
    GameObject* collect = SceneKit::Button("CollectBtn", frame, {0, -490}, {420, 110}, "Button_Green", "COLLECT", {});
    collect->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    collect->GetComponent<ui::Button>()->interactable = false;
    // Faded in and out as a whole, its cross with it.
    GameObject* close = board::MakeIconButton("CloseButton", frame, {360, 500}, "Red", "Icon_Close", 100);
    close->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnDailyRewardsBackClicked));
    close->AddComponent<ui::CanvasGroup>();
    popup->SetActive(false);
    intro.dailyRewardScreen = popup;
    intro.coinCollectScreen = BuildCoinLayer(canvas);
}

}  // namespace scenes
