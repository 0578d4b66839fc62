/*
 * Assembles the login container: a full-screen layer with its login components, then the welcome
 * panel, and last the guest login and list screens. All of it hangs below the one container, so
 * moving that moves the screens together.
 */
#include "scenes/RegisterPanel.h"

#include "account/LoginLocalisation.h"
#include "account/RegisterUserScreen.h"
#include "engine/GameObject.h"
#include "scenes/ProfileScreens.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"

namespace scenes {

void BuildRegisterPanel(engine::GameObject* canvas, UserProfile& profile, IntroController& intro) {
    engine::GameObject* container = SceneKit::Layer("LoginContainer", canvas, false);
    SceneKit::Picture(container, "Background");
    auto* login = container->AddComponent<LoginLocalisation>();
    container->AddComponent<RegisterUserScreen>();
    // The offset is read from the component just added, so that component must exist before the
    // container can be parked. Only x moves it away.
    container->transform().anchoredPosition = {static_cast<float>(login->hideX), 0};

    SceneKit::Picture(SceneKit::Make("Logo", container, {0, 500}, {420, 420}), "Board");
    SceneKit::Label(container, "Title", "LUDO", 140, {0, 810}, {900, 170});
    engine::GameObject* panel = SceneKit::Make("RegisterScreen", container, {0, -260}, {860, 860});
    SceneKit::Picture(panel, "Panel");
    SceneKit::Label(panel, "Heading", "WELCOME!", 72, {0, 310}, {760, 110}, SceneKit::kInk);
    SceneKit::Picture(SceneKit::Make("UserIcon", panel, {0, 150}, {170, 170}), "Icon_User", SceneKit::kInk);
    SceneKit::Label(panel, "Message", "Play as a guest now.\nYou can change your name\nin your profile.", 44,
                    {0, -20}, {760, 180}, SceneKit::kInk);
    // The empty label makes Button skip its own text. The label added below uses size 38, where
    // Button would derive 48 from the height of 120.
    engine::GameObject* social = SceneKit::Button("FacebookButton", panel, {0, -200}, {560, 120}, "Button_Blue", "",
                                                  Handler(&ButtonController::OnFbLoginButtonClicked));
    SceneKit::Label(social, "Label", "LOG IN WITH FACEBOOK", 38, {}, {540, 120});
    SceneKit::Button("GuestButton", panel, {0, -345}, {560, 120}, "Button_Green", "PLAY AS GUEST",
                     Handler(&ButtonController::OnGuestLoginButtonClicked));
    BuildGuestLogin(container, profile, intro);
    BuildListScreens(container, intro);
}

}  // namespace scenes
