/*
 * Builds the settings popup from the shared popup frame, a column of switches and a row of links,
 * with clicks going to the button dispatcher. The links are also stored in the popup's
 * SettingScreenController, which thereby has the objects to show, hide or move. The finished popup
 * is handed to the intro controller and parked.
 */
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
    // In a frame of 860 by 1180 this centres the button 70 units in from the right and top edges.
    GameObject* close = board::MakeIconButton("BackButton", frame, {360, 520}, "Red", "Icon_Close", 100);
    close->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnSettingBackButtonClicked));

    // The column is a child of the popup itself, not of the frame, so a search for it has to start
    // at the popup.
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
    // Each row pairs an object name and a caption with its click handler; a further switch needs
    // only a row in the table, as long as the column has room for it.
    for (const board::SwitchRow& row : switches) board::BindSwitch(row, group);

    // The rules button moves aside when the social page's button shows.
    GameObject* links = SceneKit::Make("LinkButtons", frame, {0, -420}, {760, 180});
    auto* controller = popup->AddComponent<SettingScreenController>();
    // At x 0 and 200 wide, this button reaches from -100 to 100, while the like button below
    // starts at 10. The two overlap by 90 units unless this one is moved.
    controller->rulesBtn = SceneKit::Button("RulesButton", links, {0, -40}, {200, 96}, "Button_Blue", "RULES",
                                            Handler(&ButtonController::OnRulesClicked));
    controller->fbLikeBtn = SceneKit::Button("LikeButton", links, {110, -40}, {200, 96}, "Button_Green", "LIKE US",
                                             Handler(&ButtonController::OnFbPageLikeClicked));
    // A plain text link under the switches.
    GameObject* policy = SceneKit::Make("PrivacyPolicyButton", links, {0, 60}, {360, 60});
    // The label takes no presses, so the clear image gives the link its pressable area of 360 by
    // 60.
    SceneKit::Fill(policy, engine::Color::Clear());
    policy->AddComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnPrivacyPolicyClicked));
    SceneKit::Label(policy, "Label", "PRIVACY POLICY", 30, {}, {360, 60}, engine::Color::FromBytes(40, 120, 220));
    controller->privacyPolicyBtn = policy;
    controller->supportMailBtn = SceneKit::Make("SupportMailButton", links);
    // The page's button shows by the settings record; the mail link comes with the sharing buttons.
    for (GameObject* link : {controller->fbLikeBtn, controller->supportMailBtn}) link->SetActive(false);

    // Parking takes no argument and works through the controller, so the popup must be stored
    // there first.
    intro.SettingScreen = popup;
    intro.ParkSettingScreen();
    return popup;
}

}  // namespace scenes
