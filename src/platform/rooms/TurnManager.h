#pragma once
// Turns on top of the rooms client. The turn number is the room property
// "Turn", its start time "TStart"; moves are cached events (1 plain, 2 final)
// with {"turn", "move"}; a final move also sets "FToA<actor>" to the turn. The
// sender handles its own move at once, inside SendMove.

#include <cstdint>
#include <set>
#include <string>

#include "rooms/Client.h"
#include "rooms/TurnListener.h"

namespace rooms {

class TurnManager : public ClientListener {
public:
    static constexpr int kMoveEvent = 1;
    static constexpr int kFinalMoveEvent = 2;

    TurnManager(Client& client, TurnListener& listener, std::int32_t turnDurationMs = 20000);
    ~TurnManager() override;
    TurnManager(const TurnManager&) = delete;
    TurnManager& operator=(const TurnManager&) = delete;

    int Turn() const;
    void BeginTurn();
    bool IsFinishedByMe() const;
    void SendMove(const std::string& move, bool finished);
    void SetTurnDuration(std::int32_t ms) { turnDurationMs_ = ms; }
    std::int32_t TurnDuration() const { return turnDurationMs_; }

    void OnEvent(int code, const Value& content, int sender) override;
    void OnRoomPropertiesUpdate(const ValueMap& changed) override;
    void OnService() override;

private:
    void HandleMove(int code, const Value& content, int sender);
    int IntProperty(const std::string& key) const;

    Client& client_;
    TurnListener& listener_;
    std::int32_t turnDurationMs_;
    std::set<int> finished_;
    int timeEndReported_ = 0;
};

}  // namespace rooms
