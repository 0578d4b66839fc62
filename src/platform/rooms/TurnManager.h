#pragma once
// Turns on top of the rooms client. The turn number is the room property
// "Turn", its start time "TStart"; moves are cached events (1 plain, 2 final)
// with {"turn", "move"}; a final move also sets "FToA<actor>" to the turn.
//
// A move goes to every device, the sender included, and each handles it when
// the server relays it, in room order: a move the server refuses is handled
// nowhere. This device's own turn operations travel one at a time: a move
// waits for the relay of a turn begun before it, and a second move while one
// is on its way is dropped. An operation the server refuses for its rate is
// sent again a little later; any other refusal drops it (OnMoveRefused).

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "rooms/Client.h"
#include "rooms/TurnListener.h"

namespace rooms {

class TurnManager : public ClientListener {
public:
    static constexpr int kMoveEvent = 1;
    static constexpr int kFinalMoveEvent = 2;
    static constexpr std::int32_t kResendMs = 100;  // after a refusal for the rate

    TurnManager(Client& client, TurnListener& listener, std::int32_t turnDurationMs = 20000);
    ~TurnManager() override;
    TurnManager(const TurnManager&) = delete;
    TurnManager& operator=(const TurnManager&) = delete;

    int Turn() const;
    void BeginTurn();
    bool IsFinishedByMe() const;
    void SendMove(const std::string& move, bool finished);
    // A move of this device is on its way and has not come back yet.
    bool MoveOnItsWay() const;
    void SetTurnDuration(std::int32_t ms) { turnDurationMs_ = ms; }
    std::int32_t TurnDuration() const { return turnDurationMs_; }

    void OnEvent(int code, const Value& content, int sender) override;
    void OnRoomPropertiesUpdate(const ValueMap& changed) override;
    void OnRequestRefused(std::uint32_t requestId, MsgType op, ResultCode code) override;
    void OnJoinedRoom() override { outbox_.clear(); }
    void OnDisconnected(DisconnectCause) override { outbox_.clear(); }
    void OnService() override;

private:
    // A turn begun (props) or a move (code, text), until the server relays it.
    struct Outgoing {
        ValueMap props;
        int code = 0;
        std::string move;
        int turn = -1;              // taken when first sent
        std::uint32_t request = 0;  // 0: not on the wire yet
        bool resend = false;        // refused for the rate: again at resendAt
        std::int32_t resendAt = 0;
        bool isMove() const { return code != 0; }
        Value content() const { return ValueMap{{"turn", turn}, {"move", move}}; }
    };

    void SendFront();
    void HandleMove(int code, const Value& content, int sender);
    int IntProperty(const std::string& key) const;

    Client& client_;
    TurnListener& listener_;
    std::int32_t turnDurationMs_;
    std::set<int> finished_;
    int timeEndReported_ = 0;
    std::deque<Outgoing> outbox_;
};

}  // namespace rooms
