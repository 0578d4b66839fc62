// Match set-up: the offline seating, the loading overlay, first-match fast moves and the corners' dressing.

#include "match/GameController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "match/BoardHelpers.h"
#include "match/DiceController.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Board.h"
#include "match/state/BuildSettings.h"
#include "match/state/GameManager.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using prefs::PlayerPrefs;
using namespace match;

// Seats the tokens, builds the rules match and then dresses the board. The corners picked for the
// player count decide which tokens, hubs, history boxes and timers come on. The dressing by mode
// runs offline only. An online match for three needs its seats' corners collected beforehand, as
// SeatedCorners supplies them.
void GameController::initPlayers() {
    showTimer = !IsMode("ComputerMode");
    SetActive(gameTimer, showTimer);
    // Every history box goes off first, and seat() turns back on those of the corners in play, so
    // an empty corner shows none.
    for (GameObject* box : playerHistory) SetActive(box, false);
    AssignHistoryText();
    int seated = 0;
    // Most arrays here go by corner, but playerTimerDisplay goes by seat in the order of the
    // calls. With two players, corner 3 is the second call, so playerTimerDisplay[1] becomes
    // playerTimer[2].
    auto seat = [this, &seated](int corner) {
        for (GameObject* token : tokenSet(corner)) {
            if (token == nullptr) continue;
            token->SetActive(true);
            SetActive(token->Find("Indicator"), false);
            auto* p = token->GetComponent<PlayerController>();
            // The token joins the list of the square it stands on, so boardPoint must be set by
            // now. The list is only added to here, and a second run over the same tiles would
            // enter the token twice.
            tileAt(p->boardPoint)->listOfPlayer.push_back(p);
            p->setGameController(this);
        }
        SetActive(bgHubs[corner - 1], true);
        SetActive(playerHistory[corner - 1], true);
        SetActive(playerTimer[corner - 1], showTimer);
        playerTimerDisplay[seated++] = playerTimer[corner - 1];
    };
    for (GameObject* face : dices)
        if (face != nullptr)
            if (auto* dc = face->GetComponent<DiceController>()) dc->gameController = this;
    std::vector<int> corners;
    // Seats map to corners by player count. Two players sit across from each other at corners 1
    // and 3, and any count other than 3 or 4 is treated as two.
    if (numOfPlayer == 4) {
        playerColor = {"BLUE", "RED", "GREEN", "YELLOW"};
        corners = {1, 2, 3, 4};
    } else if (numOfPlayer == 3 && GameObj::isOnline) {
        // The keys only name the seats; the set-up collected the seats' corners.
        const int c = std::max(0, GameObj::GetColorIndex(GameObj::SelectedColor));
        playerColor.clear();
        // The keys run on from the selected colour and wrap at four: with c = 2 the three seats
        // get COLORS[2], COLORS[3] and COLORS[0].
        for (int s = 0; s < 3; ++s) playerColor.push_back(GameObj::COLORS[(s + c) % 4]);
        corners = SeatedCorners();
    } else if (numOfPlayer == 3) {
        playerColor = {"BLUE", "RED", "GREEN"};
        corners = {1, 2, 3};
    } else {
        playerColor = {"BLUE", "GREEN"};
        corners = {1, 3};
    }
    for (int corner : corners) seat(corner);
    // isComputer is tested first, so it wins if the online flag is set as well.
    const rules::Mode mode = isComputer ? rules::Mode::Computer
                             : GameObj::isOnline ? rules::Mode::Online
                                                 : rules::Mode::PassAndPlay;
    // The seat count comes from the keys chosen above, so the match and playerColor agree in size.
    const int seats = static_cast<int>(playerColor.size());
    if (mode == rules::Mode::Online) {
        // The table's first mover, as the start of play set it, with this device's place in the table.
        const int place = MultiplayerController::_instance != nullptr ? MultiplayerController::_instance->OwnPlace() : 1;
        // All four pieces of each seat start in the base. The place is raised to at least 1 and
        // the first mover is held within the seats: with three seats, a currentTurn of 3 becomes
        // 2.
        match_ = rules::Match::FromScores(mode, seats, std::max(place, 1),
                                          std::vector<rules::Match::Pieces>(seats, {rules::kInBase, rules::kInBase,
                                                                                    rules::kInBase, rules::kInBase}),
                                          {}, std::clamp(currentTurn, 0, seats - 1));
    }
    // Offline, a match that is already held is kept, and a new one is made only when there is
    // none.
    if (!match_) match_.emplace(mode, seats);
    if (!GameObj::isOnline) {
        if (ServerRequest::_obj != nullptr) ServerRequest::_obj->isHasCountUpdated = false;
        if (GameManager::_obj != nullptr) GameManager::_obj->isGamePlayStarted = true;
        if (IsMode("ComputerMode"))
            setLudoBoardForCompMode();
        else if (IsMode("LocalMode"))
            setLudoBoardForLocalMode();
    }
    setDice();
    // Comes after the dressing because it alone decides which corner icons are visible; the
    // dressing changes the icons' pictures and sizes but not whether they show.
    ShowActiveNonOnlineBoxes();
}

