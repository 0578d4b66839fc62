#pragma once
// The coins panel, the same in the intro and the selection scene: the video
// row "option9" and the app-install row "option8" under "BuyOptions", whose
// shown rows give "Frame" its height (76 each), and the social-invite
// objects, shown only while invites are switched on. The panel's "Card"
// ends a margin below the lowest shown part of "Frame", so hidden rows
// leave no empty band.

#include <functional>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class MoreCoinsScreenController : public engine::Behaviour {
public:
    static constexpr float kRowHeight = 76;
    // Where the panel's card holds "Frame"; the card's top part stays put
    // above it.
    static constexpr const char* kCardPath = "Card";
    static constexpr const char* kFramePath = "Card/Space/Frame";
    static constexpr float kCardMargin = 48;

    std::vector<engine::GameObject*> fbRelatedObjects;

    void Start() override;

    // Sets the rows of `panel` from the settings record, the invite texts
    // and the frame's height.
    static void UpdateRows(engine::GameObject& panel);
    // Sizes the card to the rows and invite objects now shown.
    static void FitCard(engine::GameObject& panel);
    // Opens a reward popup: its "Panel" shows the coins paid and the next
    // video's reward, and grows in; `done` runs when it has.
    static void OpenRewardPopup(engine::GameObject& popup, int reward, int nextReward, std::function<void()> done);
};
