// The turn clock of the seat to move, its time-out, the missed turns with
// their hearts, and the removal of a seat that missed too many.

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "match/BoardHelpers.h"
#include "match/GameController.h"
#include "match/rules/TurnMove.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "rooms/TurnManager.h"
#include "tween/Tweens.h"
#include "ui/Image.h"

using engine::GameObject;

namespace {

// A child's name and number (appended: the compiler misreads a short literal + temporary).
std::string Numbered(const char* name, int number) {
    std::string text = name;
    text += std::to_string(number);
    return text;
}

// Gives null when the frame or its ring is missing, so callers test the result instead of each
// step of the path.
ui::Image* Ring(GameObject* pictures, int position) {
    GameObject* frame = match::Child(pictures, Numbered("BG", position));
    return match::ImageOf(frame != nullptr ? frame->Find("Progress") : nullptr);
}

// Heart(counters, 2, 3) looks for "chance3" under "P2", and gives null if either is missing.
GameObject* Heart(GameObject* counters, int position, int chance) {
    GameObject* hearts = match::Child(counters, Numbered("P", position));
    return hearts != nullptr ? hearts->Find(Numbered("chance", chance)) : nullptr;
}

}  // namespace

void MultiplayerController::ResetTime() {
    const GameManager* gm = GameManager::_obj;
    for (int p = 1; p <= 4; ++p)
        if (ui::Image* ring = Ring(profilePicture, p)) {
            // A colour tween still running would go on painting over the colour set below, so it
            // is stopped first.
            tween::Kill(*ring);
            ring->fillAmount = 0;
            if (gm != nullptr) ring->color = gm->_phaseColor[0];
        }
    shownPhase_ = 0;
    // Clearing the latch lets TurnClock count again. The time is refilled along with it, because a
    // cleared latch with no time left would call TimeoutPlayer on the next tick.
    isResettime = false;
    timeLeft = totalTurnTime;
}

// A limit belongs to the later phase. With 20, 12 and 7, 12.5 seconds left give phase 0, exactly
// 12 give 1, and 7 or less give 2. The smallest limit is tested first, as 5 seconds would also
// pass the test for 12.
int MultiplayerController::ClockPhase(float secondsLeft) {
    const GameManager* gm = GameManager::_obj;
    const auto& at = gm != nullptr ? gm->_colorPhaseTime : std::array<float, 3>{20, 12, 7};
    return secondsLeft <= at[2] ? 2 : secondsLeft <= at[1] ? 1 : 0;
}

void MultiplayerController::TurnClock(float deltaTime) {
    const GameManager* gm = GameManager::_obj;
    if (GameObj::isOnline && turnManager && turnManager->Turn() >= 1 && timeLeft > 0 && !isResettime && gm != nullptr &&
        gm->isGameStarted && !isNetworkGone && !isReconnected) {
        timeLeft -= deltaTime;
        const int phase = ClockPhase(timeLeft);
        // The time runs down in whatever scene is active; only the drawing needs the board.
        if (engine::World::Current().activeSceneName() == "LudoBoard")
            if (ui::Image* ring = Ring(profilePicture, currPlayerNumber)) {
                ring->gameObject().SetActive(true);
                // The last step usually takes timeLeft below zero, hence the clamp. With 5 seconds
                // left of 20 the ring is a quarter full.
                ring->fillAmount = std::max(timeLeft, 0.f) / totalTurnTime;
                // The ring turns to the phase's colour over a second.
                if (phase != shownPhase_) tween::Color(*ring, gm->_phaseColor[phase], 1.f);
            }
        // Kept up to date even when no ring was drawn. While it equals the phase, no new colour
        // tween starts, so a change starts one tween and not one per tick.
        shownPhase_ = phase;
    }
    // A board awaiting its rebuild does not know whose turn runs out.
    if (timeLeft <= 0 && !isResettime && !isReconnected) TimeoutPlayer();
}

void MultiplayerController::TimeoutPlayer() {
    GameController* gc = GameController::_instance;
    if (gc == nullptr) return;
    // Latches the time-out: TurnClock neither counts nor calls here again until this is cleared,
    // normally by ResetTime for a fresh clock.
    isResettime = true;
    const int actor = GetPhotonIdByTurn(gc->currentTurn);
    if (MoverIsHere()) {
        const rules::TurnStage stage = gc->turnStage();
        if ((stage != rules::TurnStage::AwaitingThrow && stage != rules::TurnStage::AwaitingChoice) ||
            (turnManager && turnManager->MoveOnItsWay())) {
            isResettime = false;  // a tap's move is on its way or animates: the time-out waits for the next tap
            return;
        }
        if (Utility::_obj != nullptr && GameManager::_obj != nullptr)
            Utility::_obj->ShowToastMessage(GameManager::_obj->ranOutOfTimeText);
        // The time-out travels as a move, like a throw or a choice, and the missed turn is not
        // counted in this method.
        if (turnManager) turnManager->SendMove(rules::TurnMove{rules::TurnMove::Kind::TimeOut, 0}.Text(), true);
        return;
    }
    const int* missed = MissedCount(actor);
    const bool* removed = PerActor(isRemovedP1, isRemovedP2, isRemovedP3, isRemovedP4, actor);
    // A device that does not own the turn only shows the loader, and only if this miss would be
    // the seat's last: with a maximum of 3, when 2 are already counted.
    if (missed != nullptr && *missed == maxMissedCounter - 1 && !*removed) ShowTimeOutLoading();
}