// Online matches hide the banner, offline ones show it.
void GameController::Ios_iPad_BannerHide() {
    if (!GameObj::isOnline)
        ShowBanner();
    else if (ThirdPartyController::_instance != nullptr)
        ThirdPartyController::_instance->HideBanner();
}

// Pass-and-play offers no vibration switch.
void GameController::IOS_Modification() {
    if (!IsMode("LocalMode")) return;
    for (GameObject* screen : {removePlayerPopup, pauseScreen})
        if (screen != nullptr) SetActive(screen->Find("settingOption/OptionGroup/VibrationCheckBox"), false);
}

// Offline, the overlay closes itself through a timed call after two seconds. Online it sets no
// closing time: it books CheckForStuck for twelve seconds later, and the room's master client
// alone starts the match for the table.
void GameController::ShowGameLoadingScreen() {
    Ios_iPad_BannerHide();
    GameObj::screenName = "GameLoading";
    SetActive(GameLoadingScreen, true);
    if (GameLoadingScreen == nullptr) return;
    const int c = std::max(0, GameObj::GetColorIndex(GameObj::SelectedColor));
    // Turns the small board so that the selected colour lands on layout1. With c = 1, layout1 to
    // layout4 show sprites 1, 2, 3 and 0.
    for (int j = 1; j <= 4; ++j)
        if (ui::Image* image = ChildImage(GameLoadingScreen, ("Board/layout" + std::to_string(j)).c_str()))
            image->sprite = layout[(j - 1 + c) % 4];
    SetActive(GameLoadingScreen->Find("loadingInstruction/offlineTitle"), !GameObj::isOnline);
    SetActive(GameLoadingScreen->Find("loadingInstruction/onlineTitle"), GameObj::isOnline);
    if (!GameObj::isOnline) {
        Invoke("HideGameLoadingScreen", 2.f);
    } else {
        Invoke("CheckForStuck", 12.f);
        if (MultiplayerController::_instance != nullptr && online::RoomsClient().IsMasterClient())
            MultiplayerController::_instance->LetsStartMultiplayer();
    }
    IOS_Modification();
}

void GameController::HideGameLoadingScreen() {
    // The hand-over to play, shared by both ways out of this method. doVibrate is set before
    // CheckForVibrateOnTurn is called, so that check already sees it on. Offline the game is then
    // marked as started, while online the first turn is asked for half a second later.
    auto done = [this] {
        GameObj::screenName = "LudoScreen";
        SetActive(GameLoadingScreen, false);
        doVibrate = true;
        CheckForVibrateOnTurn();
        if (!GameObj::isOnline && GameManager::_obj != nullptr) GameManager::_obj->isGameStarted = true;
        if (GameObj::isOnline && MultiplayerController::_instance != nullptr)
            MultiplayerController::_instance->Invoke("StartTurn", 0.5f);
    };
    // Without an overlay there is no tween to wait for, so the hand-over runs directly and play
    // still begins.
    if (GameLoadingScreen == nullptr) {
        done();
        return;
    }
    // The tween has zero length, so it collapses the overlay without a visible animation; its
    // completion is what runs the hand-over.
    tween::Scale(GameLoadingScreen->transform(), Vector3{0, 0, 0}, 0.f).SetEase(tween::Ease::InBack).OnComplete(done);
}

