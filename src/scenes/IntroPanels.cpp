/*
 * Adds three round buttons to the intro's canvas, moves them next to the settings button in the
 * drawing order, then builds the leaderboard and more-games panels. The canvas should already hold
 * an object named "SettingButton"; without one the buttons keep their place after everything built
 * so far.
 */
#include "scenes/IntroPanels.h"

#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/LeaderboardPanel.h"
#include "scenes/MoreGamesPanel.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"

using engine::GameObject;

namespace scenes {

void BuildIntroPanels(GameObject* canvas, IntroController& intro) {
    // Above the corner buttons (settings on the left, daily reward on the right);
    // the game's share above the leaderboard.
    GameObject* leaderboard = board::MakeIconButton("LeaderboardButton", canvas, {430, -690}, "Blue", "Trophy_1", 130);
    SceneKit::Pin(leaderboard, {1, 0});
    leaderboard->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnLeaderboardClicked));
    GameObject* moreGames = board::MakeIconButton("MoreGamesButton", canvas, {-430, -690}, "Green", "Icon_Games", 130);
    SceneKit::Pin(moreGames, {0, 0});
    moreGames->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnMoreGamesClicked));
    GameObject* share = board::MakeIconButton("ShareButton", canvas, {430, -560}, "Green", "Icon_Share", 130);
    SceneKit::Pin(share, {1, 0});
    share->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnShareGamesClicked, "intro"));
    // With the menu's other buttons, under every popup.
    if (GameObject* settings = canvas->Find("SettingButton")) {
        const int at = settings->GetSiblingIndex() + 1;
        // Inserting at the same index pushes the earlier ones up by one, so the final order after
        // the settings button is leaderboard, more games, share, the reverse of this list.
        for (GameObject* button : {share, moreGames, leaderboard}) button->SetSiblingIndex(at);
    }

    intro._leaderboardScreen = LeaderboardPanel::Build(canvas);
    MoreGamesPanel::Build(canvas, intro);
}

}  // namespace scenes
