/*
 * Builds the objects an online match adds to the Ludo board and leaves pointers to the main ones
 * in the MultiplayerController. BuildLudoBoardOnline is the entry point and runs the helpers from
 * back to front, because a later sibling is drawn over an earlier one. Seat positions are not
 * defined here: they are copied from the GameController's player icons, which must therefore be
 * placed beforehand. Some tap listeners hold the MultiplayerController by reference, so it has to
 * outlive the buttons. Many parts are only laid out here and start inactive.
 */
#include "scenes/LudoBoardOnline.h"

#include <string>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "match/GameController.h"
#include "online/MultiplayerController.h"
#include "online/ReelAnimation.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

constexpr Color kGold{1.f, 0.8f, 0.2f, 1};
// Also the number of avatar sprites used, Avatar_1 to Avatar_6; raising it needs a sprite for each
// added number.
constexpr int kReelFaces = 6;

GameObject* Make(const std::string& name, GameObject* parent, Vector2 at = {}, Vector2 size = {100, 100}) {
    return SceneKit::Make(name, parent, at, size);
}

// Moves the anchor only, so the position already given to the object is now measured from the
// parent's top edge, with negative y going down. Returns the object so that the call can wrap its
// creation.
GameObject* FromTop(GameObject& o) {
    o.transform().anchorMin = o.transform().anchorMax = {0.5f, 1};
    return &o;
}

// Adds a new Button on each call, so use it once per object. Whatever the action captures by
// reference must live as long as the button does.
void Tap(GameObject* o, std::function<void()> action) {
    o->AddComponent<ui::Button>()->onClick.AddListener(std::move(action));
}

// A framed square picture: the frame and the picture inside it.
GameObject* Portrait(GameObject* parent, const std::string& name, const std::string& picture, Vector2 at, float size) {
    // The picture is 12 smaller than the frame, which leaves a border of 6 on each side: a size of
    // 140 gives a picture of 128.
    GameObject* frame = Make(name, parent, at, {size, size});
    SceneKit::Picture(frame, "Panel", Color::White());
    SceneKit::Picture(Make(picture, frame, {}, {size - 12, size - 12}), "Icon_User");
    return frame;
}

// A column of faces behind a window of one face, spun while the slot waits.
void AddReel(GameObject* profilePic, int slot, float size) {
    // The same inset as in Portrait, so the window covers the picture exactly and leaves the
    // frame's border visible.
    const float face = size - 12;
    GameObject* reel = Make("Reel" + std::to_string(slot), profilePic, {}, {face, face});
    reel->AddComponent<ui::RectMask2D>();
    // Six faces high: with a face of 128 the column measures 768 while the mask lets 128 through.
    GameObject* column = Make("Faces", reel, {}, {face, face * kReelFaces});
    // Pivot and anchors both sit at the top, so at position zero the column's top meets the
    // window's top and the first face shows. The others hang below it, cut off by the mask.
    column->transform().pivot = {0.5f, 1};
    column->transform().anchorMin = column->transform().anchorMax = {0.5f, 1};
    column->AddComponent<ui::VerticalLayoutGroup>();
    for (int f = 1; f <= kReelFaces; ++f)
        SceneKit::Picture(Make("face" + std::to_string(f), column, {}, {face, face}),
                          "Avatar_" + std::to_string(f));
    reel->AddComponent<ReelAnimation>();
}

// Slot 1 differs from the others: it gets no reel and an empty name, while the rest start with a
// spinning column and "..." as the name.
GameObject* SearchSlot(GameObject* panel, int slot, Vector2 at) {
    GameObject* s = Make("player" + std::to_string(slot), panel, at, {160, 210});
    GameObject* pic = Portrait(s, "profilePic", "pic", {0, 25}, 140);
    if (slot > 1) AddReel(pic, slot, 140);
    GameObject* name = Make("name", s, {0, -78}, {170, 44});
    SceneKit::Picture(name, "Panel_Dark");
    SceneKit::Label(name, "name", slot == 1 ? "" : "...", 26, {}, {160, 40});
    GameObject* coin = Make("coin", s, {62, 88}, {48, 48});
    SceneKit::Picture(coin, "Icon_Coin");
    return s;
}

