/*
 * Builds the messages and checks their shape, both by position. Schema gives each type a string
 * whose length is the number of fields and whose letters are their kinds; MatchesSchema compares a
 * message with it through Fits, and the builders in msg lay fields out in the same order without
 * running that check. A field's position is therefore fixed in three places that have to change
 * together: the schema string, the builder and the constants in rooms/Protocol.h. The Name
 * functions turn enum values into text, which MatchesSchema uses in its reasons.
 */
#include "rooms/Protocol.h"

#include <utility>

namespace rooms {
namespace {

// One letter per field: i int32, l int32 or int64, s string, S string or null,
// b bool, m map, M map or null, a array, v any value, I int32 or null.
const char* Schema(MsgType type) {
    // MsgType is stored in a byte and can hold numbers without an enumerator, such as 15 to 63
    // between Bye (14) and OpResult (64). Those match no case and end at the null return.
    switch (type) {
        case MsgType::Hello: return "issssm";
        case MsgType::JoinLobby: case MsgType::LeaveLobby: case MsgType::LeaveRoom: return "i";
        case MsgType::CreateRoom: return "iSm";
        case MsgType::JoinRoom: return "is";
        case MsgType::JoinOrCreate: return "ism";
        case MsgType::JoinRandom: return "ii";
        case MsgType::RejoinRoom: return "iss";
        case MsgType::SetProps: return "iimM";
        case MsgType::RaiseEvent: return "iiviai";
        case MsgType::SetMaster: return "iiI";
        case MsgType::Ping: return "l";
        // An empty schema is a known type without fields; only a null pointer means an unknown
        // type.
        case MsgType::Bye: return "";
        case MsgType::OpResult: return "iisv";
        case MsgType::Welcome: return "si";
        case MsgType::RoomList: return "bba";
        case MsgType::Joined: return "im";
        case MsgType::Event: return "liiv";
        case MsgType::PropsChanged: return "limi";
        case MsgType::PlayerEntered: return "lmb";
        case MsgType::PlayerLeft: return "lib";
        case MsgType::MasterSwitched: return "li";
        case MsgType::Pong: return "li";
        case MsgType::Disconnect: return "i";
    }
    return nullptr;
}

// Looks at the field's own type only: `a` and `m` say nothing about the elements or entries
// inside, so whoever reads those has to check them, as MapReader does for map entries.
bool Fits(char kind, const Value& v) {
    switch (kind) {
        case 'i': return v.isInt32();
        case 'l': return v.isInteger();
        case 's': return v.isString();
        case 'S': return v.isString() || v.isNull();
        case 'b': return v.isBool();
        case 'm': return v.isMap();
        case 'M': return v.isMap() || v.isNull();
        case 'a': return v.isArray();
        case 'I': return v.isInt32() || v.isNull();
        // Reached by `v`, which takes any value. A mistyped letter in a schema would land here too
        // and switch the check off for that field.
        default: return true;
    }
}

Message Make(MsgType type, ValueArray fields) { return Message{type, std::move(fields)}; }
// An id above 2147483647 wraps to a negative int32 to fit the schema letter `i`, and
// Message::requestId() casts it back: 4294967295 travels as -1 and is read as 4294967295 again.
Value Id(std::uint32_t id) { return static_cast<std::int32_t>(id); }

}  // namespace

// Returns a string literal, never null, so the result can go straight into a std::string; a number
// without an enumerator gives "Unknown".
const char* Name(MsgType type) {
    switch (type) {
        case MsgType::Hello: return "Hello";
        case MsgType::JoinLobby: return "JoinLobby";
        case MsgType::LeaveLobby: return "LeaveLobby";
        case MsgType::CreateRoom: return "CreateRoom";
        case MsgType::JoinRoom: return "JoinRoom";
        case MsgType::JoinOrCreate: return "JoinOrCreate";
        case MsgType::JoinRandom: return "JoinRandom";
        case MsgType::RejoinRoom: return "RejoinRoom";
        case MsgType::LeaveRoom: return "LeaveRoom";
        case MsgType::SetProps: return "SetProps";
        case MsgType::RaiseEvent: return "RaiseEvent";
        case MsgType::SetMaster: return "SetMaster";
        case MsgType::Ping: return "Ping";
        case MsgType::Bye: return "Bye";
        case MsgType::OpResult: return "OpResult";
        case MsgType::Welcome: return "Welcome";
        case MsgType::RoomList: return "RoomList";
        case MsgType::Joined: return "Joined";
        case MsgType::Event: return "Event";
        case MsgType::PropsChanged: return "PropsChanged";
        case MsgType::PlayerEntered: return "PlayerEntered";
        case MsgType::PlayerLeft: return "PlayerLeft";
        case MsgType::MasterSwitched: return "MasterSwitched";
        case MsgType::Pong: return "Pong";
        case MsgType::Disconnect: return "Disconnect";
    }
    return "Unknown";
}

const char* Name(ResultCode code) {
    switch (code) {
        case ResultCode::Ok: return "Ok";
        case ResultCode::RoomNotFound: return "RoomNotFound";
        case ResultCode::RoomFull: return "RoomFull";
        case ResultCode::RoomClosed: return "RoomClosed";
        case ResultCode::RoomNameTaken: return "RoomNameTaken";
        case ResultCode::NoMatchFound: return "NoMatchFound";
        case ResultCode::ActorExists: return "ActorExists";
        case ResultCode::ActorExpired: return "ActorExpired";
        case ResultCode::CasFailed: return "CasFailed";
        case ResultCode::NotInRoom: return "NotInRoom";
        case ResultCode::InvalidState: return "InvalidState";
        case ResultCode::InvalidAuthentication: return "InvalidAuthentication";
        case ResultCode::InvalidValue: return "InvalidValue";
        case ResultCode::TooLarge: return "TooLarge";
        case ResultCode::RateLimited: return "RateLimited";
        case ResultCode::LimitReached: return "LimitReached";
    }
    return "Unknown";
}

const char* Name(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None: return "None";
        case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
        case DisconnectCause::Exception: return "Exception";
        case DisconnectCause::DisconnectByServerTimeout: return "DisconnectByServerTimeout";
        case DisconnectCause::DisconnectByClientTimeout: return "DisconnectByClientTimeout";
        case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
        case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
        case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
        case DisconnectCause::MaxCcuReached: return "MaxCcuReached";
    }
    return "Unknown";
}

