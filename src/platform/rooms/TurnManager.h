#pragma once
// Turns on top of the rooms client. The turn number is the room property
// "Turn", its start time "TStart"; moves are cached events (1 plain, 2 final)
// with {"turn", "move"}; a final move also sets "FToA<actor>" to the turn.
//
// A move goes to every device, the sender included, and each handles it when
// the server relays it, in room order: a move the server refuses is handled
// nowhere. This device's own turn operations travel one at a time: a move
// waits for the relay of a turn begun before it, and a second move while one
// is on its way is dropped. A remote call to every device (the master's bot
// moves) and a room-property update (its bot records) sent here take the same
// road, in their place among them. An operation the server refuses for its
// rate is sent again a little later; any other refusal drops it
// (OnMoveRefused, OnCallRefused).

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
    // Remote call `method` of view `viewId`, run on every device, this one
    // included, when the server relays it after this device's earlier turn
    // operations.
    void SendCall(int viewId, const std::string& method, const ValueArray& args);
    // Room properties set, here and in the room, after this device's earlier
    // turn operations; a refusal for the rate sends them again.
    void SendProperties(const ValueMap& props);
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
    // A turn begun, a property update, a move or a remote call, until the server relays it.
    struct Outgoing {
        enum class Kind { NewTurn, Properties, Move, Call } kind = Kind::NewTurn;
        ValueMap props;             // NewTurn: taken when first sent; Properties: given
        int code = 0;               // Move, Call: the event's
        Value content;              // Move: taken when first sent; Call: given
        std::string text;           // the move, or the call's method
        ValueArray args;            // Call
        std::uint32_t request = 0;  // 0: not on the wire yet
        bool resend = false;        // refused for the rate: again at resendAt
        std::int32_t resendAt = 0;
        bool isMove() const { return kind == Kind::Move; }
        bool isEvent() const { return kind == Kind::Move || kind == Kind::Call; }
    };

    void SendFront();
    static std::string Describe(const Outgoing& o);
    // `changed` is the server's relay of the oldest operation, a property update on the wire.
    bool RelaysFront(const ValueMap& changed) const;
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