// The three panels (two, three and four seats) with their slots where the slide-ins end.
void SearchPanels(GameObject* screen) {
    // Row k - 1 belongs to panel k and must hold k + 1 positions, since the loop below reads that
    // many without a check.
    const std::vector<std::vector<Vector2>> slots = {
        {{-115, 150}, {115, 150}},
        {{0, 300}, {-175, 25}, {175, 25}},
        {{0, 360}, {-175, 60}, {175, 60}, {0, -150}},
    };
    for (int k = 1; k <= 3; ++k) {
        GameObject* panel = Make("connectingScreen" + std::to_string(k), screen, {0, -120}, {960, 1200});
        // The bound is inclusive: panel 2 runs i from 0 to 2 and makes player1 to player3 from the
        // second row of positions.
        for (int i = 0; i <= k; ++i) SearchSlot(panel, i + 1, slots[k - 1][i]);
        GameObject* countdown = Make("countDown", panel, {0, -400}, {200, 200});
        SceneKit::Picture(countdown, "Circle", Color::FromBytes(40, 50, 90));
        SceneKit::Label(countdown, "ss", "60", 80, {}, {200, 120});
        GameObject* count = Make("playerCount", panel, {0, -560}, {520, 60});
        SceneKit::Picture(count, "Panel_Dark");
        SceneKit::Picture(Make("icon", count, {-220, 0}, {44, 44}), "Icon_User");
        SceneKit::Label(count, "count", "", 32, {10, 0}, {360, 50});
        SceneKit::Label(count, "online", "ONLINE", 28, {190, 0}, {140, 50}, kGold);
        // All three panels share one place on the screen, so each starts hidden and the one with
        // the right number of seats has to be activated.
        panel->SetActive(false);
    }
}

GameObject* SearchScreen(GameObject* canvas, MultiplayerController& online) {
    GameObject* screen = SceneKit::Layer("ConnectingPlayerScreen", canvas, false);
    SceneKit::Picture(screen, "Background");
    SceneKit::Label(screen, "title", "FINDING PLAYERS", 64, {0, 760}, {900, 100});
    SearchPanels(screen);
    GameObject* room = Make("JoinRoomInfo", screen, {0, 620}, {560, 80});
    SceneKit::Picture(room, "Panel_Dark");
    SceneKit::Label(room, "label", "ROOM CODE", 30, {-130, 0}, {240, 60}, kGold);
    SceneKit::Label(room, "roomNumber", "", 40, {120, 0}, {260, 60});
    GameObject* back = Make("BackButton", screen, {-420, 820}, {100, 100});
    SceneKit::Picture(back, "Button_Round_Red");
    SceneKit::Picture(Make("icon", back, {}, {50, 50}), "Icon_Back")->raycastTarget = false;
    // A radial ring slightly larger than the button, 110 against 100, so that it shows around the
    // edge. With a fill of 0 nothing of it is drawn until the amount is raised.
    ui::Image* fill = SceneKit::Picture(Make("backImageFill", back, {}, {110, 110}), "Ring", kGold);
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Radial360;
    fill->fillAmount = 0;
    // The ring lies over the button, so it must not take the taps meant for it.
    fill->raycastTarget = false;
    // Made last and as large as the button, so while it is active it covers both the arrow and the
    // ring.
    GameObject* cross = Make("cross", back, {}, {100, 100});
    SceneKit::Picture(cross, "Button_Round_Gray");
    SceneKit::Picture(Make("icon", cross, {}, {50, 50}), "Icon_Lock")->raycastTarget = false;
    Tap(back, [&online] { online.onHideConnectingPlayerScreen(); });
    online.connectingPlayersBackBtn = back;
    return screen;
}

// Stretched over the canvas in place of the default size of 100 by 100, so a position measured
// from the centre means the same in each group.
GameObject* Group(const std::string& name, GameObject* canvas) {
    GameObject* g = Make(name, canvas);
    g->transform().StretchToParent();
    return g;
}