bool MatchesSchema(const Message& m, std::string& why) {
    const char* schema = Schema(m.type);
    // Has to come first: building a std::string from a null schema below would be undefined
    // behaviour.
    if (!schema) {
        why = "unknown message type " + std::to_string(static_cast<int>(m.type));
        return false;
    }
    std::string kinds(schema);
    // The counts must agree before the loop, which indexes fields by schema position. A JoinRoom
    // with one field stops here with "JoinRoom has 1 fields, expected 2"; extra fields are refused
    // as well.
    if (m.fields.size() != kinds.size()) {
        why = std::string(Name(m.type)) + " has " + std::to_string(m.fields.size()) + " fields, expected " +
              std::to_string(kinds.size());
        return false;
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (!Fits(kinds[i], m.fields[i])) {
            // Positions count from 0, as in namespace field: a Pong whose server time is a string
            // gives "Pong field 1 has the wrong type".
            why = std::string(Name(m.type)) + " field " + std::to_string(i) + " has the wrong type";
            return false;
        }
    }
    return true;
}

namespace msg {
Message Hello(std::uint32_t id, const std::string& appId, const std::string& version, const std::string& userId,
              const std::string& nickname, const ValueMap& props) {
    return Make(MsgType::Hello, {Id(id), appId, version, userId, nickname, props});
}
// Fits only types whose schema is the single letter `i`. Plain(MsgType::JoinRoom, 7) would build
// one field where `is` needs two, and MatchesSchema would refuse it.
Message Plain(MsgType type, std::uint32_t id) { return Make(type, {Id(id)}); }
// Here the name may be null (`S`), while JoinRoom and JoinOrCreate need a string.
Message CreateRoom(std::uint32_t id, const Value& nameOrNull, const ValueMap& options) {
    return Make(MsgType::CreateRoom, {Id(id), nameOrNull, options});
}
Message JoinRoom(std::uint32_t id, const std::string& name) { return Make(MsgType::JoinRoom, {Id(id), name}); }
Message JoinOrCreate(std::uint32_t id, const std::string& name, const ValueMap& options) {
    return Make(MsgType::JoinOrCreate, {Id(id), name, options});
}
Message JoinRandom(std::uint32_t id, std::int32_t maxPlayers) {
    return Make(MsgType::JoinRandom, {Id(id), maxPlayers});
}
Message RejoinRoom(std::uint32_t id, const std::string& name, const std::string& token) {
    return Make(MsgType::RejoinRoom, {Id(id), name, token});
}
Message SetProps(std::uint32_t id, std::int32_t target, const ValueMap& props, const Value& expectedOrNull) {
    return Make(MsgType::SetProps, {Id(id), target, props, expectedOrNull});
}
Message RaiseEvent(std::uint32_t id, std::int32_t code, const Value& content, Receivers receivers,
                   const std::vector<int>& actors, CachePolicy cache) {
    // The actor list goes out whatever `receivers` is; with no actors it is an empty array, since
    // the schema letter `a` does not accept null.
    ValueArray list;
    for (int a : actors) list.emplace_back(static_cast<std::int32_t>(a));
    return Make(MsgType::RaiseEvent, {Id(id), code, content, static_cast<std::int32_t>(receivers), std::move(list),
                                      static_cast<std::int32_t>(cache)});
}
Message SetMaster(std::uint32_t id, std::int32_t actor, const Value& expectedOrNull) {
    return Make(MsgType::SetMaster, {Id(id), actor, expectedOrNull});
}
// Ping and Bye carry no request id: requestId() on a Ping would return the low 32 bits of its
// client time, and on a Bye would index an empty list.
Message Ping(std::int64_t clientTime) { return Make(MsgType::Ping, {clientTime}); }
Message Bye() { return Make(MsgType::Bye, {}); }
// Answers a request by its id. Left out, the payload is a default Value, which passes because its
// letter is `v`.
Message OpResult(std::uint32_t id, ResultCode code, const std::string& text, const Value& payload) {
    return Make(MsgType::OpResult, {Id(id), static_cast<std::int32_t>(code), text, payload});
}
Message Welcome(const std::string& token, std::int32_t serverTime) {
    return Make(MsgType::Welcome, {token, serverTime});
}
Message RoomList(bool full, bool last, ValueArray entries) {
    return Make(MsgType::RoomList, {full, last, std::move(entries)});
}
// The snapshot has to be a map although the parameter takes any Value; the schema is `im`.
Message Joined(std::uint32_t id, const Value& snapshot) { return Make(MsgType::Joined, {Id(id), snapshot}); }
// From here to MasterSwitched, field 0 is `seq` and not a request id, so requestId() does not
// apply to these.
Message Event(std::int64_t seq, std::int32_t code, std::int32_t sender, const Value& content) {
    return Make(MsgType::Event, {seq, code, sender, content});
}
Message PropsChanged(std::int64_t seq, std::int32_t target, const ValueMap& changed, std::int32_t by) {
    return Make(MsgType::PropsChanged, {seq, target, changed, by});
}
Message PlayerEntered(std::int64_t seq, const Value& actor, bool rejoined) {
    return Make(MsgType::PlayerEntered, {seq, actor, rejoined});
}
Message PlayerLeft(std::int64_t seq, std::int32_t actor, bool inactive) {
    return Make(MsgType::PlayerLeft, {seq, actor, inactive});
}
Message MasterSwitched(std::int64_t seq, std::int32_t actor) { return Make(MsgType::MasterSwitched, {seq, actor}); }
Message Pong(std::int64_t clientTime, std::int32_t serverTime) {
    return Make(MsgType::Pong, {clientTime, serverTime});
}
Message Disconnect(DisconnectCause cause) {
    return Make(MsgType::Disconnect, {static_cast<std::int32_t>(cause)});
}
}  // namespace msg

}  // namespace rooms
