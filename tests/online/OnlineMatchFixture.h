#pragma once
// An online match played on every device of a table at once: the devices
// find their table, play begins, and a test plays it by finger taps or
// reads what every device holds of it.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "match/DiceController.h"
#include "match/GameController.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Digest.h"
#include "online/OnlineTableFixture.h"
#include "online/TableState.h"
#include "ui/EventSystem.h"

namespace fixtures {

class OnlineMatch : public OnlineTable {
public:
    using OnlineTable::OnlineTable;

    // Every listed device opened at a random table of `seats` (the others
    // seats go to bots), until play has begun on each.
    bool Start(const std::vector<int>& devices, int seats, double limitSeconds = 60) {
        for (int d : devices) {
            Open(d, Seat{true, seats});
            h.RunFor(0.3);
        }
        devices_ = devices;
        return h.RunUntil([&] { return AllPlaying(); }, limitSeconds);
    }
    // Devices 0 and 1 at a random table of four: the master's search fills the other two seats with bots at once.
    bool StartTwoWithBots() {
        for (int d : {0, 1}) {
            Open(d, Seat{true, 4});
            h.RunFor(0.3);
        }
        if (!h.RunUntil([&] { return Seated({0, 1}, 2); }, 10)) return false;
        Read<bool>(0, [](MultiplayerController& mc, auto&) { return mc.waitingTime = 4, true; });
        devices_ = {0, 1};
        return h.RunUntil([&] { return AllPlaying(); }, 30);
    }
    const std::vector<int>& devices() const { return devices_; }
    // The devices of a match its test started by itself.
    void Adopt(std::vector<int> devices) { devices_ = std::move(devices); }

    static bool Playing() {
        const GameController* gc = GameController::_instance;
        return gc != nullptr && gc->hasMatch() && GameManager::_obj->isGameStarted &&
               gc->turnStage() != rules::TurnStage::Idle;
    }
    bool AllPlaying() {
        for (int d : devices_)
            if (!h.Get<bool>(d, &Playing)) return false;
        return true;
    }
    static int Actor() { return online::RoomsClient().LocalActor(); }
    int ActorOf(int d) { return h.Get<int>(d, &Actor); }

    // The tokens of actor `actor`'s seat on the current device.
    static PlayerController* TokenOf(int actor, int piece) {
        GameController* gc = GameController::_instance;
        const int seat = MultiplayerController::_instance->GetTurnIdByPhotonId(actor);
        if (seat < 0 || seat >= static_cast<int>(gc->_playerArray.size())) return nullptr;
        return gc->_playerArray[seat][piece]->GetComponent<PlayerController>();
    }
    using PlaceTable = std::map<int, std::array<int, 4>>;
    // Every token's place (kInBase or its score; 99 off the board) by actor, as the current device's board holds it.
    static PlaceTable Places() {
        PlaceTable out;
        for (int actor : MultiplayerController::_instance->seats().actors())
            for (int piece = 0; piece < 4; ++piece)
                if (const PlayerController* p = TokenOf(actor, piece))
                    out[actor][piece] = p->gameObject().activeSelf() ? (p->activated ? p->score : rules::kInBase) : 99;
        return out;
    }
    static std::uint64_t Digest() { return rules::Digest(GameController::_instance->match()); }

    // Puts actor a's tokens at `places[a]` on every device and in the room, as a fresh match would have them there.
    void Place(const std::map<int, std::array<int, 4>>& places) {
        for (int d : devices_)
            h.On(d, [&places] {
                GameController* gc = GameController::_instance;
                for (const auto& [actor, scores] : places)
                    for (int piece = 0; piece < 4; ++piece) {
                        PlayerController* p = TokenOf(actor, piece);
                        gc->playerToRemoveFromTile(p);
                        p->activated = scores[piece] != rules::kInBase;
                        p->score = std::max(scores[piece], 0);
                        p->isAtFinalPath = p->score > rules::kLastLoopScore;
                        p->atFinalHome = p->score == rules::kHomeScore;
                        p->boardPoint = rules::PathSquare(p->playerNumber, p->pieceNumber, scores[piece]);
                        gc->tileAt(p->boardPoint)->listOfPlayer.push_back(p);
                        p->transform().SetPosition(gc->tileAt(p->boardPoint)->transform().position());
                    }
                rules::Match& m = gc->match();
                std::vector<rules::Match::Pieces> rebuilt(m.seats());
                for (int seat = 0; seat < m.seats(); ++seat)
                    for (int piece = 0; piece < 4; ++piece) {
                        const PlayerController* p =
                            gc->_playerArray[seat][piece]->GetComponent<PlayerController>();
                        rebuilt[seat][piece] = p->activated ? p->score : rules::kInBase;
                    }
                m = *rules::Match::FromScores(m.mode(), m.seats(), m.ownActor(), rebuilt, {}, m.turn());
                // The room holds them too, as after a move.
                MultiplayerController::_instance->SetPositionsInRoom();
            });
    }

    // The current device's waiting die when its own seat may throw, else null.
    static engine::GameObject* OwnWaitingDie() {
        GameController* gc = GameController::_instance;
        if (gc == nullptr || !gc->hasMatch() || !GameObj::isLocal || gc->currentTurn != 0 ||
            gc->turnStage() != rules::TurnStage::AwaitingThrow)
            return nullptr;
        const int corner = gc->GetCurrentPlayerNumber();
        auto* dc = corner >= 1 ? gc->dices[corner - 1]->GetComponent<DiceController>() : nullptr;
        return dc != nullptr && dc->animController != nullptr && dc->animController->activeInHierarchy()
                   ? dc->animController
                   : nullptr;
    }
    // A finger on the current device's waiting die or on a token it may tap,
    // for the next two frames; false when there is nothing to tap.
    static bool TapSomething() {
        if (engine::GameObject* die = OwnWaitingDie()) return ui::EventSystem::TapAt(ui::EventSystem::ScreenPointOf(*die));
        GameController* gc = GameController::_instance;
        if (gc == nullptr || !gc->hasMatch() || gc->turnStage() != rules::TurnStage::AwaitingChoice) return false;
        for (const auto& set : gc->_playerArray)
            for (engine::GameObject* token : set)
                if (auto* p = token->GetComponent<PlayerController>(); p->enabled())
                    return ui::EventSystem::TapAt(ui::EventSystem::ScreenPointOf(*token->Find("Player")));
        return false;
    }
    // Devices that may not tap now are left alone: only the mover's taps count.
    void TapStep(const std::vector<int>& idle = {}) {
        for (int d : devices_)
            if (std::find(idle.begin(), idle.end(), d) == idle.end()) h.On(d, [] { TapSomething(); });
        h.Step();
        h.Step();
    }

    static bool Over() { return GameManager::_obj->isGameFinished; }
    bool AllOver() {
        for (int d : devices_)
            if (!h.Get<bool>(d, &Over)) return false;
        return true;
    }

private:
    std::vector<int> devices_;
};

}  // namespace fixtures