// Reads the flags that SetFirstTimeValue raises and FastMoveChanged lowers. Each offline mode has
// its own, so a first match against the computer does not use up the one for pass-and-play.
bool GameController::IsFirstTime() const {
    if (GameObj::isOnline) return false;
    if (IsMode("ComputerMode")) return isComputerModeFirstTime;
    if (IsMode("LocalMode")) return isLocalModeFirstTime;
    return false;
}

// Lowers the flag in memory only. The stored key stays at 1, so a later SetFirstTimeValue does not
// raise the flag again.
void GameController::FastMoveChanged() {
    if (GameObj::isOnline) return;
    if (IsMode("ComputerMode")) isComputerModeFirstTime = false;
    if (IsMode("LocalMode")) isLocalModeFirstTime = false;
}

void GameController::SetFirstTimeValue() {
    if (GameObj::isOnline) return;
    // A stored 0 means this mode has not been met yet. The key is written at the same moment as
    // the flag is raised, so the first time counts as used even if the match is never finished. On
    // later runs the flag is left as it was, not cleared.
    auto first = [](const char* key, bool& flag) {
        if (PlayerPrefs::GetInt(key) != 0) return;
        PlayerPrefs::SetInt(key, 1);
        flag = true;
    };
    if (IsMode("ComputerMode")) first("IsComputerModeFirstTime", isComputerModeFirstTime);
    if (IsMode("LocalMode")) first("IsLocalModeFirstTime", isLocalModeFirstTime);
}

void GameController::SetDummyAllObjects() {
    // With no BuildSettings instance the dice cheat counts as off and its panel is hidden.
    isDiceCheatOn = BuildSettings::instance != nullptr && BuildSettings::instance->diceCheatOn;
    SetActive(diceCheat, isDiceCheatOn);
}

// Puts one colour on everything that belongs to a corner. The corner runs from 1 to 4 and picks
// the place, the colour index from 0 to 3 picks the sprite, and the two are independent so that a
// colour can sit at any corner. Pictures that are not found are skipped.
void GameController::DressCorner(int corner, int colorIndex) {
    const std::string j = std::to_string(corner);
    if (ui::Image* art = ChildImage(Layout, ("layout" + j).c_str())) art->sprite = layout[colorIndex];
    // The corner's way in and home in the yard's colour.
    if (ui::Image* start = ImageOf(tiles.empty() ? nullptr : tiles[rules::kStart[corner - 1]]))
        start->sprite = startSquare[colorIndex];
    // The five squares of a home column lie one after another in tiles, beginning at kHomeColumn
    // for the corner. An empty tile list skips them, like the start square above.
    for (int step = 0; step < 5 && !tiles.empty(); ++step)
        if (ui::Image* square = ImageOf(tiles[rules::kHomeColumn[corner - 1] + step])) square->sprite = homeSquare[colorIndex];
    if (ui::Image* centre = ChildImage(Layout, ("Centre/Triangle" + j).c_str())) centre->sprite = homeTriangle[colorIndex];
    // A fade to zero in no time hides the highlighter at once, so a freshly dressed corner starts
    // unlit.
    if (ui::Image* h = Highlighter(corner)) tween::Fade(*h, 0.f, 0.f);
    if (ui::Image* hub = ChildImage(bgHubs[corner - 1], "player")) hub->sprite = playersImage[colorIndex];
    if (ui::Image* exit = ChildImage(playerExitObject, ("Exit" + j + "/img").c_str()))
        exit->color = GameObj::_exitPlayerColor[colorIndex];
    if (!GameObj::isOnline)
        if (ui::Image* icon = ChildImage(playerIcons[corner - 1], "player")) icon->sprite = playersImage[colorIndex];
}