// Each seat's parts at its corner, around the seat's icon, which an online table does not show.
void SeatPanel(GameObject* canvas, GameController& board, MultiplayerController& online) {
    online.profilePicture = Group("ProfilePictures", canvas);
    online.countryPicture = Group("CountryPictures", canvas);
    online.coinInfo = Group("CoinInfo", canvas);
    online.missedCounter = Group("MissedCounter", canvas);
    online.smileysBtns = Group("SmileysButtons", canvas);
    // Sized before the loop, which writes by index; a seat whose name text is not found keeps its
    // null entry.
    online.remotePlayerTxt.assign(4, nullptr);
    online.heartImage = {art::Sprites::Get("Dot_Selected"), art::Sprites::Get("Dot_Unselected")};
    for (int p = 1; p <= 4; ++p) {
        const std::string k = std::to_string(p);
        // The icon list must have four entries, but an entry may be null; that seat's parts are
        // then laid out around the centre.
        GameObject* icon = board.playerIcons[p - 1];
        const Vector2 at = icon != nullptr ? icon->transform().anchoredPosition : Vector2{};
        // Signs pointing away from the board's centre, with zero counting as right and up. For an
        // icon at (-400, -700) both are -1, so the coins land at (-395, -612), above the picture,
        // and the hearts at (-340, -700), to its right: subtracting a sign moves a part inwards.
        const float side = at.x < 0 ? -1.f : 1.f, up = at.y < 0 ? -1.f : 1.f;

        GameObject* frame = Make("BG" + k, online.profilePicture, at, {80, 80});
        SceneKit::Picture(frame, "Circle");
        GameObject* picture = Make("Picture", frame, {}, {70, 70});
        picture->AddComponent<ui::RectMask2D>();
        SceneKit::Picture(Make("img", picture, {}, {70, 70}), "Icon_User")->raycastTarget = false;
        // At 92 the ring reaches beyond the frame's 80, so it stays visible around the picture. It
        // is hidden separately from the frame, so showing the frame does not show the ring.
        ui::Image* progress = SceneKit::Picture(Make("Progress", frame, {}, {92, 92}), "Ring", kGold);
        progress->type = ui::Image::Type::Filled;
        progress->fillMethod = ui::Image::FillMethod::Radial360;
        progress->raycastTarget = false;
        progress->gameObject().SetActive(false);
        Tap(frame, Handler(&ButtonController::OnProfileCheck));
        frame->SetActive(false);

        GameObject* flag = Make("flag_player" + k, online.countryPicture, {at.x + side * 34, at.y - 30}, {36, 24});
        flag->AddComponent<ui::Image>()->raycastTarget = false;
        flag->SetActive(false);  // shown once a flag is known

        // Between the picture and the board: the seat's clock lies on the far side.
        GameObject* coins = Make("coins_player" + k, online.coinInfo, {at.x - side * 5, at.y - up * 88}, {140, 32});
        SceneKit::Picture(coins, "Panel_Dark");
        SceneKit::Picture(Make("icon", coins, {-52, 0}, {26, 26}), "Icon_Coin");
        SceneKit::Label(coins, "coins", "0", 22, {12, 0}, {104, 30});
        coins->SetActive(false);

        GameObject* hearts = Make("P" + k, online.missedCounter, {at.x - side * 60, at.y}, {16, 80});
        // The marks stand 20 apart and centred in the column of 80, at heights 30, 10, -10 and
        // -30, with chance1 at the top.
        for (int c = 1; c <= 4; ++c)
            SceneKit::Picture(Make("chance" + std::to_string(c), hearts, {0, 30.f - 20 * (c - 1)}, {14, 14}), "Circle",
                              Color::FromBytes(90, 210, 110));
        hearts->SetActive(false);

        // An opponent's, on the picture's corner towards the board.
        if (p > 1) {
            GameObject* smiley =
                Make("SendSmileysBtn" + k, online.smileysBtns, {at.x + side * 44, at.y - up * 44}, {52, 52});
            SceneKit::Picture(smiley, "Button_Round_Orange");
            SceneKit::Picture(Make("icon", smiley, {}, {32, 32}), "Icon_Smiley")->raycastTarget = false;
            smiley->AddComponent<ui::Button>();
            smiley->SetActive(false);
        }

        // The names belong to the board and are looked up by object name, such as "Player2Text";
        // renaming them there leaves the entry null here without an error.
        if (board.playerNames != nullptr)
            if (GameObject* name = board.playerNames->Find("Player" + k + "Text"))
                online.remotePlayerTxt[p - 1] = name->GetComponent<ui::Text>();
    }
    // The same text as seat 1's entry, not a second one, and null when that entry is null.
    online.localPlayerTxt = online.remotePlayerTxt[0];
}

