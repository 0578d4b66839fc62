/*
 * Builds the "IntroScreen": menu, profile strip, popups and loading overlay, wired to one
 * IntroController. BuildIntro calls the builders in a fixed order, because some parts are looked
 * up by name after others made them: the profile strip from BuildMenu is found again for the
 * profile and register panels, and BuildIntroPanels searches for the settings button. The order
 * also sets the layers, with later objects above earlier ones. The controller's fields receive
 * pointers to the popups and buttons it has to reach.
 */
#include <utility>

#include "account/UserProfile.h"
#include "art/FlagArt.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/IntroController.h"
#include "match/effects/LoaderRotation.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/AppInstallScreens.h"
#include "scenes/CoinsPanel.h"
#include "scenes/DailyRewardPopup.h"
#include "scenes/InviteEarnPanels.h"
#include "scenes/IntroPanels.h"
#include "scenes/MenuScenes.h"
#include "scenes/ProfileScreens.h"
#include "scenes/RatePopup.h"
#include "scenes/RegisterPanel.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingPopup.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

const Vector2 kWide{620, 130};
const Vector2 kSmall{260, 110};

struct RowButton {
    const char* name;
    const char* sprite;
    const char* label;
    void (ButtonController::*handler)();
};

// A row of two buttons, the first on the left.
GameObject* ButtonRow(GameObject* parent, Vector2 position, const RowButton& left, const RowButton& right) {
    GameObject* row = SceneKit::Make("BtnContainer", parent, position, {760, 130});
    // The pairs hold pointers, so the descriptions are not copied. Centres at -190 and 190 with a
    // width of 260 leave a gap of 120 in the middle.
    for (const auto& [button, x] : {std::pair{&left, -190.f}, std::pair{&right, 190.f}})
        SceneKit::Button(button->name, row, {x, 0}, kSmall, button->sprite, button->label, Handler(button->handler));
    return row;
}

void BuildMenu(GameObject* canvas, IntroController& intro) {
    GameObject* background = SceneKit::Layer("Background", canvas, false);
    SceneKit::Picture(background, "Background");
    // The title keeps clear of the profile strip above it.
    SceneKit::Picture(SceneKit::Make("Logo", canvas, {0, 360}, {520, 520}), "Board");
    SceneKit::Label(canvas, "Title", "LUDO", 140, {0, 730}, {900, 170});

    // The profile in the top left corner and the coins in the top right one,
    // as far from their edges, whatever the screen's width.
    GameObject* profile = SceneKit::Make("ProfileStrip", canvas, {-250, 880}, {500, 110});
    SceneKit::Pin(profile, {0, 1});
    // An invisible graphic of the strip's full size, so that the whole strip can take the click
    // and not just the parts that show.
    SceneKit::Fill(profile, engine::Color::Clear());
    profile->AddComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::ShowDetailProfile));
    // The component also gets the coin label, which is built further down in the other corner.
    // BuildIntro fetches the component later through the strip's name.
    auto* user = profile->AddComponent<UserProfile>();
    user->UserPicture = SceneKit::Picture(SceneKit::Make("Avatar", profile, {-190, 0}, {96, 96}), "Avatar_1");
    user->SelectedFlag = SceneKit::Make("SelectedFlag", profile, {-128, 34}, {54, 36});
    SceneKit::Picture(SceneKit::Make("flag", user->SelectedFlag, {}, {54, 36}), art::FlagArt::kNoCountry);
    GameObject* level = SceneKit::Make("Level", profile, {-150, -36}, {46, 46});
    SceneKit::Picture(level, "Icon_Star", engine::Color::FromBytes(255, 200, 40));
    user->UserPhaseNumber = SceneKit::Label(level, "UserPhaseNumber", "", 22, {0, -2}, {46, 46}, SceneKit::kInk);
    user->userName = SceneKit::Label(profile, "userName", "", 40, {70, 0}, {360, 90});
    // Names start at the same x, 70 - 360 / 2 = -110, whatever their length.
    user->userName->alignment = ui::TextAnchor::MiddleLeft;

    GameObject* corner = SceneKit::Make("CoinsCorner", canvas, {413, 880}, {260, 90});
    SceneKit::Pin(corner, {1, 1});
    GameObject* coins = SceneKit::Make("MoreCoinsButton", corner, {-55, 0}, {260, 90});
    SceneKit::Picture(coins, "Panel_Dark");
    SceneKit::Picture(SceneKit::Make("Coin", coins, {-92, 0}, {70, 70}), "Icon_Coin");
    user->UserCoins = SceneKit::Label(coins, "UserCoins", "", 40, {30, 0}, {170, 80});
    coins->AddComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnMoreCoinsClicked));
    intro._moreCoinsBtn = coins;

    GameObject* menu = SceneKit::Make("Menu", canvas, {0, -380}, {1080, 800});
    SceneKit::Button("PlayButton", menu, {0, 160}, kWide, "Button_Green", "PLAY",
                     Handler(&ButtonController::OnPlayButtonClicked));
    SceneKit::Button("RulesButton", menu, {0, -10}, kWide, "Button_Blue", "RULES",
                     Handler(&ButtonController::OnInfoButtonClick));
    SceneKit::Button("RateButton", menu, {0, -180}, kWide, "Button_Orange", "RATE US",
                     Handler(&ButtonController::OnLikeGamesClicked));
    intro._inviteEarnBtn = SceneKit::Button("InviteEarnButton", menu, {0, -350}, kWide, "Button_Yellow", "INVITE & EARN",
                                            Handler(&ButtonController::OnInviteEarnClicked));
    // Starts hidden; being the lowest of the four, 170 under the rate button, it leaves no hole in
    // the column.
    intro._inviteEarnBtn->SetActive(false);

    // BuildIntroPanels finds this button by its name to place its own buttons right after it, so
    // the two must stay in step.
    GameObject* settings = board::MakeIconButton("SettingButton", canvas, {-430, -850}, "Orange", "Icon_Settings", 130);
    SceneKit::Pin(settings, {0, 0});
    settings->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnSettingButtonClicked));

    GameObject* daily = board::MakeIconButton("DailyRewardButton", canvas, {430, -850}, "Orange", "Icon_Gift", 130);
    SceneKit::Pin(daily, {1, 0});
    daily->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnDailyRewardsClicked));
}