// Sets the token's two pictures and its colour key together, so that what is drawn and what the
// token reports as its colour stay the same. The sprites come from playersImage as it stands at
// the time of the call.
void GameController::DressTokens(int corner, int colorIndex) {
    for (GameObject* token : tokenSet(corner)) {
        if (token == nullptr) continue;
        if (ui::Image* image = ChildImage(token, "Player")) image->sprite = playersImage[colorIndex];
        if (ui::Image* pointer = ChildImage(token, "Indicator")) pointer->sprite = indicator[colorIndex];
        token->GetComponent<PlayerController>()->color = GameObj::COLORS[colorIndex];
    }
}

// The label is found by corner, not by seat: the second of two players is at corner 3 and so uses
// Player3Text.
void GameController::SetNameLabel(int corner, const std::string& text) {
    if (playerNames != nullptr) SetText(playerNames->Find("Player" + std::to_string(corner) + "Text"), text);
}

// The person always has corner 1 in the selected colour, and the other colours follow round the
// board. With c = 3, corners 1 to 4 get colours 3, 0, 1 and 2. All four corners are dressed, even
// those without a player.
void GameController::setLudoBoardForCompMode() {
    const int c = std::max(0, GameObj::GetColorIndex(GameObj::SelectedColor));
    playColor.assign(numOfPlayer, "");
    for (int j = 1; j <= 4; ++j) DressCorner(j, (c + j - 1) % 4);
    // For the language code AR the number goes in front of the word, otherwise behind it.
    auto computerLabel = [](int m) {
        return PlayerPrefs::GetString("LanguageShortName") == "AR" ? std::to_string(m) + " COMPUTER"
                                                                   : "COMPUTER " + std::to_string(m);
    };
    if (numOfPlayer == 2) {
        SetNameLabel(1, "YOU");
        SetNameLabel(3, computerLabel(1));
        // playColor goes by seat while DressTokens goes by corner. With c = 1, seat 1 has colour 3
        // and its tokens stand at corner 3, which the loop above dressed in that same colour.
        playColor = {GameObj::COLORS[c], GameObj::COLORS[(c + 2) % 4]};
        DressTokens(1, c);
        DressTokens(3, (c + 2) % 4);
        return;
    }
    // With three or four players seat s sits at corner s + 1, so the computer seats are numbered
    // from 1 without a gap.
    for (int s = 0; s < numOfPlayer; ++s) {
        SetNameLabel(s + 1, s == 0 ? "YOU" : computerLabel(s));
        playColor[s] = GameObj::COLORS[(c + s) % 4];
        DressTokens(s + 1, (c + s) % 4);
    }
}

void GameController::setLudoBoardForLocalMode() {
    showTimer = true;
    SetActive(gameTimer, true);
    playColor.assign(numOfPlayer, "");
    isPlayerRemoved.assign(numOfPlayer, false);
    // Must run before any dressing: it swaps playersImage for the pass-and-play set, and
    // DressCorner and DressTokens take their sprites from there.
    AdjustLocalHUD();
    // Lists which playerData entry colours each corner. With two players corner 3 takes entry 1,
    // matching seat(1, 3) below, and the empty corners 2 and 4 take entries 2 and 3.
    std::vector<int> order = numOfPlayer == 2 ? std::vector<int>{0, 2, 1, 3} : std::vector<int>{0, 1, 2, 3};
    SetActive(removePlayerBtn, numOfPlayer != 2);
    // An entry past the end of playerData, or one whose colour gives a negative index, falls back
    // to colour 0, so an empty corner still gets a picture.
    auto colorOf = [](int entry) {
        if (entry >= static_cast<int>(GameObj::playerData.size())) return 0;
        return std::max(0, GameObj::GetColorIndex(GameObj::playerData[entry].Color));
    };
    for (int j = 1; j <= 4; ++j) DressCorner(j, colorOf(order[j - 1]));
    auto seat = [&](int s, int corner) {
        if (s < static_cast<int>(GameObj::playerData.size())) SetNameLabel(corner, GameObj::playerData[s].Name);
        DressTokens(corner, colorOf(s));
        playColor[s] = GameObj::COLORS[colorOf(s)];
    };
    if (numOfPlayer == 2) {
        seat(0, 1);
        seat(1, 3);
        return;
    }
    for (int s = 0; s < numOfPlayer; ++s) seat(s, s + 1);
}

