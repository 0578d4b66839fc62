/*
 * Builds the "InfoScreen" how-to-play pages and passes the page holder, the dots and the buttons
 * to an InfoController. The texts in kRules and the pictures from Illustrations are two tables
 * read with the same index, so page n takes entry n - 1 of both. BuildInfo puts all the pages on
 * one spot, and Picture draws the board or loose sprites under a page's text.
 */
#include <array>
#include <string>
#include <vector>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/InfoController.h"
#include "scenes/LudoBoardScene.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Image.h"

using engine::GameObject;

namespace scenes {
namespace {

// The array's size is fixed by kPageCount: an extra entry fails to compile, but a missing one
// leaves null pointers that would reach the labels. Change the count, this table and Illustrations
// together.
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

// What a page's picture shows: sprites on the board's squares (cell set), or
// placed freely (canvas units from the picture's centre).
struct Piece {
    const char* sprite;
    // On the board this is column and row counted from the top left square, with fractions
    // allowed: {7, 7} is the middle square.
    engine::Vector2 at;
    float size;
    bool onCell = true;
    engine::Color tint = engine::Color::White();
};
struct Illustration {
    bool board;
    std::vector<Piece> pieces;
};

// The board has 15 squares a side, so a square is 600 / 15 = 40 units.
constexpr float kPictureSize = 600, kCell = kPictureSize / 15;
constexpr engine::Color kFaded = engine::Color::White().WithAlpha(0.4f);
constexpr engine::Color kGold = engine::Color::FromBytes(255, 185, 20);

engine::Vector2 Cell(int square) { return SquareCell(square); }

const std::array<Illustration, InfoController::kPageCount>& Illustrations() {
    // A local static is filled on the first call, so this table does not call SquareCell during
    // program start. Its order follows kRules. Within a picture later pieces lie over earlier
    // ones: for captures the faded red token comes first, shifted 0.35 of a square, or 14 units,
    // up and left, and the blue one covers it in part.
    static const std::array<Illustration, InfoController::kPageCount> pictures = {{
        {true, {{"Token_Blue", {7, 8}, 34}, {"Token_Red", {6, 7}, 34}, {"Token_Green", {7, 6}, 34}, {"Token_Yellow", {8, 7}, 34}}},
        {false, {{"Dice_Blue_3", {-200, 0}, 150, false}, {"Dice_Red_5", {0, 0}, 150, false}, {"Dice_Green_6", {200, 0}, 150, false}}},
        {true, {{"Dice_Blue_6", {-380, -240}, 110, false}, {"Token_Blue", Cell(0), 38}}},
        {true, {{"Token_Blue", Cell(0), 38, true, kFaded}, {"Token_Blue", Cell(4), 38}}},
        {false, {{"Dice_Green_6", {-110, 0}, 150, false}, {"Icon_Plus", {60, 0}, 70, false, SceneKit::kInk}, {"Dice_Green_2", {200, 0}, 150, false}}},
        {true, {{"Token_Red", Cell(3) - engine::Vector2{0.35f, 0.35f}, 34, true, kFaded}, {"Token_Blue", Cell(3), 38},
                {"Token_Red", {1.75f, 1.75f}, 38}}},
        {true, {{"Frame_Ring", Cell(0), 56, true, kGold}, {"Frame_Ring", Cell(8), 56, true, kGold}, {"Token_Blue", Cell(8), 34}}},
        {true, {{"Token_Blue", SquareCell(57), 38}, {"Token_Blue", SquareCell(88), 38}}},
        {false, {{"Avatar_2", {-200, 0}, 150, false}, {"Avatar_5", {0, 0}, 150, false}, {"Avatar_9", {200, 0}, 150, false}}},
        {false, {{"Trophy_1", {0, 0}, 300, false}}},
    }};
    return pictures;
}

// The page's picture under its text: the board as in a match, or a few
// pieces on their own.
void Picture(GameObject* page, const Illustration& picture) {
    GameObject* holder = SceneKit::Make("Picture", page, {0, -230}, {kPictureSize, kPictureSize});
    if (picture.board) SceneKit::Picture(holder, "Board");
    for (const Piece& piece : picture.pieces) {
        // Turns a square into units from the centre, flipping y because rows grow downwards: {7,
        // 8} becomes (0, -40), and {1.75, 1.75} becomes (-210, 210). Free pieces pass through
        // unchanged, so the die at {-380, -240} stands beyond the board's left edge at -300.
        const engine::Vector2 at =
            piece.onCell ? engine::Vector2{(piece.at.x - 7) * kCell, (7 - piece.at.y) * kCell} : piece.at;
        SceneKit::Picture(SceneKit::Make(piece.sprite, holder, at, {piece.size, piece.size}), piece.sprite, piece.tint)
            ->raycastTarget = false;
    }
}

void BuildInfo() {
    GameObject* canvas = SceneKit::Canvas();
    GameObject* controllers = SceneKit::Controllers(canvas);
    auto* info = controllers->AddComponent<InfoController>();

    SceneKit::Picture(SceneKit::Layer("Background", canvas, false), "Background");
    SceneKit::Label(canvas, "Title", "HOW TO PLAY", 80, {0, 850}, {900, 120});

    GameObject* pages = SceneKit::Make("Pages", canvas, {0, 100}, {960, 1200});
    for (int n = 1; n <= InfoController::kPageCount; ++n) {
        // The pages overlap at the holder's centre, so the screen is readable with just one of
        // them active.
        GameObject* page = SceneKit::Make("Page" + std::to_string(n), pages, {}, {960, 1200});
        SceneKit::Picture(page, "Panel");
        SceneKit::Label(page, "Heading", kRules[n - 1].first, 64, {0, 480}, {860, 100}, SceneKit::kInk);
        SceneKit::Label(page, "Body", kRules[n - 1].second, 44, {0, 250}, {820, 300}, SceneKit::kInk);
        Picture(page, Illustrations()[n - 1]);
    }
    info->Pages = pages;

    GameObject* dots = SceneKit::Make("PaginationDots", canvas, {0, -580}, {700, 50});
    // The start at -315 and the step of 70 centre ten dots, from -315 to 315; another page count
    // needs another start. They all begin unselected, and the controller gets both sprites below.
    for (int n = 1; n <= InfoController::kPageCount; ++n)
        SceneKit::Picture(SceneKit::Make("dot" + std::to_string(n), dots, {-315.f + 70 * (n - 1), 0}, {36, 36}),
                          "Dot_Unselected");
    info->PaginationDots = dots;
    info->selectedDot = art::Sprites::Get("Dot_Selected");
    info->unSelectedDot = art::Sprites::Get("Dot_Unselected");

    const auto turn = Handler(&ButtonController::OnNextPrevButtonClicked);
    info->prevBtn = SceneKit::Button("PrevButton", canvas, {-330, -720}, {260, 120}, "Button_Blue", "PREV", turn);
    info->nextBtn = SceneKit::Button("NextButton", canvas, {330, -720}, {260, 120}, "Button_Blue", "NEXT", turn);
    // OK has the same place and size as NEXT, so showing both at once would stack them.
    info->OkBtn = SceneKit::Button("OkButton", canvas, {330, -720}, {260, 120}, "Button_Green", "OK",
                                   Handler(&ButtonController::OnInfoOKClicked));
    // Must follow the Button call, which makes the child "Label"; afterwards this button's caption
    // is found as "Text".
    info->OkBtn->Find("Label")->SetName("Text");
    SceneKit::Pin(SceneKit::Button("SkipButton", canvas, {420, 850}, {180, 100}, "Button_Gray", "SKIP",
                                   Handler(&ButtonController::OnSkipClicked)),
                  {1, 1});
    SceneKit::Button("WikiButton", canvas, {0, -860}, {420, 90}, "Button_Orange", "MORE ABOUT LUDO",
                     Handler(&ButtonController::OnWikiLinkClicked));
    info->_userGuideBtn = SceneKit::Button("VideoGuideButton", canvas, {-440, 850}, {110, 110}, "Icon_Play", "",
                                           Handler(&ButtonController::OnVideoGuideClicked));
    SceneKit::Pin(info->_userGuideBtn, {0, 1});
}

}  // namespace

void RegisterInfoScene() { engine::SceneManager::RegisterScene("InfoScreen", BuildInfo); }

}  // namespace scenes
