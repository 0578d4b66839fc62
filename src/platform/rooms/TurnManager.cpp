/*
 * Keeps a queue of this device's turn operations and puts them on the wire one at a time. Sending
 * the front records its request id, and the operation stays there until a matching event or
 * property update comes back, or a refusal with that id drops it or marks it for resending. After
 * a relay or a final refusal the next one is sent. OnService drives timed resends and the turn's
 * time limit, while moves of every actor, this one included, reach the listener through
 * HandleMove.
 */
#include "rooms/TurnManager.h"

#include "engine/Log.h"

namespace rooms {

TurnManager::TurnManager(Client& client, TurnListener& listener, std::int32_t turnDurationMs)
    : client_(client), listener_(listener), turnDurationMs_(turnDurationMs) {
    client_.AddCallbackTarget(this);
}

TurnManager::~TurnManager() { client_.RemoveCallbackTarget(this); }

int TurnManager::IntProperty(const std::string& key) const {
    auto it = client_.RoomProperties().find(key);
    // A missing property reads as 0, so Turn() is 0 until a turn has begun.
    return it == client_.RoomProperties().end() ? 0 : static_cast<int>(it->second.asInt());
}

int TurnManager::Turn() const { return IntProperty("Turn"); }

void TurnManager::BeginTurn() {
    // The default Outgoing is a NewTurn; its empty props tell SendFront to fill in the turn number
    // and start time.
    outbox_.push_back({});
    SendFront();
}

bool TurnManager::IsFinishedByMe() const {
    std::string key = "FToA" + std::to_string(client_.LocalActor());
    // The presence test matters in turn 0, where a missing "FToA" property would read as 0 and
    // look like a finished turn.
    return client_.RoomProperties().count(key) != 0 && IntProperty(key) == Turn();
}

bool TurnManager::MoveOnItsWay() const {
    for (const Outgoing& o : outbox_)
        if (o.isMove()) return true;
    return false;
}

void TurnManager::SendMove(const std::string& move, bool finished) {
    if (IsFinishedByMe()) {
        engine::LogInfo("Can't SendMove. Turn is finished by this player.");
        return;
    }
    if (MoveOnItsWay()) {
        engine::LogInfo("turn manager: a move of this player is on its way; \"", move, "\" not sent");
        return;
    }
    Outgoing o;
    o.kind = Outgoing::Kind::Move;
    o.code = finished ? kFinalMoveEvent : kMoveEvent;
    o.text = move;
    outbox_.push_back(std::move(o));
    SendFront();
}

void TurnManager::SendProperties(const ValueMap& props) {
    if (props.empty()) return;
    Outgoing o;
    o.kind = Outgoing::Kind::Properties;
    o.props = props;
    outbox_.push_back(std::move(o));
    SendFront();
}

void TurnManager::SendCall(int viewId, const std::string& method, const ValueArray& args) {
    Outgoing o;
    o.kind = Outgoing::Kind::Call;
    o.code = Client::kRpcEvent;
    o.content = Client::CallContent(viewId, method, args);
    o.text = method;
    o.args = args;
    outbox_.push_back(std::move(o));
    SendFront();
}

// Sends the oldest operation unless it is on the wire already; what it names
// (the turn number, the turn's start) is taken when it is first sent, after
// everything before it has been relayed.
void TurnManager::SendFront() {
    // Goes round again only when the client did not take an operation: that one is dropped and the
    // next is tried.
    while (!outbox_.empty()) {
        Outgoing& o = outbox_.front();
        if (o.request != 0 && !o.resend) return;
        bool sent;
        if (!o.isEvent()) {
            // Filled on the first send and then kept. In turn 4 this sets "Turn" to 5, and a
            // resend says 5 again because props is no longer empty.
            if (o.kind == Outgoing::Kind::NewTurn && o.props.empty())
                o.props = {{"Turn", Turn() + 1}, {"TStart", client_.ServerTimestamp()}};
            sent = client_.SetRoomProperties(o.props);
        } else {
            // Kept for resends too, since OnEvent recognises the relay by comparing it with this
            // content.
            if (o.content.isNull()) o.content = ValueMap{{"turn", Turn()}, {"move", o.text}};
            // Once: sent again, it would take the place the refused event waits for.
            if (o.code == kFinalMoveEvent && o.request == 0)
                client_.SetRoomProperties(
                    {{"FToA" + std::to_string(client_.LocalActor()), o.content.asMap().at("turn")}});
            RaiseOptions options;
            options.receivers = Receivers::All;
            // Remote calls are never kept for later joiners.
            options.cache = o.isMove() ? CachePolicy::AddToRoomCache : CachePolicy::DoNotCache;
            sent = client_.RaiseEvent(o.code, o.content, options);
        }
        o.resend = false;
        if (sent) {
            // Must directly follow the send, as it asks for the client's latest request. For a
            // final move that is the event, not the property update made just before it.
            o.request = client_.LastRequestId();
            return;
        }
        engine::LogInfo("turn manager: not in the room; ", Describe(o), " not sent");
        outbox_.pop_front();
    }
}

std::string TurnManager::Describe(const Outgoing& o) {
    switch (o.kind) {
        case Outgoing::Kind::NewTurn: return "a new turn";
        case Outgoing::Kind::Properties:
            return "room properties " + (o.props.empty() ? std::string() : o.props.begin()->first.substr(0, 32));
        case Outgoing::Kind::Move: return "move \"" + o.text.substr(0, 32) + "\"";
        case Outgoing::Kind::Call: return "call " + o.text.substr(0, 32);
    }
    return {};
}

void TurnManager::OnRequestRefused(std::uint32_t requestId, MsgType, ResultCode code) {
    // Only the front is ever on the wire, so a refusal with another id leaves the queue alone.
    if (outbox_.empty() || outbox_.front().request != requestId) return;
    Outgoing& o = outbox_.front();
    if (code == ResultCode::RateLimited) {
        // The operation keeps its place, so those behind it wait as well. Refused at server time
        // 5000, it is due again in OnService from 5100 on.
        o.resend = true;
        o.resendAt = client_.ServerTimestamp() + kResendMs;
        return;
    }
    engine::LogWarning("turn manager: the server refused ", Describe(o), ": ", Name(code));
    // Taken off the queue before the listener hears of it, so a listener that answers with another
    // move does not find this one still on its way.
    const Outgoing refused = std::move(o);
    outbox_.pop_front();
    if (refused.kind == Outgoing::Kind::Move) listener_.OnMoveRefused(refused.text, refused.code == kFinalMoveEvent);
    if (refused.kind == Outgoing::Kind::Call) listener_.OnCallRefused(refused.text, refused.args);
    SendFront();
}

void TurnManager::OnEvent(int code, const Value& content, int sender) {
    if (code != kMoveEvent && code != kFinalMoveEvent && code != Client::kRpcEvent) return;
    // An event carries no request id here, so sender, code and equal content identify the relay.
    // The request test keeps an operation that was never sent from being taken for a relayed one.
    const bool ours = sender == client_.LocalActor() && !outbox_.empty() && outbox_.front().request != 0 &&
                      outbox_.front().code == code && outbox_.front().content == content;
    if (ours) outbox_.pop_front();  // in its place in the room's order, as every device has it
    if (code != Client::kRpcEvent) HandleMove(code, content, sender);  // a call has run already
    if (ours) SendFront();
}

void TurnManager::HandleMove(int code, const Value& content, int sender) {
    const ValueMap& c = content.asMap();
    auto turnIt = c.find("turn"), moveIt = c.find("move");
    if (turnIt == c.end() || moveIt == c.end() || !turnIt->second.isInteger() || !moveIt->second.isString()) {
        engine::LogWarning("turn manager: malformed move from actor ", sender, " dropped");
        return;
    }
    int turn = static_cast<int>(turnIt->second.asInt());
    const std::string& move = moveIt->second.asString();
    // Plain moves are reported whatever turn they name. A final move counts towards completing the
    // turn, so one of turn 3 that arrives in turn 4 is dropped below.
    if (code == kMoveEvent) {
        listener_.OnPlayerMove(sender, turn, move);
        return;
    }
    if (turn != Turn()) {
        engine::LogInfo("turn manager: final move \"", move, "\" of turn ", turn, " from actor ", sender,
                        " dropped in turn ", Turn());
        return;
    }
    // A set counts an actor once however many final moves it sends. With two players, both actor
    // numbers must be in it before the turn completes.
    finished_.insert(sender);
    listener_.OnPlayerFinished(sender, turn, move);
    if (turn > 0 && static_cast<int>(finished_.size()) == client_.PlayerCount()) listener_.OnTurnCompleted(turn);
}

bool TurnManager::RelaysFront(const ValueMap& changed) const {
    if (outbox_.empty() || outbox_.front().isEvent() || outbox_.front().request == 0) return false;
    // Each property sent must come back with the value sent, and extra keys do not matter. If
    // {"Turn": 5, "TStart": 900} is on the wire, an update with "Turn" 5 and "TStart" 950 is not
    // its relay.
    for (const auto& [key, value] : outbox_.front().props)
        if (auto it = changed.find(key); it == changed.end() || !(it->second == value)) return false;
    return true;
}

void TurnManager::OnRoomPropertiesUpdate(const ValueMap& changed) {
    const bool ours = RelaysFront(changed);
    if (ours) outbox_.pop_front();
    if (changed.count("Turn")) {
        // Cleared before the listener is told, so final moves of the previous turn do not count in
        // the new one.
        finished_.clear();
        listener_.OnTurnBegins(Turn());
    }
    // A move queued behind BeginTurn thus takes its turn number after this relay, not when it was
    // queued.
    if (ours) SendFront();
}

void TurnManager::OnService() {
    // The unsigned difference read as signed stays right when the 32-bit server time wraps: due at
    // 2147483640 with the clock at -2147483646 gives 10, so the resend is due.
    if (!outbox_.empty() && outbox_.front().resend &&
        static_cast<std::int32_t>(static_cast<std::uint32_t>(client_.ServerTimestamp()) -
                                  static_cast<std::uint32_t>(outbox_.front().resendAt)) >= 0)
        SendFront();
    int turn = Turn();
    if (turn <= 0 || turn == timeEndReported_ || !client_.RoomProperties().count("TStart")) return;
    auto start = static_cast<std::uint32_t>(IntProperty("TStart"));
    // Wraps the same way. A start time slightly ahead of this clock gives a negative result, which
    // is below the duration and ends nothing.
    auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(client_.ServerTimestamp()) - start);
    if (elapsed < turnDurationMs_) return;
    // Later calls return early on this number, so the end of time is not reported again while the
    // turn stays the same.
    timeEndReported_ = turn;
    listener_.OnTurnTimeEnds(turn);
}

}  // namespace rooms
