// Online seat set-up: this device's player at corner 1, the others in turn
// order, each corner coloured from this device's chosen colour; the entry fee;
// and the start watchdog.

#include <algorithm>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/BoardHelpers.h"
#include "match/GameController.h"
#include "match/rules/SeatCorners.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "online/OnlineTexts.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"

using namespace match;

// Seating starts from skippableNum, which gives -1 unless three play and the controller exists.
// SeatedCorners turns that into a list of corners, and a corner's position in the list is its seat
// number for CollectInArray and setOnlinePlayers alike. setOnlinePlayers runs the whole set-up and
// may run again for the same match. The remaining methods pass the turn on, or drop the connection
// and load GameSelection.
int GameController::skippableNum() const {
    if (GameObj::numOfPlayers != 3 || MultiplayerController::_instance == nullptr) return -1;
    return MultiplayerController::_instance->skippableNum();
}

std::vector<int> GameController::SeatedCorners() const {
    const int skip = skippableNum();
    // Online with three seats, the corners can't be told until the skipped one is known, so nobody
    // is seated yet.
    if (GameObj::isOnline && numOfPlayer == 3 && skip < 0) return {};
    return rules::SeatCorners(numOfPlayer, skip);
}

void GameController::CollectInArray() {
    _playerArray.clear();
    for (int corner : SeatedCorners()) _playerArray.push_back(tokenSet(corner));
}

void GameController::setOnlinePlayers() {
    // A CheckForStuck still pending could send a seated table back to GameSelection.
    CancelInvoke("CheckForStuck");
    // This must come before CollectInArray, since SeatedCorners reads the member while
    // skippableNum reads the GameObj count.
    numOfPlayer = GameObj::numOfPlayers;
    CollectInArray();
    if (Audio() != nullptr) Audio()->PlayIntroSound();
    const int n = numOfPlayer;
    isPlayerRemoved.assign(n, false);
    playColor.assign(n, "");
    MultiplayerController* mc = MultiplayerController::_instance;
    if (mc != nullptr) {
        mc->isMeWon = false;
        mc->isActiveP1 = mc->isActiveP2 = mc->isActiveP3 = mc->isActiveP4 = true;
        mc->connectedStatusP1 = mc->connectedStatusP2 = true;
        mc->connectedStatusP3 = n >= 3;
        mc->connectedStatusP4 = n >= 4;
    }
    totalPlayers = n;
    const int c = std::max(0, GameObj::GetColorIndex(GameObj::SelectedColor));
    for (int j = 1; j <= 4; ++j) DressCorner(j, rules::CornerColour(c, j));
    const std::vector<int> corners = SeatedCorners();
    // Here s is the seat and corners[s] its corner. With no corners known the loop does nothing
    // and playColor keeps its empty strings.
    for (int s = 0; s < static_cast<int>(corners.size()) && s < n; ++s) {
        const int colour = rules::CornerColour(c, corners[s]);
        DressTokens(corners[s], colour);
        playColor[s] = GameObj::COLORS[colour];
    }
    Invoke("initPlayers", 0.1f);
    // One fee a match, however often the table is seated.
    if (!entryFeeTaken_ && GameManager::_obj != nullptr) {
        entryFeeTaken_ = true;
        entryFee_ = GameManager::_obj->selectedLobbyAmount;
        GameManager::_obj->CoinTransaction(-entryFee_);
    }
    if (mc != nullptr && mc->coinInfo != nullptr)
        SetText(mc->coinInfo->Find("coins_player1/coins"),
                online::CoinText(std::atof(prefs::PlayerPrefs::GetString("UserCoins").c_str())));
}

void GameController::CheckForStuck() {
    // Without a GameManager the match counts as not started, and the table is left.
    if (GameManager::_obj != nullptr && GameManager::_obj->isGameStarted) return;
    GameManager::DisconnectPhoton();
    engine::World::Current().LoadScene("GameSelection");
    if (Utility::_obj != nullptr && GameManager::_obj != nullptr)
        Utility::_obj->ShowToastMessage(GameManager::_obj->serverConnectionFailedText);
}

void GameController::PassTurnOnTimeOut() {
    // The turn is used as a seat only after the match is known to exist and the range is checked.
    if (match_ && currentTurn >= 0 && currentTurn < match_->seats()) match_->PassTurn(currentTurn);
}

void GameController::DoDisconnectMeAfterTimeOut() {
    KillAllTweens();
    tween::KillAll();
    GameManager::DisconnectPhoton();
    engine::World::Current().LoadScene("GameSelection");
}
