/*
 * Decides which offers the coins panel shows and fits its heights to them. UpdateRows switches the
 * rows, sets the frame's height from their count and only then calls FitCard, which measures the
 * frame. Start switches the invite objects and fits the card again, because they count towards the
 * depth too. Other code that shows or hides something under the frame has to call FitCard
 * afterwards.
 */
#include "frontend/MoreCoinsScreenController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "frontend/MenuPopup.h"
#include "services/ThirdPartyController.h"
#include "ui/Text.h"

namespace {
// A missing object, or one without a Text, is passed over, so results of Find can be handed in
// unchecked.
void SetText(engine::GameObject* object, int value) {
    if (auto* text = object != nullptr ? object->GetComponent<ui::Text>() : nullptr) text->text = std::to_string(value);
}
}  // namespace

void MoreCoinsScreenController::Start() {
    const bool invites = ThirdPartyController::_instance != nullptr && ThirdPartyController::_instance->isFbInviteOn == 1;
    for (engine::GameObject* object : fbRelatedObjects) object->SetActive(invites);
    FitCard(gameObject());
}

void MoreCoinsScreenController::UpdateRows(engine::GameObject& panel) {
    const ThirdPartyController* settings = ThirdPartyController::_instance;
    engine::GameObject* frame = panel.Find(kFramePath);
    engine::GameObject* options = frame != nullptr ? frame->Find("BuyOptions") : nullptr;
    if (settings == nullptr || options == nullptr) return;
    if (engine::GameObject* video = options->Find("option9")) video->SetActive(settings->isCoinsOnVideo == 1);
    // The switch alone is not enough: with no apps served the row stays hidden.
    if (engine::GameObject* install = options->Find("option8"))
        install->SetActive(settings->isInstallAppPromotionOn == 1 && settings->serverAppsCount > 0);
    SetText(frame->Find("InviteOption/coinsText"), settings->appRequestReward);
    SetText(frame->Find("InviteOption/coinsText1"), settings->appRequestCountLimit);
    // Counted after the two rows above are switched, and over all children of "BuyOptions", so
    // other active rows add height as well: three shown rows give 3 * 76 = 228.
    int shown = 0;
    for (engine::GameObject* row : options->children())
        if (row->activeSelf()) ++shown;
    frame->transform().sizeDelta.y = kRowHeight * static_cast<float>(shown);
    FitCard(panel);
}

void MoreCoinsScreenController::FitCard(engine::GameObject& panel) {
    engine::GameObject* card = panel.Find(kCardPath);
    engine::GameObject* frame = panel.Find(kFramePath);
    if (card == nullptr || frame == nullptr || frame->parent() == nullptr) return;
    // Depth below the frame's top, in the frame's units: its own rect and
    // every shown object hung under it.
    const engine::RectTransform& f = frame->transform();
    // Starts from the frame's own lower edge, so children can only push it down. With a frame from
    // -114 to 114 and a child at y -150 reaching 20 below its pivot, the bottom is -170 and the
    // depth 284.
    float bottom = f.rect().min().y;
    for (engine::GameObject* child : frame->children())
        if (child->activeSelf()) bottom = std::min(bottom, child->transform().localPosition().y + child->transform().rect().min().y);
    const float depth = f.rect().max().y - bottom;
    // The frame's top and scale in the card's units.
    const engine::RectTransform& holder = frame->parent()->transform();
    const float scale = holder.localScale.y * f.localScale.y;
    const float top = holder.localPosition().y + holder.localScale.y * (f.localPosition().y + f.rect().max().y);
    engine::RectTransform& c = card->transform();
    // Space above the frame, plus the frame's scaled depth, plus the margin: a card top at 300, a
    // frame top at 200, scale 1 and depth 284 give 100 + 284 + 48 = 432. This is the card's height
    // only while its anchors do not stretch it vertically.
    c.sizeDelta.y = c.rect().max().y - top + scale * depth + kCardMargin;
}

// Without a "Panel" nothing opens and `done` is never run, so a caller must not count on the
// callback.
void MoreCoinsScreenController::OpenRewardPopup(engine::GameObject& popup, int reward, int nextReward,
                                                std::function<void()> done) {
    engine::GameObject* panel = popup.Find("Panel");
    if (panel == nullptr) return;
    SetText(panel->Find("coinsText"), reward);
    SetText(panel->Find("nextCoins"), nextReward);
    MenuPopup::Open(popup, *panel, MenuPopup::kTweenTime, std::move(done));
}
