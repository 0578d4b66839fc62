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
    return it == client_.RoomProperties().end() ? 0 : static_cast<int>(it->second.asInt());
}

int TurnManager::Turn() const { return IntProperty("Turn"); }

void TurnManager::BeginTurn() {
    client_.SetRoomProperties({{"Turn", Turn() + 1}, {"TStart", client_.ServerTimestamp()}});
}

bool TurnManager::IsFinishedByMe() const {
    std::string key = "FToA" + std::to_string(client_.LocalActor());
    return client_.RoomProperties().count(key) != 0 && IntProperty(key) == Turn();
}

void TurnManager::SendMove(const std::string& move, bool finished) {
    if (IsFinishedByMe()) {
        engine::LogInfo("Can't SendMove. Turn is finished by this player.");
        return;
    }
    int turn = Turn();
    if (finished) client_.SetRoomProperties({{"FToA" + std::to_string(client_.LocalActor()), turn}});
    Value content = ValueMap{{"turn", turn}, {"move", move}};
    int code = finished ? kFinalMoveEvent : kMoveEvent;
    RaiseOptions options;
    options.cache = CachePolicy::AddToRoomCache;
    client_.RaiseEvent(code, content, options);
    HandleMove(code, content, client_.LocalActor());
}

void TurnManager::OnEvent(int code, const Value& content, int sender) {
    if (code == kMoveEvent || code == kFinalMoveEvent) HandleMove(code, content, sender);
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
    if (code == kMoveEvent) {
        listener_.OnPlayerMove(sender, turn, move);
        return;
    }
    if (turn != Turn()) return;  // a final move of another turn
    finished_.insert(sender);
    listener_.OnPlayerFinished(sender, turn, move);
    if (turn > 0 && static_cast<int>(finished_.size()) == client_.PlayerCount()) listener_.OnTurnCompleted(turn);
}

void TurnManager::OnRoomPropertiesUpdate(const ValueMap& changed) {
    if (!changed.count("Turn")) return;
    finished_.clear();
    listener_.OnTurnBegins(Turn());
}

void TurnManager::OnService() {
    int turn = Turn();
    if (turn <= 0 || turn == timeEndReported_ || !client_.RoomProperties().count("TStart")) return;
    auto start = static_cast<std::uint32_t>(IntProperty("TStart"));
    auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(client_.ServerTimestamp()) - start);
    if (elapsed < turnDurationMs_) return;
    timeEndReported_ = turn;
    listener_.OnTurnTimeEnds(turn);
}

}  // namespace rooms
