#pragma once
// The messages between rooms clients and the rooms server. A message is a type
// and a list of fields; each type has a fixed schema that decoding enforces, so
// handlers can read fields by position without further checks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace rooms {

using engine::Value;
using engine::ValueArray;
using engine::ValueMap;

enum class MsgType : std::uint8_t {
    // client -> server
    Hello = 1, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, JoinOrCreate, JoinRandom,
    RejoinRoom, LeaveRoom, SetProps, RaiseEvent, SetMaster, Ping, Bye,
    // server -> client
    OpResult = 64, Welcome, RoomList, Joined, Event, PropsChanged, PlayerEntered,
    PlayerLeft, MasterSwitched, Pong, Disconnect,
};

enum class ResultCode : std::int32_t {
    Ok = 0, RoomNotFound, RoomFull, RoomClosed, RoomNameTaken, NoMatchFound, ActorExists,
    ActorExpired, CasFailed, NotInRoom, InvalidState, InvalidAuthentication,
    InvalidValue, TooLarge, RateLimited, LimitReached,
};

enum class DisconnectCause : std::int32_t {
    None = 0, ExceptionOnConnect, Exception, DisconnectByServerTimeout, DisconnectByClientTimeout,
    DisconnectByServerLogic, DisconnectByClientLogic, InvalidAuthentication, MaxCcuReached,
};

enum class Receivers : std::int32_t { Others = 0, All, MasterClient, Actors };
enum class CachePolicy : std::int32_t { DoNotCache = 0, AddToRoomCache, RemoveFromRoomCache };

const char* Name(MsgType type);
const char* Name(ResultCode code);
const char* Name(DisconnectCause cause);

// Field positions, per message type (the request id comes first in every request).
namespace field {
inline constexpr std::size_t id = 0;
// Hello
inline constexpr std::size_t appId = 1, gameVersion = 2, userId = 3, nickname = 4, playerProps = 5;
// CreateRoom, JoinRoom, JoinOrCreate, RejoinRoom
inline constexpr std::size_t roomName = 1, options = 2, token = 2;
// JoinRandom
inline constexpr std::size_t maxPlayers = 1;
// SetProps
inline constexpr std::size_t target = 1, props = 2, expected = 3;
// RaiseEvent
inline constexpr std::size_t code = 1, content = 2, receivers = 3, actors = 4, cache = 5;
// SetMaster
inline constexpr std::size_t actor = 1, expectedMaster = 2;
// Ping, Pong
inline constexpr std::size_t clientTime = 0, serverTime = 1;
// OpResult
inline constexpr std::size_t resultCode = 1, message = 2, payload = 3;
// Welcome
inline constexpr std::size_t welcomeToken = 0, welcomeTime = 1;
// RoomList: a full list or a change, in pages; `last` ends one
inline constexpr std::size_t full = 0, last = 1, entries = 2;
// Joined
inline constexpr std::size_t snapshot = 1;
// Event, PropsChanged, PlayerEntered, PlayerLeft, MasterSwitched: seq first
inline constexpr std::size_t seq = 0;
inline constexpr std::size_t eventCode = 1, eventSender = 2, eventContent = 3;
inline constexpr std::size_t changedTarget = 1, changed = 2, changedBy = 3;
inline constexpr std::size_t enteredActor = 1, rejoined = 2;
inline constexpr std::size_t leftActor = 1, inactive = 2;
inline constexpr std::size_t masterActor = 1;
// Disconnect
inline constexpr std::size_t cause = 0;
}  // namespace field

struct Message {
    MsgType type = MsgType::Ping;
    ValueArray fields;

    const Value& at(std::size_t i) const { return fields[i]; }
    std::int32_t i32(std::size_t i) const { return static_cast<std::int32_t>(fields[i].asInt()); }
    std::int64_t i64(std::size_t i) const { return fields[i].asInt(); }
    const std::string& str(std::size_t i) const { return fields[i].asString(); }
    const ValueMap& map(std::size_t i) const { return fields[i].asMap(); }
    std::uint32_t requestId() const { return static_cast<std::uint32_t>(fields[field::id].asInt()); }
};

// Limits of the wire (they bound what one message can cost a peer).
inline constexpr std::size_t kMaxFrame = 256 * 1024;
inline constexpr std::size_t kMaxString = 64 * 1024;
inline constexpr std::size_t kMaxUpdate = 64 * 1024;
inline constexpr int kMaxDepth = 32;
// Longest identifiers the server takes, in bytes.
inline constexpr std::size_t kMaxAppId = 64;      // application id and game version
inline constexpr std::size_t kMaxUserName = 128;  // user id and nickname
inline constexpr std::size_t kMaxRoomName = 128;

// True when the fields fit the type's schema; otherwise `why` says what is wrong.
bool MatchesSchema(const Message& m, std::string& why);

// Builders of every message, so the field order lives in one place.
namespace msg {
Message Hello(std::uint32_t id, const std::string& appId, const std::string& version, const std::string& userId,
              const std::string& nickname, const ValueMap& props);
Message Plain(MsgType type, std::uint32_t id);  // JoinLobby, LeaveLobby, LeaveRoom
Message CreateRoom(std::uint32_t id, const Value& nameOrNull, const ValueMap& options);
Message JoinRoom(std::uint32_t id, const std::string& name);
Message JoinOrCreate(std::uint32_t id, const std::string& name, const ValueMap& options);
Message JoinRandom(std::uint32_t id, std::int32_t maxPlayers);
Message RejoinRoom(std::uint32_t id, const std::string& name, const std::string& token);
Message SetProps(std::uint32_t id, std::int32_t target, const ValueMap& props, const Value& expectedOrNull);
Message RaiseEvent(std::uint32_t id, std::int32_t code, const Value& content, Receivers receivers,
                   const std::vector<int>& actors, CachePolicy cache);
Message SetMaster(std::uint32_t id, std::int32_t actor, const Value& expectedOrNull);
Message Ping(std::int64_t clientTime);
Message Bye();
Message OpResult(std::uint32_t id, ResultCode code, const std::string& text, const Value& payload = {});
Message Welcome(const std::string& token, std::int32_t serverTime);
Message RoomList(bool full, bool last, ValueArray entries);
Message Joined(std::uint32_t id, const Value& snapshot);
Message Event(std::int64_t seq, std::int32_t code, std::int32_t sender, const Value& content);
Message PropsChanged(std::int64_t seq, std::int32_t target, const ValueMap& changed, std::int32_t by);
Message PlayerEntered(std::int64_t seq, const Value& actor, bool rejoined);
Message PlayerLeft(std::int64_t seq, std::int32_t actor, bool inactive);
Message MasterSwitched(std::int64_t seq, std::int32_t actor);
Message Pong(std::int64_t clientTime, std::int32_t serverTime);
Message Disconnect(DisconnectCause cause);
}  // namespace msg

}  // namespace rooms
