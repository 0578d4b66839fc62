#include "online/MultiplayerController.h"

#include "match/state/GameObj.h"

void MultiplayerController::Start() {
    _instance = this;
    timeLeft = 20;
    isResettime = true;
}

void MultiplayerController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

namespace {
int Mod(int a, int n) { return ((a % n) + n) % n; }
}  // namespace

int MultiplayerController::GetPhotonIdByTurn(int _turnNumber) const {
    const int n = GameObj::numOfPlayers;
    const int me = ownActorNumber;
    if (n < 2 || n > 4 || me < 1 || me > n || _turnNumber < 0 || _turnNumber >= n) return -1;
    return Mod(me - 1 + _turnNumber, n) + 1;
}

int MultiplayerController::skippableNum() const {
    const int me = ownActorNumber;
    if (GameObj::numOfPlayers != 3 || me < 1 || me > 3) return -1;
    return 4 - me;
}

void MultiplayerController::WinPlayerRecords(bool isDummyWon) {
    if (isDummyWon)
        dummyPlayersWonCount += 1;
    else
        realPlayersWonCount += 1;
    allDummyPlayersWon = totalDummyPlayersCount == dummyPlayersWonCount;
    allRealPlayersWon = totalRealPlayersCount == realPlayersWonCount;
}

void MultiplayerController::SetActorActive(int _photonID, bool active) {
    switch (_photonID) {
        case 1: isActiveP1 = active; break;
        case 2: isActiveP2 = active; break;
        case 3: isActiveP3 = active; break;
        case 4: isActiveP4 = active; break;
        default: break;
    }
}
