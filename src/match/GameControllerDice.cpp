// The throw: the draw at the turn start, the roll shown and the history beside each corner.

#include "match/GameController.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "match/AnimationController.h"
#include "match/BoardHelpers.h"
#include "match/DiceController.h"
#include "match/EngineRandomSource.h"
#include "match/PlayerController.h"
#include "online/MultiplayerController.h"

using engine::GameObject;
using namespace match;

// Exclusions, the index draw, the typed value and the forced six are the
// rules' draw; token 0 shows the seat's forced-six counter.
void GameController::GetDiceNumber() {
    // Refills diceArray for the seat to move; the draw below does not read that list, it asks the
    // rules itself.
    checkForRandomDiceNumber(currentTurn);
    EngineRandomSource source;
    // With the cheat on, the old diceNum goes in as the requested value before the result
    // overwrites it; otherwise 0 goes in.
    diceNum = match_->Draw(currentTurn, source, isDiceCheatOn ? diceNum : 0);
    if (PlayerController* first = getPlayer(0, playerColor[currentTurn]))
        first->playerTotalMoves = match_->forcedSixCounter(currentTurn);
}

// A seat outside the match leaves the list empty rather than stale.
void GameController::checkForRandomDiceNumber(int curr_turn) {
    diceArray.clear();
    if (curr_turn < 0 || curr_turn >= match_->seats()) return;
    std::array<int, 6> allowed;
    // AllowedThrows writes its throws to the front of the array and returns their count, so just
    // that filled part is copied.
    diceArray.assign(allowed.begin(), allowed.begin() + match_->AllowedThrows(curr_turn, allowed));
}

// Sorts in place by ascending score and hands back the same vector. Scores 5, 3, 1 become 3, 5, 1,
// then 1, 5, 3, then 1, 3, 5. Entries must not be null.
std::vector<PlayerController*>& GameController::sortArray(std::vector<PlayerController*>& listOfPlayer) {
    for (size_t i = 0; i < listOfPlayer.size(); ++i)
        for (size_t j = i + 1; j < listOfPlayer.size(); ++j)
            if (listOfPlayer[j]->score < listOfPlayer[i]->score) std::swap(listOfPlayer[i], listOfPlayer[j]);
    return listOfPlayer;
}

// History and face are updated from currentTurn and diceNum before turn() carries the match on.
void GameController::onDiceClicked() {
    RearrangePlayerHistory(currentTurn, diceNum);
    const int corner = GetCurrentPlayerNumber();
    if (corner >= 1 && dices[corner - 1] != nullptr)
        if (auto* dc = dices[corner - 1]->GetComponent<DiceController>()) dc->setDiceFace();
    turn();
}

engine::GameObject* GameController::CurrentDie() const {
    const int corner = GetCurrentPlayerNumber();
    auto* dc = corner >= 1 && dices[corner - 1] != nullptr ? dices[corner - 1]->GetComponent<DiceController>() : nullptr;
    return dc != nullptr ? dc->animController : nullptr;
}

// Without a die the stage stays as it was, so Rolling is set just when there is something to roll.
void GameController::playDiceAnim(bool isLocal) {
    engine::GameObject* die = CurrentDie();
    if (die == nullptr) return;
    stage_ = rules::TurnStage::Rolling;
    die->SetActive(true);
    if (auto* roll = die->GetComponent<AnimationController>()) roll->playDiceAnimation(isLocal);
}

void GameController::ReleaseDie() {
    if (engine::GameObject* die = CurrentDie())
        if (auto* roll = die->GetComponent<AnimationController>()) roll->isClicked = false;
}

// The oldest throw drops out: {4, 2, 6} with a new 5 becomes {5, 4, 2}. Shifting from the back
// keeps a value from being overwritten before it is copied.
void GameController::RearrangePlayerHistory(int _currentTurn, int _diceNum) {
    if (_currentTurn < 0 || _currentTurn > 3) return;
    auto& h = playerHistoryArray[_currentTurn];
    h[2] = h[1];
    h[1] = h[0];
    h[0] = _diceNum;
}

void GameController::AssignHistoryText() {
    auto fill = [this](int display, int seat) {
        GameObject* box = playerHistory[display];
        if (box == nullptr) return;
        for (int e = 0; e < 3; ++e)
            SetText(box->Find("text" + std::to_string(e + 1)), std::to_string(playerHistoryArray[seat][e]));
    };
    // Two seats sit at opposite displays, so seat 1 is written to display 2.
    if (numOfPlayer == 2) {
        fill(0, 0);
        fill(2, 1);
        return;
    }
    const int skip = GameObj::isOnline && MultiplayerController::_instance != nullptr
                         ? MultiplayerController::_instance->skippableNum()
                         : -1;
    // Seats are counted apart from displays: with display 1 skipped, displays 0, 2 and 3 show
    // seats 0, 1 and 2.
    int seat = 0;
    for (int display = 0; display < 4; ++display)
        if (display != skip) fill(display, seat++);
}
