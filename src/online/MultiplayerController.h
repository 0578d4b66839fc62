#pragma once
// The online table's controller in the board scene. Offline matches read its
// turn-clock stop, its smiley layer, its bot marks and its finish counts.

#include <array>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class MultiplayerController : public engine::Behaviour {
public:
    static inline thread_local MultiplayerController* _instance = nullptr;

    bool isWinner = false;
    bool isMeWon = false;
    int currPlayerNumber = 0;
    float totalTurnTime = 20;
    float timeLeft = 0;
    bool isResettime = false;
    engine::GameObject* _smileyObjectParent = nullptr;
    bool isActiveP1 = false, isActiveP2 = false, isActiveP3 = false, isActiveP4 = false;
    bool finishStatusP1 = false, finishStatusP2 = false, finishStatusP3 = false, finishStatusP4 = false;
    int rankStatusP1 = 0, rankStatusP2 = 0, rankStatusP3 = 0, rankStatusP4 = 0;
    std::array<bool, 4> isDummy{};
    int totalRealPlayersCount = 0, totalDummyPlayersCount = 0;
    bool allRealPlayersWon = false, allDummyPlayersWon = false;
    int realPlayersWonCount = 0, dummyPlayersWonCount = 0;
    // This device's actor number in its room; -1 outside a room.
    int ownActorNumber = -1;

    void Start() override;
    void OnDestroy() override;

    // Actor number of seat `_turnNumber`; -1 outside a room or the table.
    int GetPhotonIdByTurn(int _turnNumber) const;
    // Zero-based empty board position of a three-seat table, else -1.
    int skippableNum() const;
    void WinPlayerRecords(bool isDummyWon);
    // The per-actor racing flag of actor 1..4; other ids do nothing.
    void SetActorActive(int _photonID, bool active);
};