void PrizeCard(GameObject* canvas, GameController& board, MultiplayerController& online) {
    GameObject* screen = SceneKit::Layer("WinnerDetailScreen", canvas, true);
    Tap(screen, [&online] { online.HidePrizeDetails(); });
    GameObject* prizes = Make("winningPrizes", screen, {}, {420, 390});
    SceneKit::Picture(Make("Frame", prizes, {}, {420, 390}), "Panel");
    // The rows hang from the top, whatever height the table gives the card.
    FromTop(SceneKit::Label(prizes, "title", "PRIZES", 40, {0, -40}, {400, 60}, SceneKit::kInk)->gameObject());
    for (int k = 1; k <= 4; ++k) {
        // Row centres lie 100, 180, 260 and 340 below the card's top, so the fourth, 76 high, ends
        // at 378 and just fits the card's 390.
        GameObject* row = FromTop(*Make("winner" + std::to_string(k), prizes, {0, -100.f - 80 * (k - 1)}, {380, 76}));
        SceneKit::Picture(Make("trophy", row, {-140, 0}, {56, 56}), "Trophy_" + std::to_string(k));
        SceneKit::Picture(Make("coin", row, {40, 0}, {36, 36}), "Icon_Coin");
        SceneKit::Label(row, "amount", "0", 36, {120, 0}, {150, 50}, SceneKit::kInk);
        SceneKit::Fill(Make("line", row, {0, -38}, {360, 2}), SceneKit::kInk.WithAlpha(0.2f));
    }
    // Appended rather than assigned, so the list must be empty beforehand for index 0 to be the
    // first trophy.
    for (int k = 1; k <= 4; ++k) online.trophies.push_back(art::Sprites::Get("Trophy_" + std::to_string(k)));
    online.WinnerDetailScreen = screen;
    // The opening button is optional: without it, or without a Button on it, the card is still
    // built but gets no listener here.
    if (board.winnerDetailsBtn != nullptr)
        if (auto* button = board.winnerDetailsBtn->GetComponent<ui::Button>())
            button->onClick.AddListener(Handler(&ButtonController::OnWinningDetailsClicked));
}

void StatRow(GameObject* other, const char* name, const char* title, float y) {
    GameObject* group = Make(name, other, {0, y}, {320, 40});
    SceneKit::Label(group, "t1", title, 24, {-80, 0}, {160, 36}, SceneKit::kInk);
    GameObject* t2 = Make("t2", group, {80, 0}, {160, 36});
    // Compared as std::string because == on two char pointers would compare addresses, not text.
    // The country row names its label "name" and gets a flag beside it; the other rows use
    // "value".
    SceneKit::Label(t2, std::string(name) == "Country" ? "name" : "value", "", 24, {}, {160, 36}, SceneKit::kInk);
    if (std::string(name) == "Country") {
        GameObject* flag = Make("flag", t2, {-60, 0}, {36, 24});
        flag->AddComponent<ui::Image>()->raycastTarget = false;
        flag->SetActive(false);  // shown once a flag is known
    }
}

void StatsCard(GameObject* canvas, MultiplayerController& online) {
    GameObject* panel = SceneKit::Layer("StatsPanel", canvas, false);
    // A fully transparent fill gives the layer a graphic without dimming the board behind the
    // card.
    SceneKit::Fill(panel, Color::Clear());
    Tap(panel, Handler(&ButtonController::OnProfileCheckBack));
    GameObject* card = Make("StatsObject", panel, {}, {340, 520});
    SceneKit::Picture(card, "Panel");
    GameObject* stats = Make("Stats", card, {}, {340, 520});
    Portrait(stats, "profilePic", "img", {-90, 180}, 110);
    GameObject* level = Make("PhaseNumber", stats, {60, 210}, {140, 40});
    SceneKit::Label(level, "title", "LEVEL", 22, {-30, 0}, {80, 36}, SceneKit::kInk);
    SceneKit::Label(level, "value", "", 26, {40, 0}, {60, 36}, SceneKit::kInk);
    SceneKit::Label(stats, "name", "", 28, {60, 160}, {180, 40}, SceneKit::kInk);
    GameObject* other = Make("Other", stats, {0, -80}, {320, 320});
    // The first text becomes the row's object name, the second is the title the player sees.
    const std::pair<const char*, const char*> rows[] = {
        {"Coins", "COINS"},        {"Country", "COUNTRY"},   {"GameWins", "WINS"},      {"WinRate", "WIN RATE"},
        {"2PlayerWins", "2P WINS"}, {"3PlayerWins", "3P WINS"}, {"4PlayerWins", "4P WINS"}};
    // Seven rows at steps of 44 run from 130 down to -134, which stays inside the parent's 320, or
    // 160 either way from its middle.
    float y = 130;
    for (const auto& [name, title] : rows) {
        StatRow(other, name, title, y);
        y -= 44;
    }
    online.StatsPanel = panel;
}

}  // namespace

// The order of the calls is the stacking order: the chat must follow the seat panel to lie over
// its buttons, and the recovery screens come last so that they cover even the player search.
void BuildLudoBoardOnline(GameObject* canvas, GameController& board, MultiplayerController& online) {
    SeatPanel(canvas, board, online);
    PrizeCard(canvas, board, online);
    StatsCard(canvas, online);
    BuildLudoBoardChat(canvas, board, online);
    online.connectingPlayerScreen = SearchScreen(canvas, online);
    BuildLudoBoardRecovery(canvas, online);
}

}  // namespace scenes