void BuildStartPopups(GameObject* canvas, IntroController& intro) {
    GameObject* update = SceneKit::Popup("IntroUpdatePopup", canvas, {860, 760}, "NEW VERSION");
    GameObject* updateFrame = update->Find("Frame");
    SceneKit::Label(updateFrame, "message", "", 40, {0, 40}, {760, 360}, SceneKit::kInk);
    SceneKit::Button("BackButton", updateFrame, {0, -280}, kSmall, "Button_Gray", "LATER",
                     Handler(&ButtonController::OnIntroUpdateBackClicked));
    update->SetActive(false);
    intro._updatePopup = update;

    DailyRewardPopup::Build(canvas, intro);

    GameObject* rate = RatePopup::Build("RateUsPopUp", canvas, Handler(&ButtonController::OnIntroRateNowClicked));
    intro.RateUsScreen = rate;

    rate->SetActive(false);
    InviteEarnPanels::Build(canvas, intro);
}

void BuildOtherPopups(GameObject* canvas, IntroController& intro) {
    GameObject* promotion = SceneKit::Layer("GamePromotion", canvas, true);
    GameObject* panel = SceneKit::Make("Panel", promotion, {}, {860, 1100});
    GameObject* image = SceneKit::Make("gameImage", panel, {0, 120}, {760, 760});
    SceneKit::Picture(image, "Panel");
    SceneKit::Fill(SceneKit::Make("img", image, {}, {700, 700}), engine::Color::White());
    // The CanvasGroup goes on the row that ButtonRow returns, so it covers both buttons at once.
    ButtonRow(panel, {0, -420}, {"CloseButton", "Button_Gray", "CLOSE", &ButtonController::OnGamePromotionClose},
              {"OpenButton", "Button_Green", "GET", &ButtonController::OnGamePromotionClicked})
        ->AddComponent<ui::CanvasGroup>();
    promotion->SetActive(false);
    intro._gamePromotion = promotion;

    // The pictures sit in their frame's top, above the question: the large
    // one in the plain frame, the small one in the frame that leaves room
    // for a square banner.
    GameObject* exit = SceneKit::Layer("ExitPopup", canvas, true);
    GameObject* exitPanel = SceneKit::Make("Panel", exit, {0, -60}, {860, 620});
    const struct {
        const char* name;
        float y, height, questionY;
    } frames[] = {{"Frame", 110, 560, 90}, {"Frame1", 0, 680, 90}};
    for (const auto& f : frames) {
        GameObject* frame = SceneKit::Make(f.name, exitPanel, {0, f.y}, {860, f.height});
        SceneKit::Picture(frame, "Panel");
        // Subtracting the frame's own y keeps the question at 90 in the panel for both frames: -20
        // inside the first, which sits at 110, and 90 inside the second.
        SceneKit::Label(frame, "Question", "Do you want to quit?", 56, {0, f.questionY - f.y}, {760, 120}, SceneKit::kInk);
    }
    // The logos are children of the popup, not of the panel, which is 60 lower. The question's top
    // is at 90 - 60 + 60 = 90 here, and the large logo, from 90 to 290, stands right on it.
    SceneKit::Picture(SceneKit::Make("logoBig", exit, {0, 190}, {200, 200}), "Board");
    SceneKit::Picture(SceneKit::Make("logoSmall", exit, {0, 170}, {140, 140}), "Board");
    ButtonRow(exitPanel, {0, -25}, {"YesButton", "Button_Red", "YES", &ButtonController::OnExitYesNoButtonClicked},
              {"NoButton", "Button_Green", "NO", &ButtonController::OnExitYesNoButtonClicked});
    exit->SetActive(false);
    intro.ExitPopup = exit;

    // The overlay's root draws nothing and stays active once shown; only its
    // dimmed holder, which the spinner shows and hides, blocks the taps.
    GameObject* loading = SceneKit::Make("LoadingProgressScreen", canvas);
    loading->transform().StretchToParent();
    GameObject* holder = SceneKit::Layer("Holder", loading, true);
    GameObject* card = SceneKit::Make("Frame", holder, {}, {700, 420});
    SceneKit::Picture(card, "Panel_Dark");
    SceneKit::Label(card, "Text", "Loading, Please Wait", 52, {0, -110}, {640, 90});
    // The spinner's parent is what it shows and hides.
    GameObject* spinner = SceneKit::Make("Loader", holder, {0, 50}, {140, 140});
    ui::Image* ring = SceneKit::Picture(spinner, "Ring");
    ring->type = ui::Image::Type::Filled;
    ring->fillMethod = ui::Image::FillMethod::Radial360;
    // The missing quarter makes the rotation visible; a full ring would look still.
    ring->fillAmount = 0.75f;
    // The component lives on the root and not in the holder, so hiding the holder leaves the
    // component's own object active.
    loading->AddComponent<LoaderRotation>()->_loader = spinner;
    // Both levels start off, so the overlay shows once the root and the holder are both active.
    holder->SetActive(false);
    loading->SetActive(false);
    intro.LoadingProgressScreen = loading;
}