// Seat 0 is the one this device plays. The seat must still be in the match and not be a bot's, or
// no time-out move is sent from here.
bool MultiplayerController::MoverIsHere() const {
    const GameController* gc = GameController::_instance;
    return GameObj::isLocal && gc != nullptr && gc->currentTurn == 0 && gc->hasMatch() &&
           gc->match().SeatPlays(0) && !isDummy[0];
}

void MultiplayerController::ShowTimeOutLoading() {
    match::SetActive(TimeOutLoader, true);
    SpinLoader(TimeOutLoader);
    GameObj::screenName = "";
}

void MultiplayerController::HideTimeOutLoading() {
    StopLoader(TimeOutLoader);
    match::SetActive(TimeOutLoader, false);
    // Gives back the screen name ShowTimeOutLoading emptied, but only on the board; in another
    // scene the name is left alone.
    if (engine::World::Current().activeSceneName() == "LudoBoard") GameObj::screenName = "LudoScreen";
}

// Counts the miss, redraws the hearts and removes the seat at the limit: with a maximum of 3, the
// third miss does it. The counts are written to the room last, so they include this one.
void MultiplayerController::CheckForKick(int pID) {
    if (int* missed = MissedCount(pID)) {
        *missed += 1;
        ReflectHeartImages(pID);
        if (*missed >= maxMissedCounter) {
            isKicked = true;
            KickPlayer(pID);
        }
    }
    SetMissedTurnStatusInRoom();
}

void MultiplayerController::ReflectHeartImages(int pID) {
    const int* missed = MissedCount(pID);
    if (missed == nullptr) return;
    const int p = GetPopupIndexByPhotonId(pID);
    // Every heart gets the first picture before the missed ones get the second. With 2 misses of
    // 3, hearts 1 and 2 change and heart 3 stays whole.
    for (int c = 1; c <= maxMissedCounter; ++c) SetHeart(p, c, heartImage[0]);
    // Only the newest lost heart pulses. Six yoyo loops are three times out and back, so it ends
    // at its starting size.
    if (GameObject* lost = Heart(missedCounter, p, *missed))
        tween::Scale(lost->transform(), 1.25f, 0.25f).SetLoops(6, tween::LoopType::Yoyo).SetEase(tween::Ease::Linear);
    for (int c = 1; c <= *missed && c <= maxMissedCounter; ++c) SetHeart(p, c, heartImage[1]);
}

void MultiplayerController::SetHeart(int position, int chance, const media::SpritePtr& sprite) {
    if (!sprite) return;
    if (ui::Image* image = match::ImageOf(Heart(missedCounter, position, chance))) image->sprite = sprite;
}

// Restores the pictures only; the missed counts themselves are not touched.
void MultiplayerController::ResetAllMissedCounter() {
    for (int p = 1; p <= 4; ++p)
        for (int c = 1; c <= maxMissedCounter; ++c) SetHeart(p, c, heartImage[0]);
}

void MultiplayerController::KickPlayer(int pID) {
    const bool me = pID == Me();
    // Set before anything is written or left, because RemoveDepartedPlayer does nothing once this
    // device has timed out.
    if (me) isMeTimedOut = true;
    if (bool* connected = PerActor(connectedStatusP1, connectedStatusP2, connectedStatusP3, connectedStatusP4, pID)) {
        *connected = false;
        *PerActor(doRemoveP1, doRemoveP2, doRemoveP3, doRemoveP4, pID) = true;
        SetActorActive(pID, false);
    }
    // Publishes the flags changed just above, so it has to follow them.
    SetConnectStatusInRoom();
    RemovePlayerFromRoomByID(pID);
    GameController* gc = GameController::_instance;
    if (gc == nullptr) return;
    // Another player's seat is taken off the board and the match goes on here. The steps below are
    // for this device's own removal, which ends with leaving the room.
    if (!me) {
        gc->RemovePlayer(GetPopupIndexByPhotonId(pID), false);
        return;
    }
    if (GameManager::_obj != nullptr) GameManager::_obj->ranOutOfChances = true;
    ShowTimeOutLoading();
    if (Utility::_obj != nullptr && GameManager::_obj != nullptr)
        Utility::_obj->ShowToastMessage(GameManager::_obj->ranOutOfAllChanceText);
    // Leaving, rather than cutting the room's time-to-live, keeps the others' rejoins possible.
    online::RoomsClient().LeaveRoom();
    gc->DoDisconnectMeAfterTimeOut();
}
