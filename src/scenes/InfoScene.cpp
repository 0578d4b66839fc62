#include <array>
#include <string>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/InfoController.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace scenes {
namespace {

const std::array<std::pair<const char*, const char*>, InfoController::kPageCount> kRules = {{
    {"THE GOAL", "Race your four tokens from your base once around the board and up your home column. The first to bring all four home wins."},
    {"THE DIE", "Tap your die to throw it. Each turn you move one token by the number thrown."},
    {"LEAVING THE BASE", "Only a six brings a token out of its base onto your start square."},
    {"MOVING", "Tokens move clockwise around the 52 squares of the loop, then turn into your own five-square home column."},
    {"ANOTHER THROW", "A six, a capture or a token reaching home gives you another throw."},
    {"CAPTURES", "Land on an opponent's token on a square that is not safe and it goes back to its base."},
    {"SAFE SQUARES", "The start squares and the starred squares are safe: no token can be captured there."},
    {"HOME", "A token needs the exact number to reach the centre. If no token can move, the turn passes."},
    {"MODES", "Play against one to three computer opponents, pass and play with friends on one device, or play online."},
    {"READY?", "Finish first to win. Good luck!"},
}};

void BuildInfo() {
    GameObject* canvas = SceneKit::Canvas();
    GameObject* controllers = SceneKit::Controllers(canvas);
    auto* info = controllers->AddComponent<InfoController>();

    SceneKit::Picture(SceneKit::Layer("Background", canvas, false), "Background");
    SceneKit::Label(canvas, "Title", "HOW TO PLAY", 80, {0, 850}, {900, 120});

    GameObject* pages = SceneKit::Make("Pages", canvas, {0, 100}, {960, 1200});
    for (int n = 1; n <= InfoController::kPageCount; ++n) {
        GameObject* page = SceneKit::Make("Page" + std::to_string(n), pages, {}, {960, 1200});
        SceneKit::Picture(page, "Panel");
        SceneKit::Label(page, "Heading", kRules[n - 1].first, 64, {0, 480}, {860, 100}, SceneKit::kInk);
        SceneKit::Label(page, "Body", kRules[n - 1].second, 48, {0, 0}, {820, 700}, SceneKit::kInk);
    }
    info->Pages = pages;

    GameObject* dots = SceneKit::Make("PaginationDots", canvas, {0, -580}, {700, 50});
    for (int n = 1; n <= InfoController::kPageCount; ++n)
        SceneKit::Picture(SceneKit::Make("dot" + std::to_string(n), dots, {-315.f + 70 * (n - 1), 0}, {36, 36}),
                          "Dot_Unselected");
    info->PaginationDots = dots;
    info->selectedDot = art::Sprites::Get("Dot_Selected");
    info->unSelectedDot = art::Sprites::Get("Dot_Unselected");

    const auto turn = Handler(&ButtonController::OnNextPrevButtonClicked);
    info->prevBtn = SceneKit::Button("PrevButton", canvas, {-330, -720}, {260, 120}, "Button_Blue", "PREV", turn);
    info->nextBtn = SceneKit::Button("NextButton", canvas, {330, -720}, {260, 120}, "Button_Blue", "NEXT", turn);
    info->OkBtn = SceneKit::Button("OkButton", canvas, {330, -720}, {260, 120}, "Button_Green", "OK",
                                   Handler(&ButtonController::OnInfoOKClicked));
    info->OkBtn->Find("Label")->SetName("Text");
    SceneKit::Button("SkipButton", canvas, {440, 850}, {180, 100}, "Button_Gray", "SKIP",
                     Handler(&ButtonController::OnSkipClicked));
    SceneKit::Button("WikiButton", canvas, {0, -860}, {420, 90}, "Button_Orange", "MORE ABOUT LUDO",
                     Handler(&ButtonController::OnWikiLinkClicked));
    info->_userGuideBtn = SceneKit::Button("VideoGuideButton", canvas, {-440, 850}, {110, 110}, "Icon_Play", "",
                                           Handler(&ButtonController::OnVideoGuideClicked));
}

}  // namespace

void RegisterInfoScene() { engine::SceneManager::RegisterScene("InfoScreen", BuildInfo); }

}  // namespace scenes
