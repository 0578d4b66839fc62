// In-match menus: the pause panel and the removal of a pass-and-play seat.

#include "match/GameController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/BoardHelpers.h"
#include "match/DiceController.h"
#include "match/PlayerController.h"
#include "match/state/GameManager.h"
#include "online/MultiplayerController.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Toggle.h"

using engine::GameObject;
using engine::Vector3;
using prefs::PlayerPrefs;
using namespace match;

namespace {
// Sets the tick without notifying, so that filling a panel from the stored settings does not count
// as the player changing them. A missing group or box is passed over.
void SetToggle(GameObject* group, const char* name, bool on) {
    if (GameObject* o = group != nullptr ? group->Find(name) : nullptr)
        if (auto* t = o->GetComponent<ui::Toggle>()) t->SetIsOnWithoutNotify(on);
}
}  // namespace

void GameController::ShowPauseScreen() {
    if (pauseScreen == nullptr) return;
    ShowBanner();
    GameObject* group = pauseScreen->Find("settingOption/OptionGroup");
    SetToggle(group, "FastMoveCheckBox", PlayerPrefs::GetInt("IsFastMove") != 0 || IsFirstTime());
    // This key is stored the other way round: 0 means vibration is on and ticks the box.
    SetToggle(group, "VibrationCheckBox", PlayerPrefs::GetInt("IsVibration") == 0);
    // One box stands for two keys, and it is cleared when both are 1. With IsSound 1 and IsMusic 0
    // it still shows as ticked.
    SetToggle(group, "SoundCheckBox", !(PlayerPrefs::GetInt("IsSound") == 1 && PlayerPrefs::GetInt("IsMusic") == 1));
    pauseScreen->SetActive(true);
    pauseScreen->transform().localScale = {1, 1, 1};
    engine::Time::SetTimeScale(0);
    GameObj::screenName = "PauseScreen";
}

// The panel is shrunk to nothing but stays active, which is why ShowPauseScreen sets the scale
// back to 1 as well as activating it.
void GameController::HidePauseScreen() {
    Ios_iPad_BannerHide();
    engine::Time::SetTimeScale(1);
    if (pauseScreen != nullptr) pauseScreen->transform().localScale = {0, 0, 0};
    GameObj::screenName = "LudoScreen";
}

void GameController::OnPauseScreenButtonClick(GameObject* btnObj) {
    // Time runs again before any button is looked at, because Restart and Menu do not pass through
    // HidePauseScreen and would otherwise leave the scale at 0.
    engine::Time::SetTimeScale(1);
    if (btnObj == nullptr) return;
    const std::string& name = btnObj->name();
    if (name == "Resume") {
        HidePauseScreen();
    } else if (name == "Restart") {
        RestartGame();
    } else if (name == "Menu") {
        // Running tweens carry callbacks that hold this controller, so they are ended before the
        // scene is replaced.
        KillAllTweens();
        engine::World::Current().LoadScene("IntroScreen");
    }
}