// Resizes the tokens and icons for one shared device and then lays out each corner. The pointers
// are made transparent at once, not removed, so DressTokens can still give them a sprite
// afterwards.
void GameController::AdjustLocalHUD() {
    playersImage = loaclModePlayersImage;
    for (int corner = 1; corner <= 4; ++corner) {
        for (GameObject* token : tokenSet(corner)) {
            if (token == nullptr) continue;
            if (ui::Image* pointer = ChildImage(token, "Indicator")) tween::Fade(*pointer, 0.f, 0.f);
            if (GameObject* image = token->Find("Player")) {
                image->transform().sizeDelta = {tokenWidthHeight, tokenWidthHeight};
                image->transform().anchoredPosition = {tokenXPos, tokenYPos};
            }
        }
        if (playerIcons[corner - 1] != nullptr)
            if (GameObject* icon = playerIcons[corner - 1]->Find("player"))
                icon->transform().sizeDelta = {55 * boardScale, 55 * boardScale};
        LayOutLocalCorner(corner);
    }
}

// The scene puts corner 1 bottom left, 2 top left, 3 top right, 4 bottom
// right, each name further from the middle line than its icon box and each
// die between its icon box and the vertical middle line. The far corners (2
// and 3) are turned over for the players across the device.
void GameController::LayOutLocalCorner(int corner) {
    const bool far = corner == 2 || corner == 3;
    const float flip = far ? -1.f : 1.f;
    // Writing is rotated by half a turn, since a negative height would mirror the letters.
    // Pictures, dice and the roll animation are flipped through their vertical scale instead. Both
    // helpers set fixed values, so laying out a corner twice does not turn it back.
    auto turn = [far](GameObject* o) {
        if (o != nullptr) o->transform().localRotationZ = far ? 180.f : 0.f;
    };
    auto scaleY = [](GameObject* o, float y) {
        if (o != nullptr) o->transform().localScale.y = y;
    };
    GameObject* icon = playerIcons[corner - 1];
    GameObject* hub = bgHubs[corner - 1];
    GameObject* die = dices[corner - 1];
    GameObject* roll = nullptr;
    if (auto* dc = die != nullptr ? die->GetComponent<DiceController>() : nullptr) roll = dc->animController;
    scaleY(hub != nullptr ? hub->Find("Hud") : nullptr, flip);
    scaleY(icon != nullptr ? icon->Find("player") : nullptr, flip);
    scaleY(die, flip);
    scaleY(roll, flip);
    turn(playerNames != nullptr ? playerNames->Find("Player" + std::to_string(corner) + "Text") : nullptr);
    turn(hub != nullptr ? hub->Find("Plate") : nullptr);
    turn(playerTimer[corner - 1]);
    if (GameObject* history = playerHistory[corner - 1]) {
        turn(history->Find("Frame"));
        for (int e = 1; e <= 3; ++e)
            if (GameObject* text = history->Find("text" + std::to_string(e))) {
                turn(text);
                // The rows are 20 units apart around the middle. At boardScale 1 a near corner
                // puts them at 20, 0 and -20, a far one at -20, 0 and 20, so the first row is on
                // top for the player reading it from across.
                text->transform().anchoredPosition.y = flip * static_cast<float>(2 - e) * 20 * boardScale;
            }
    }
}

// Hides all the icons, then shows those of the seated corners in an offline match. Two players use
// indexes 0 and 2, which are corners 1 and 3; larger matches fill the corners in order, up to
// four.
void GameController::ShowActiveNonOnlineBoxes() {
    for (GameObject* icon : playerIcons) SetActive(icon, false);
    if (!IsOfflineMode()) return;
    if (numOfPlayer == 2) {
        SetActive(playerIcons[0], true);
        SetActive(playerIcons[2], true);
        return;
    }
    for (int j = 0; j < numOfPlayer && j < 4; ++j) SetActive(playerIcons[j], true);
}
