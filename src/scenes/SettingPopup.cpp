#include "scenes/SettingPopup.h"

#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "frontend/SettingScreenController.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/VerticalLayoutGroup.h"

using engine::GameObject;

namespace scenes {

GameObject* SettingPopup::Build(GameObject* canvas, IntroController& intro) {
    GameObject* popup = SceneKit::Popup("SettingScreen", canvas, {860, 1180}, "SETTINGS");
    GameObject* frame = popup->Find("Frame");
    GameObject* close = board::MakeIconButton("BackButton", frame, {360, 520}, "Red", "Icon_Close", 100);
    close->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnSettingBackButtonClicked));

    GameObject* group = SceneKit::Make("OptionGroup", popup, {0, 40}, {560, 680});
    auto* column = group->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 16;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    const board::SwitchRow switches[] = {
        {"SoundCheckBox", "SOUND", &ButtonController::OnSoundClicked},
        {"MusicCheckBox", "MUSIC", &ButtonController::OnMusicClicked},
        {"FastMoveCheckBox", "FAST MOVE", &ButtonController::OnFastMoveClicked},
        {"GameChatCheckBox", "GAME CHAT", &ButtonController::OnGameChatClicked},
        {"SmileysCheckBox", "SMILEYS", &ButtonController::OnSmileysClicked},
        {"VibrationCheckBox", "VIBRATION", &ButtonController::OnVibrationClicked},
    };
    for (const board::SwitchRow& row : switches) board::BindSwitch(row, group);

    // The rules button moves aside when the social page's button shows.
    GameObject* links = SceneKit::Make("LinkButtons", frame, {0, -420}, {760, 180});
    auto* controller = popup->AddComponent<SettingScreenController>();
    controller->rulesBtn = SceneKit::Button("RulesButton", links, {0, -40}, {200, 96}, "Button_Blue", "RULES",
                                            Handler(&ButtonController::OnRulesClicked));
    controller->fbLikeBtn = SceneKit::Button("LikeButton", links, {110, -40}, {200, 96}, "Button_Green", "LIKE US", nullptr);
    controller->privacyPolicyBtn = SceneKit::Make("PrivacyPolicyButton", links);
    controller->supportMailBtn = SceneKit::Make("SupportMailButton", links);
    // The page, privacy and mail links come with the sharing buttons; until then they stay hidden.
    for (GameObject* link : {controller->fbLikeBtn, controller->privacyPolicyBtn, controller->supportMailBtn})
        link->SetActive(false);

    intro.SettingScreen = popup;
    intro.ParkSettingScreen();
    return popup;
}

}  // namespace scenes