// Turns a button name into a slot number from 1 to 4, or 0 for no slot. "RemovePlayer3" has 13
// characters and ends in 3, giving 3; "RemovePlayer12" is too long and "RemovePlayer5" out of
// range, so both give 0.
int GameController::SlotOf(const GameObject* button) {
    constexpr std::size_t kPrefix = 12;  // "RemovePlayer"
    if (button == nullptr || button->name().size() != kPrefix + 1) return 0;
    const char digit = button->name()[kPrefix];
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

// The disabled button is also the record that a slot is spent: ShowRemoveButtonScreen reads it
// back to keep the slot dimmed.
void GameController::DimSlot(GameObject* slot) {
    if (slot == nullptr) return;
    if (auto* button = slot->GetComponent<ui::Button>()) button->interactable = false;
    if (auto* group = slot->GetComponent<ui::CanvasGroup>()) group->alpha = 0.5f;
}

void GameController::ShowRemoveButtonScreen() {
    if (removePlayerScreen == nullptr) return;
    ShowBanner();
    GameObj::screenName = "RemovePlayerScreen";
    removePlayerScreen->SetActive(true);
    tween::Scale(removePlayerScreen->transform(), Vector3{1, 1, 1}, 0.25f).SetEase(tween::Ease::OutBack);
    for (int n = 1; n <= 4; ++n) {
        GameObject* slot = removePlayerScreen->Find("RemovePlayer" + std::to_string(n));
        if (slot == nullptr) continue;
        GameObject* image = slot->Find("Player");
        if (image != nullptr && !GameObj::isOnline && IsMode("LocalMode")) image->transform().sizeDelta = {35, 35};
        // Slots beyond the player list keep the picture and text they already have, and a colour
        // without an index leaves the sprite alone.
        if (n - 1 < static_cast<int>(GameObj::playerData.size())) {
            const GameObj::player& entry = GameObj::playerData[n - 1];
            const int colour = GameObj::GetColorIndex(entry.Color);
            if (ui::Image* picture = ImageOf(image); picture != nullptr && colour >= 0)
                picture->sprite = playersImage[colour];
            SetText(slot->Find("Text"), entry.Name);
        }
        auto* button = slot->GetComponent<ui::Button>();
        // In a two-seat match slots 3 and 4 are dimmed here, along with any slot whose button was
        // disabled by an earlier removal.
        if (n - 1 >= numOfPlayer || (button != nullptr && !button->interactable)) DimSlot(slot);
    }
}

// The screen stays active at scale zero after closing, so code that asks whether it is open has to
// look at the scale too, as OnYesNoButtonClicked does. The screen name changes when the closing
// tween ends, not when it starts.
void GameController::HideRemovePlayerScreen() {
    if (removePlayerScreen == nullptr) return;
    Ios_iPad_BannerHide();
    tween::Scale(removePlayerScreen->transform(), Vector3{0, 0, 0}, 0.25f).SetEase(tween::Ease::InBack).OnComplete([] {
        // Back on the board offline too, so that the keys reach the pause panel again.
        const MultiplayerController* mc = MultiplayerController::_instance;
        GameObj::screenName = GameObj::isOnline && mc != nullptr && mc->isWinner ? "GameoverScreen" : "LudoScreen";
    });
}

void GameController::ShowRemovePopup(GameObject* removePObj) {
    if (removePlayerPopup == nullptr) return;
    // The button is remembered because the Yes answer arrives later with just its own name;
    // OnYesNoButtonClicked gets the slot from this field. A null argument keeps the button chosen
    // before.
    if (removePObj != nullptr) removePlayerObj = removePObj;
    removePlayerPopup->SetActive(true);
    GameObject* detail = removePlayerPopup->Find("RemovePlayerDetail");
    // Both optional blocks are hidden first, since the popup is shared: online shows the settings,
    // offline the details of the seat to remove.
    SetActive(detail, false);
    GameObject* options = removePlayerPopup->Find("settingOption");
    SetActive(options, false);
    GameObject* message = removePlayerPopup->Find("PopupPanel/Text");
    if (GameObj::isOnline) {
        SetActive(options, true);
        GameObject* group = options != nullptr ? options->Find("OptionGroup") : nullptr;
        // As with vibration, a stored 0 ticks these boxes.
        SetToggle(group, "GameChatCheckBox", PlayerPrefs::GetInt("IsGameChat") == 0);
        SetToggle(group, "SmileysCheckBox", PlayerPrefs::GetInt("IsSmileys") == 0);
        SetToggle(group, "VibrationCheckBox", PlayerPrefs::GetInt("IsVibration") == 0);
        SetText(removePlayerPopup->Find("Frame/title"), "Quit Game?");
        SetText(message, "You will lose Entry Coins if you Quit\nAnd your opponent will Win");
        if (message != nullptr) message->transform().anchoredPosition.y = 0;
    } else {
        SetText(removePlayerPopup->Find("Frame/title"), "Remove Player");
        SetText(message, "Do you want to remove player?");
        if (message != nullptr) message->transform().anchoredPosition.y = 30;
        const int n = SlotOf(removePlayerObj);
        // SlotOf gives 0 for a button it cannot read, and then the detail block stays hidden while
        // the question is still asked.
        if (detail != nullptr && n >= 1 && n <= static_cast<int>(GameObj::playerData.size())) {
            SetActive(detail, true);
            GameObject* image = detail->Find("playerImage");
            if (image != nullptr && IsMode("LocalMode")) image->transform().sizeDelta = {28, 28};
            const GameObj::player& entry = GameObj::playerData[n - 1];
            const int colour = GameObj::GetColorIndex(entry.Color);
            if (ui::Image* picture = ImageOf(image); picture != nullptr && colour >= 0)
                picture->sprite = playersImage[colour];
            SetText(detail->Find("playerName"), entry.Name);
            // The method is requested by its name as a string, so a rename of AdjustPlayerImage
            // has to be made here too.
            Invoke("AdjustPlayerImage", 0.1f);
        }
    }
    tween::Scale(removePlayerPopup->transform(), Vector3{1, 1, 1}, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([] {
        ShowBanner();
        GameObj::screenName = "RemovePopupScreen";
    });
}

// Places the picture and ring around a name of varying length, from the widths held when the
// delayed call runs. It looks everything up again because the popup may have changed since the
// call was requested.
void GameController::AdjustPlayerImage() {
    GameObject* detail = removePlayerPopup != nullptr ? removePlayerPopup->Find("RemovePlayerDetail") : nullptr;
    if (detail == nullptr) return;
    GameObject* name = detail->Find("playerName");
    GameObject* image = detail->Find("playerImage");
    GameObject* ring = detail->Find("ring");
    if (name == nullptr || image == nullptr) return;
    const auto* text = name->GetComponent<ui::Text>();
    const float nameWidth = text != nullptr ? text->preferredWidth() : name->transform().sizeDelta.x;
    const float imageWidth = image->transform().sizeDelta.x;
    // For a name 100 wide and an image 28 wide the ring becomes 128 * 4.5 = 576 wide.
    if (ring != nullptr) ring->transform().sizeDelta.x = (nameWidth + imageWidth) * 4.5f;
    // With the same widths the image goes to x = -50 - 14 = -64, half of each width to the left,
    // so it sits beside a centred name without overlapping it.
    image->transform().anchoredPosition.x = -0.5f * nameWidth - 0.5f * imageWidth;
}

// Online, Yes leaves the match altogether and returns at once. Offline, Yes removes the remembered
// seat, and both answers then close the popup and run the checks at the end.
void GameController::OnYesNoButtonClicked(const std::string& btnName) {
    Ios_iPad_BannerHide();
    if (btnName == "YesButton" && GameObj::isOnline) {
        GameManager::DisconnectPhoton();
        tween::KillAll();
        engine::World::Current().LoadScene("GameSelection");
        return;
    }
    if (btnName == "YesButton") {
        const int n = SlotOf(removePlayerObj);
        // A second Yes while the popup closes names a seat already gone.
        if (n >= 1 && n <= match_->seats() && !match_->removed(n - 1)) {
            // The slot is dimmed before the seat goes, so it can no longer be pressed while the
            // popup closes.
            DimSlot(removePlayerObj);
            RemovePlayer(n, false);
        }
    }
    // The next screen name is chosen when the tween ends, from the state at that moment, because
    // the removal may have ended the match in between.
    if (removePlayerPopup != nullptr)
        tween::Scale(removePlayerPopup->transform(), Vector3{0, 0, 0}, 0.25f)
            .SetEase(tween::Ease::InBack)
            .OnComplete([this] {
                // A match ended meanwhile keeps the results' screen name; the
                // remove-player screen still open takes the keys again.
                if (gameOverScreen != nullptr && gameOverScreen->activeSelf()) return;
                const MultiplayerController* mc = MultiplayerController::_instance;
                if (GameObj::isOnline && mc != nullptr && mc->isWinner)
                    GameObj::screenName = "GameoverScreen";
                else if (removePlayerScreen != nullptr && removePlayerScreen->activeSelf() &&
                         removePlayerScreen->transform().localScale.x > 0)
                    GameObj::screenName = "RemovePlayerScreen";
                else
                    GameObj::screenName = "LudoScreen";
            });
    // RemovePlayer has refreshed totalPlayers from the rules by now. With two seats left, one more
    // removal would leave nobody to play against, so the button and its screen go away.
    if (totalPlayers <= 2) {
        SetActive(removePlayerBtn, false);
        SetActive(removePlayerScreen, false);
    }
    // Ended by removals: the finishers keep their places and the seats still
    // playing follow; no finishing time is read for them.
    if (IsMode("LocalMode") && match_->over() && (gameOverScreen == nullptr || !gameOverScreen->activeSelf())) {
        CompleteFinishOrder();
        ShowGameOverScreen("");
    }
}

// Online `pNum` is the board position (popup number) of the seat; offline its slot.
void GameController::RemovePlayer(int pNum, bool isOnlineOfflineRemove) {
    // The removal goes through the rules first, then the board is cleared, and last the turn is
    // put right. That last part depends on whether the match is over, a move is being played, or
    // the match is between moves.
    if (pNum < 1 || pNum > 4) return;
    MultiplayerController* mc = GameObj::isOnline ? MultiplayerController::_instance : nullptr;
    // A false answer means this removal is already under way, so a repeated message stops here and
    // changes nothing.
    if (mc != nullptr && !MarkOnlineRemoval(*mc, pNum, isOnlineOfflineRemove)) return;
    // Offline the slot is the seat's corner; online the position is.
    const int seat = mc != nullptr ? match_->seatAt(pNum) : pNum - 1;
    if (IsMode("LocalMode") && seat < static_cast<int>(isPlayerRemoved.size())) isPlayerRemoved[seat] = true;
    // The rules are told once per seat; a seat already removed still has its board parts hidden
    // below.
    if (seat >= 0 && seat < match_->seats() && !match_->removed(seat)) match_->RemoveSeat(seat);
    totalPlayers = match_->totalPlayers();
    // Noted for the code below: clearing the board kills the tween of the token in motion, so its
    // completion cannot be relied on to end the move, and the turn has to be passed on by hand.
    const bool interrupted = animating_ != nullptr && animating_->playerNumber == pNum;
    ShowPlayerExitOnBoard(pNum);
    PlayerToRemoveFromBoard(tokenSet(pNum));
    if (mc != nullptr) {
        // A device whose own player timed out shows the removal but takes no further part in the
        // turn order.
        if (mc->isMeTimedOut) return;
        if (match_->over()) {
            // The last seat standing: this device's player wins unless it finished already.
            KillAllTweens();
            // Online, seat 0 is this device's player.
            if (!match_->removed(0) && !match_->finished(0)) {
                mc->SinglePlayerRemaining();
                winnerTurnList.push_back(0);
            }
            CompleteFinishOrder();
            ShowGameOverScreen("disconnected");
            return;
        }
        // A bot seat to move waited on the removed seat's master: its turn starts again.
        if (!isMoving_ && stage_ == rules::TurnStage::AwaitingThrow && currentTurn >= 0 && currentTurn < 4 &&
            mc->isDummy[currentTurn] && seat != currentTurn) {
            // The pending start is cancelled first, otherwise setDice would run twice for the same
            // turn.
            CancelInvoke("setDice");
            setDice();
            return;
        }
    }
    if (isMoving_) {
        // The move phase waited for the removed seat: its move or tap, or
        // the walk back of its captured token. The phase ends here as that
        // move would have ended it; another seat's move runs to its end.
        if (interrupted || (seat == currentTurn && animating_ == nullptr)) {
            // What the cut move did to other seats (a capture) shows at once.
            if (seat == move_.seat) {
                // The cut move never reaches CheckForPlayerWin, which would have recorded the
                // finisher, so that is done here.
                if (move_.seatFinished) winnerTurnList.push_back(seat);
                PlaceTokensFromRules();
            }
            // Tokens still offered for a tap are withdrawn before the turn passes on.
            deactiveAllPlayers();
            changePlayer();
        }
        // When another seat's token is still moving, its own completion carries the match on.
        return;
    }
    // Between moves, the turn changes hands just when the removed seat was the one to move.
    if (seat == currentTurn && !checkForCurrentPlayerAllWin()) {
        // The turn start pending for the removed seat gives way to the next seat's.
        CancelInvoke("setDice");
        // Wraps at the seat count: with four seats, seat 3 is followed by seat 0.
        currentTurn = (currentTurn + 1) % numOfPlayer;
        setDice();
    }
}

void GameController::OnRemovePanelCompleted(const std::string& btnName) {
    if (btnName == "YesButton" && GameObj::isOnline) engine::World::Current().LoadScene("GameSelection");
}

// Clears everything shown at one corner, numbered 1 to 4; the arrays start at 0, hence the minus
// one. Each part may be missing on its own.
void GameController::ShowPlayerExitOnBoard(int imageNum) {
    if (imageNum < 1 || imageNum > 4) return;
    const std::string n = std::to_string(imageNum);
    if (playerExitObject != nullptr) SetActive(playerExitObject->Find("Exit" + n), true);
    SetActive(bgHubs[imageNum - 1], false);
    if (GameObject* face = dices[imageNum - 1]) {
        face->SetActive(false);
        // The rolling die is an object of its own, so hiding the face does not replace hiding it.
        if (auto* dc = face->GetComponent<DiceController>()) SetActive(dc->animController, false);
    }
    SetActive(playerHistory[imageNum - 1], false);
    SetActive(playerIcons[imageNum - 1], false);
    SetActive(playerTimer[imageNum - 1], false);
    if (WinnerTrophy != nullptr) SetActive(WinnerTrophy->Find("Winner" + n), false);
    SetNameLabel(imageNum, "");
}

void GameController::PlayerToRemoveFromBoard(const TokenSet& player) {
    for (GameObject* token : player) {
        if (token == nullptr) continue;
        // The tween goes first, so that nothing keeps moving a token that is about to leave its
        // square.
        tween::Kill(*token);
        // The square's list must lose the token too, or a hidden token would still count as
        // standing there.
        if (auto* p = token->GetComponent<PlayerController>()) playerToRemoveFromTile(p);
        token->SetActive(false);
    }
}

// Flags are kept per actor, so the board position is translated first. The removing flag is used
// just when the caller asks for it, and a second such request returns false before anything else
// changes. An actor without a flag is not marked, but the removal still goes ahead.
bool GameController::MarkOnlineRemoval(MultiplayerController& mc, int position, bool isOnlineOfflineRemove) {
    const int actor = mc.GetPhotonIdByPoupupNum(std::to_string(position));
    if (bool* removing = mc.PerActor(mc.doRemoveP1, mc.doRemoveP2, mc.doRemoveP3, mc.doRemoveP4, actor);
        removing != nullptr && isOnlineOfflineRemove) {
        if (*removing) return false;
        *removing = true;
    }
    if (bool* removed = mc.PerActor(mc.isRemovedP1, mc.isRemovedP2, mc.isRemovedP3, mc.isRemovedP4, actor))
        *removed = true;
    mc.HideTimeOutLoading();
    return true;
}