void BuildIntro() {
    GameObject* canvas = SceneKit::Canvas();
    GameObject* controllers = SceneKit::Controllers(canvas);
    auto* intro = controllers->AddComponent<IntroController>();
    BuildMenu(canvas, *intro);
    BuildStartPopups(canvas, *intro);
    // Depends on BuildMenu having run and on the name "ProfileStrip", as the result is used
    // directly. The one UserProfile is then shared by the two builders below.
    UserProfile& profile = *canvas->Find("ProfileStrip")->GetComponent<UserProfile>();
    BuildDetailProfile(canvas, profile);
    BuildRegisterPanel(canvas, profile, *intro);
    BuildOtherPopups(canvas, *intro);
    SettingPopup::Build(canvas, *intro);
    BuildIntroPanels(canvas, *intro);
    // The coins panel waits above the screen; it opens over every other popup.
    intro->_moreCoinsScreen = CoinsPanel::Build(canvas);
    // Must come after the assignment: the call passes no panel, and the controller has it through
    // that field.
    intro->ParkMoreCoinsScreen();
    BuildAppInstallScreens(canvas, *intro);
    // The callback looks the controller up when it runs and does nothing if none is set, so the
    // lambda holds no pointer to a controller that may be gone.
    intro->_rewardSuccessfulScreen = CoinsPanel::BuildRewardPopup(canvas, "RewardSuccessScreen", [] {
        if (IntroController::_instance != nullptr) IntroController::_instance->HideRewardSuccessfulPopup();
    });
}

}  // namespace

void RegisterIntroScene() { engine::SceneManager::RegisterScene("IntroScreen", BuildIntro); }

}  // namespace scenes
