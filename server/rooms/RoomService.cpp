/*
 * Admits connections, carries out their messages and ends them. Receive filters each message and
 * passes it to Hello, the lobby, Enter for getting into a room, or InRoom for the sender's current
 * room. Room operations report effects that are applied to the namespace afterwards, with its lock
 * held. Every way of ending a session goes through Drop, which undoes what Open and Hello counted.
 * Tick must be called regularly, as time-outs, lobby flushes and room expiry happen there.
 * `mutex_` guards the tables of sessions and namespaces, while each session, namespace and room
 * has a lock of its own.
 */
#include "RoomService.h"

#include <cstdio>
#include <vector>

#include "ServerLog.h"
#include "rooms/RoomOptions.h"
#include "rooms/WireCodec.h"

namespace rooms {
namespace {
// The range test relies on MsgType keeping the requests together between Hello and SetMaster;
// Refuse answers only these with an OpResult.
bool IsRequest(MsgType t) { return t >= MsgType::Hello && t <= MsgType::SetMaster; }
std::string Who(const Session& s) { return (s.userId.empty() ? "?" : s.userId) + "@" + s.peer->Describe(); }
}  // namespace

RoomService::RoomService(const Clock& clock, ServiceOptions options)
    : ctx_(clock, options), lastFlush_(clock.NowMs()) {}

// A session in a room and the room's actor hold each other, and so do a
// session in the lobby and its namespace; sessions still open when the
// service goes let go of both so that all are freed.
RoomService::~RoomService() {
    for (auto& session : sessions_) {
        if (!session) continue;
        std::lock_guard sessionLock(session->mutex);
        session->room.reset();
        session->ns.reset();
    }
}

std::shared_ptr<Session> RoomService::Open(std::shared_ptr<Peer> peer) {
    std::string address = peer->Address();
    std::shared_ptr<Session> s;
    std::string refusal;
    {
        std::lock_guard lock(mutex_);
        // The check and the registration share one lock, so two connections opening together
        // cannot both take the last place.
        refusal = RefusalOf(address);
        if (refusal.empty()) {
            std::int64_t now = ctx_.Now();
            std::size_t slot = heard_.Take(now);
            s = std::make_shared<Session>(nextSession_++, slot, peer, address, ctx_.options.messagesPerSecond,
                                          ctx_.options.messageBurst);
            if (slot >= sessions_.size()) sessions_.resize(slot + 1);
            sessions_[slot] = s;
            ++sessionCount_;
            ++perAddress_[address];
            // The time-out is the same for each session and entries are added under the lock, so
            // the queue stays ordered by deadline. CloseUngreeted relies on that.
            awaitingHello_.emplace_back(now + ctx_.options.helloTimeoutMs, s);
        }
    }
    if (!s) {
        ServerLog::Info("rooms: refused a connection from ", peer->Describe(), ": ", refusal);
        peer->Close(DisconnectCause::MaxCcuReached);
        return nullptr;
    }
    ServerLog::Info("rooms: connection ", s->id, " from ", s->peer->Describe());
    return s;
}

// Gives the reason for refusing, or an empty string to admit. The caller holds `mutex_`. With
// maxPerAddress at 2, the third connection from an address is refused; 0 sets no limit per
// address.
std::string RoomService::RefusalOf(const std::string& address) const {
    const ServiceOptions& o = ctx_.options;
    if (sessionCount_ >= o.maxConnections) return "connection limit of " + std::to_string(o.maxConnections) + " reached";
    if (o.maxPerAddress == 0) return {};
    auto it = perAddress_.find(address);
    if (it != perAddress_.end() && it->second >= o.maxPerAddress)
        return std::to_string(o.maxPerAddress) + " connections from that address already";
    return {};
}

void RoomService::Receive(const std::shared_ptr<Session>& s, const Message& m) {
    std::int64_t now = ctx_.Now();
    {
        // Under the session's lock, so no late message marks a slot given back.
        std::lock_guard lock(s->mutex);
        if (s->closed) return;
        // Marked before the rate limit, so a client that sends too much still counts as heard from
        // and does not time out.
        heard_.Heard(s->slot, now);
    }
    if (!s->limiter.Allow(now)) {
        // Other messages over the limit are dropped without an answer.
        if (IsRequest(m.type)) Refuse(*s, m, ResultCode::RateLimited);
        return;
    }
    if (!s->greeted && m.type != MsgType::Hello) return Reject(s, std::string(Name(m.type)) + " before Hello");
    switch (m.type) {
        case MsgType::Hello: return Hello(s, m);
        case MsgType::Ping: return s->peer->Send(msg::Pong(m.i64(field::clientTime), ctx_.ServerTime()));
        case MsgType::Bye: return Drop(s, DisconnectCause::None, "closed by the client");
        default: break;
    }
    // Ping and Bye were handled above, so what remains here and is no request is a message clients
    // may not send, and it ends the connection.
    if (!IsRequest(m.type)) return Reject(s, std::string("unexpected message ") + Name(m.type));
    switch (m.type) {
        case MsgType::JoinLobby: return JoinLobby(s, true, m.requestId());
        case MsgType::LeaveLobby: return JoinLobby(s, false, m.requestId());
        case MsgType::CreateRoom:
        case MsgType::JoinRoom:
        case MsgType::JoinOrCreate:
        case MsgType::JoinRandom:
        case MsgType::RejoinRoom: return Enter(s, m);
        default: return InRoom(s, m);
    }
}

// Checks everything before it changes the session, so after a refusal the client can send another
// Hello until its deadline passes.
void RoomService::Hello(const std::shared_ptr<Session>& s, const Message& m) {
    if (s->greeted) return Refuse(*s, m, ResultCode::InvalidState, "already greeted");
    const std::string& appId = m.str(field::appId);
    const std::string& version = m.str(field::gameVersion);
    if (m.str(field::userId).empty()) return Refuse(*s, m, ResultCode::InvalidAuthentication, "no user id");
    if (appId.size() > kMaxAppId || version.size() > kMaxAppId || m.str(field::userId).size() > kMaxUserName ||
        m.str(field::nickname).size() > kMaxUserName)
        return Refuse(*s, m, ResultCode::InvalidValue, "identifier too long");
    if (WireCodec::EncodedSize(m.at(field::playerProps)) > kMaxUpdate) return Refuse(*s, m, ResultCode::TooLarge);
    std::string token = NewToken();
    {
        // Under the session's lock: the greeting deadline may close it meanwhile.
        std::lock_guard lock(s->mutex);
        // Drop has already run for a closed session; enrolling it now would add to the namespace's
        // session count with nothing left to take it off.
        if (s->closed) return;
        // Enrol takes `mutex_` inside the session's lock, so no code may lock a session while it
        // holds `mutex_`.
        s->ns = Enrol(appId + "/" + version);
        if (s->ns) {
            s->userId = m.str(field::userId);
            s->nickname = m.str(field::nickname);
            s->playerProps = m.map(field::playerProps);
            s->token = std::move(token);
            s->greeted = true;
        }
    }
    // The session was not counted in any namespace, and Drop skips that count when ns is null.
    if (!s->ns)
        return Drop(s, DisconnectCause::MaxCcuReached,
                    "namespace limit of " + std::to_string(ctx_.options.maxNamespaces) + " reached");
    ServerLog::Info("rooms: connection ", s->id, " is ", s->userId, " in ", s->ns->label());
    s->peer->Send(msg::Welcome(s->token, ctx_.ServerTime()));
}

void RoomService::JoinLobby(const std::shared_ptr<Session>& s, bool join, std::uint32_t id) {
    std::lock_guard nsLock(s->ns->mutex);
    {
        std::lock_guard lock(s->mutex);
        if (s->room) return Refuse(*s, msg::Plain(join ? MsgType::JoinLobby : MsgType::LeaveLobby, id),
                                   ResultCode::InvalidState, "in a room");
        s->inLobby = join;
    }
    // Sent before AddMember and under the namespace lock, so the client gets the answer ahead of
    // the room list and no flush comes in between.
    s->peer->Send(msg::OpResult(id, ResultCode::Ok, ""));
    if (join)
        s->ns->AddMember(s);
    else
        s->ns->RemoveMember(*s);
}

namespace {
// The room lock ends with this call, so the caller acts on `fx` without holding it.
template <class Op>
ResultCode Locked(Room& room, RoomEffects& fx, Op op) {
    std::lock_guard lock(room.mutex);
    return op(room, fx);
}
}  // namespace

template <class Op>
ResultCode RoomService::RunInRoom(RoomNamespace& ns, const std::shared_ptr<Room>& room, Op op) {
    RoomEffects fx;
    ResultCode code = Locked(*room, fx, op);
    // Namespace locks come before room locks, so this one is taken only after the room's is
    // released. Another thread may publish in that gap, which the listing version sorts out.
    // Operations without effects, such as RaiseEvent, skip the namespace lock altogether.
    if (fx.listing || fx.mayDestroy) {
        std::lock_guard nsLock(ns.mutex);
        AfterRoomOp(ns, room, fx);
    }
    return code;
}

void RoomService::AfterRoomOp(RoomNamespace& ns, const std::shared_ptr<Room>& room, const RoomEffects& fx) {
    // Publishing comes first because it ignores a room that is no longer in the directory.
    // DestroyIfEmpty checks the room again, as someone may have joined since the operation ended.
    // The caller holds the namespace lock.
    ns.Publish(*room, fx);
    if (fx.mayDestroy) ns.DestroyIfEmpty(room);
}

// Handles all requests that bring a session into a room. The switch leaves either Ok with `room`
// set or a code for Refuse; on success no answer is sent from here, as the request id went to the
// room operation.
void RoomService::Enter(const std::shared_ptr<Session>& s, const Message& m) {
    {
        std::lock_guard lock(s->mutex);
        if (s->room) return Refuse(*s, m, ResultCode::InvalidState, "already in a room");
    }
    RoomOptions options;
    bool withOptions = m.type == MsgType::CreateRoom || m.type == MsgType::JoinOrCreate;
    if (withOptions && !RoomOptions::FromValue(m.at(field::options), options))
        return Reject(s, "malformed room options");
    RoomNamespace& ns = *s->ns;
    std::uint32_t id = m.requestId();
    ResultCode code = ResultCode::Ok;
    std::string name = m.type == MsgType::JoinRandom || m.at(field::roomName).isNull() ? "" : m.str(field::roomName);
    if (name.size() > kMaxRoomName) return Refuse(*s, m, ResultCode::InvalidValue, "room name too long");

    std::lock_guard nsLock(ns.mutex);
    // Joins hold the namespace lock, so a join-or-create is atomic and two
    // creators of one name cannot race.
    auto join = [&](const std::shared_ptr<Room>& room, auto op) {
        RoomEffects fx;
        ResultCode c = Locked(*room, fx, op);
        AfterRoomOp(ns, room, fx);
        return c;
    };
    auto plainJoin = [&](Room& r, RoomEffects& fx) { return r.Join(s, id, fx); };
    std::shared_ptr<Room> room;
    switch (m.type) {
        case MsgType::CreateRoom:
        case MsgType::JoinOrCreate: {
            // UniqueName skips names in use, so Find returns null below and the room is created.
            if (m.type == MsgType::CreateRoom && m.at(field::roomName).isNull()) name = ns.UniqueName();
            room = ns.Find(name);
            if (room && m.type == MsgType::CreateRoom) {
                code = ResultCode::RoomNameTaken;
            } else if (room) {
                code = join(room, plainJoin);
            } else {
                room = ns.Create(name, options, s->address);
                if (!room) return Refuse(*s, m, ResultCode::LimitReached, "room limit reached");
                code = join(room, plainJoin);
                // A refused first join leaves a new room without actors, which would otherwise go
                // on counting against the room limits.
                if (code != ResultCode::Ok) ns.DestroyIfEmpty(room);
            }
            break;
        }
        case MsgType::JoinRoom:
            room = ns.Find(name);
            code = room ? join(room, plainJoin) : ResultCode::RoomNotFound;
            break;
        case MsgType::JoinRandom: {
            code = ResultCode::NoMatchFound;
            // Tries the oldest rooms first. ByAge returns a copy, so the loop stays valid if a
            // join's effects destroy a room. The lock is released between TakesRandom and the
            // join, so the join can still be refused; the search then moves on to the next room,
            // and the client sees NoMatchFound only when none accepts.
            for (const auto& r : ns.ByAge()) {
                bool fits;
                {
                    std::lock_guard lock(r->mutex);
                    fits = r->TakesRandom(m.i32(field::maxPlayers));
                }
                if (fits && join(r, plainJoin) == ResultCode::Ok) {
                    room = r;
                    code = ResultCode::Ok;
                    break;
                }
            }
            break;
        }
        case MsgType::RejoinRoom:
            room = ns.Find(name);
            // The token comes from the message; the session's own was newly made by Hello for this
            // connection.
            code = room ? join(room, [&](Room& r, RoomEffects& fx) { return r.Rejoin(s, m.str(field::token), id, fx); })
                        : ResultCode::RoomNotFound;
            break;
        default: break;
    }
    if (code != ResultCode::Ok) return Refuse(*s, m, code, name);
    // Still under the namespace lock, so no later flush reaches the session. Does nothing if it
    // was not in the lobby.
    ns.RemoveMember(*s);
    ServerLog::Info("rooms: ", Who(*s), " ", m.type == MsgType::RejoinRoom ? "rejoined " : "joined ", room->name());
}

void RoomService::InRoom(const std::shared_ptr<Session>& s, const Message& m) {
    std::shared_ptr<Room> room;
    {
        std::lock_guard lock(s->mutex);
        // The copy keeps the room alive during the operation even if Drop empties the session's
        // pointer meanwhile.
        room = s->room;
    }
    if (!room) return Refuse(*s, m, ResultCode::NotInRoom);
    ResultCode code = RunInRoom(*s->ns, room, [&](Room& r, RoomEffects& fx) {
        switch (m.type) {
            case MsgType::LeaveRoom: return r.Leave(*s, fx);
            case MsgType::SetProps: return r.SetProps(*s, m, fx);
            case MsgType::RaiseEvent: return r.RaiseEvent(*s, m);
            case MsgType::SetMaster: return r.SetMaster(*s, m);
            default: return ResultCode::InvalidState;
        }
    });
    if (code != ResultCode::Ok) return Refuse(*s, m, code);
    if (m.type == MsgType::LeaveRoom) {
        {
            std::lock_guard lock(s->mutex);
            // Cleared before the answer goes out, so a client that waits for it can enter another
            // room at once; Enter refuses while this pointer is set.
            s->room.reset();
        }
        s->peer->Send(msg::OpResult(m.requestId(), ResultCode::Ok, ""));
    }
}

void RoomService::Refuse(Session& s, const Message& m, ResultCode code, const std::string& why) {
    // A flood of refusals (rate limit) is logged once a second.
    std::int64_t now = ctx_.Now();
    // With a flood starting at 5000 ms, the first refusal is logged and the next one at 6000 ms or
    // later. Refusals for other reasons are logged each time and restart that second. The client
    // gets its answer either way.
    if (code != ResultCode::RateLimited || now - s.lastRefusalLog >= 1000) {
        s.lastRefusalLog = now;
        ServerLog::Info("rooms: refused ", Name(m.type), " from ", Who(s), ": ", Name(code),
                        why.empty() ? "" : " (" + why + ")");
    }
    if (IsRequest(m.type)) s.peer->Send(msg::OpResult(m.requestId(), code, why.substr(0, kMaxRoomName)));
}

// For breaches of the protocol: unlike Refuse, this ends the connection.
void RoomService::Reject(const std::shared_ptr<Session>& s, const std::string& why) {
    ServerLog::Warning("rooms: closing connection ", s->id, " (", Who(*s), "): ", why);
    Drop(s, DisconnectCause::DisconnectByServerLogic, why);
}

void RoomService::Closed(const std::shared_ptr<Session>& s, const std::string& why) {
    Drop(s, DisconnectCause::None, why);
}

// Ends a session once, whichever of the client, a time-out or CloseAll comes first. The `closed`
// flag is set under the session's lock, and later calls return there. No lock is held from one
// step to the next, since the steps take namespace, room and service locks of their own.
void RoomService::Drop(const std::shared_ptr<Session>& s, DisconnectCause cause, const std::string& reason) {
    std::shared_ptr<Room> room;
    std::shared_ptr<RoomNamespace> ns;
    bool inLobby;
    std::string who;
    {
        std::lock_guard lock(s->mutex);
        if (s->closed) return;
        s->closed = true;
        // Moving the pointer out breaks the cycle between session and actor. `ns` is only copied,
        // because handlers still running read s->ns without the lock.
        room = std::move(s->room);
        inLobby = s->inLobby;
        ns = s->ns;
        who = Who(*s);
    }
    s->peer->Close(cause);
    ServerLog::Info("rooms: connection ", s->id, " (", who, ") ended: ", reason);
    if (inLobby) {
        std::lock_guard nsLock(ns->mutex);
        ns->RemoveMember(*s);
    }
    if (room) RunInRoom(*ns, room, [&](Room& r, RoomEffects& fx) {
            r.Depart(*s, fx);
            return ResultCode::Ok;
        });
    std::lock_guard lock(mutex_);
    // The slot is given back last. Receive marks a slot only while the session is not closed, so
    // it cannot touch the slot's next owner.
    sessions_[s->slot].reset();
    heard_.Give(s->slot);
    --sessionCount_;
    if (--perAddress_[s->address] == 0) perAddress_.erase(s->address);
    // The entry must exist: a namespace is not freed while its session count is above 0, and this
    // session was counted until now.
    if (ns) --namespaces_.at(ns->label()).sessions;
}

void RoomService::Tick() {
    std::int64_t now = ctx_.Now();
    std::vector<std::shared_ptr<Session>> late, ungreeted;
    std::vector<std::shared_ptr<RoomNamespace>> spaces;
    {
        // Only collects under the lock; Drop takes `mutex_` itself and would deadlock if called
        // from in here.
        std::lock_guard lock(mutex_);
        heard_.ForSilent(now, ctx_.options.serverTimeoutMs, [&](std::size_t slot) { late.push_back(sessions_[slot]); });
        CloseUngreeted(now, ungreeted);
        FreeIdleNamespaces(now);
        for (const auto& [label, space] : namespaces_) spaces.push_back(space.ns);
    }
    for (const auto& s : late) Drop(s, DisconnectCause::DisconnectByServerTimeout, "server time-out");
    for (const auto& s : ungreeted)
        Drop(s, DisconnectCause::DisconnectByServerLogic,
             "no Hello within " + std::to_string(ctx_.options.helloTimeoutMs) + " ms");
    bool flush = now - lastFlush_ >= ctx_.options.listIntervalMs;
    if (flush) lastFlush_ = now;
    // The shared pointers in `spaces` keep each namespace alive through this loop, even if its
    // entry is erased meanwhile.
    for (const auto& ns : spaces) {
        if (flush) {
            std::lock_guard nsLock(ns->mutex);
            ns->Flush();
        }
        for (const auto& r : ns->deadlines.Due(now)) RunInRoom(*ns, r, [](Room& room, RoomEffects& fx) {
                room.Expire(fx);
                return ResultCode::Ok;
            });
    }
}

void RoomService::CloseUngreeted(std::int64_t now, std::vector<std::shared_ptr<Session>>& out) {
    // Stops at the first deadline still ahead. With a time-out of 5000 ms, a session opened at
    // 1000 is looked at from 6000 on. Sessions that greeted or are gone just leave the queue. The
    // caller holds `mutex_`.
    while (!awaitingHello_.empty() && awaitingHello_.front().first <= now) {
        if (auto s = awaitingHello_.front().second.lock(); s && !s->greeted) out.push_back(std::move(s));
        awaitingHello_.pop_front();
    }
}

// Frees namespaces that have had neither sessions nor rooms for namespaceIdleMs. The caller holds
// `mutex_`, so Enrol cannot hand one out between the check and the erase.
void RoomService::FreeIdleNamespaces(std::int64_t now) {
    for (auto it = namespaces_.begin(); it != namespaces_.end();) {
        Space& space = it->second;
        bool unused = space.sessions == 0;
        if (unused) {
            std::lock_guard nsLock(space.ns->mutex);
            // Rooms can outlast their sessions, so a namespace with rooms stays in use. The lock's
            // scope ends before the erase, which may destroy the mutex.
            unused = space.ns->RoomCount() == 0;
        }
        // -1 stands for in use. With namespaceIdleMs at 1000, a namespace first seen unused at
        // 5000 is freed by the first tick at or after 6000.
        if (!unused) space.idleSince = -1;
        else if (space.idleSince < 0) space.idleSince = now;
        if (unused && now - space.idleSince >= ctx_.options.namespaceIdleMs) {
            ServerLog::Info("rooms: namespace ", it->first, " freed");
            it = namespaces_.erase(it);
        } else {
            ++it;
        }
    }
}

void RoomService::CloseAll(DisconnectCause cause, const std::string& reason) {
    std::vector<std::shared_ptr<Session>> open;
    {
        std::lock_guard lock(mutex_);
        for (const auto& s : sessions_)
            if (s) open.push_back(s);
    }
    // Works on a copy, as Drop takes `mutex_` and empties the slots of `sessions_`.
    for (const auto& s : open) Drop(s, cause, reason);
}

std::shared_ptr<RoomNamespace> RoomService::Enrol(const std::string& label) {
    std::lock_guard lock(mutex_);
    auto it = namespaces_.find(label);
    if (it == namespaces_.end()) {
        // The limit applies only to new labels; sessions can still join a namespace that exists.
        if (namespaces_.size() >= ctx_.options.maxNamespaces) return nullptr;
        it = namespaces_.emplace(label, Space{std::make_shared<RoomNamespace>(ctx_, label)}).first;
    }
    // Counted under the same lock as the lookup, so a tick cannot free the namespace before the
    // session uses it.
    ++it->second.sessions;
    it->second.idleSince = -1;
    return it->second.ns;
}

std::string RoomService::NewToken() {
    std::lock_guard lock(mutex_);
    char text[33];
    // Four groups of 8 hex digits, 0x1f being written as 0000001f, make 32 characters. Each
    // group's terminator is overwritten by the next, and the last takes the 33rd place.
    for (int i = 0; i < 4; ++i) std::snprintf(text + 8 * i, 9, "%08x", static_cast<unsigned>(random_()));
    return text;
}

std::optional<RoomView> RoomService::Inspect(const std::string& appId, const std::string& version,
                                             const std::string& name) const {
    std::shared_ptr<RoomNamespace> ns;
    {
        std::lock_guard lock(mutex_);
        auto it = namespaces_.find(appId + "/" + version);
        if (it == namespaces_.end()) return std::nullopt;
        // The pointer is copied so that `mutex_` is released before waiting for the namespace.
        ns = it->second.ns;
    }
    std::lock_guard nsLock(ns->mutex);
    auto room = ns->Find(name);
    if (!room) return std::nullopt;
    std::lock_guard lock(room->mutex);
    return room->View();
}

std::size_t RoomService::SessionCount() const {
    std::lock_guard lock(mutex_);
    // sessions_.size() would count freed slots too.
    return sessionCount_;
}

std::size_t RoomService::RoomCount() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& [label, space] : namespaces_) {
        // Taken while `mutex_` is held, as in FreeIdleNamespaces, so code holding a namespace lock
        // must never take `mutex_`.
        std::lock_guard nsLock(space.ns->mutex);
        n += space.ns->RoomCount();
    }
    return n;
}

std::size_t RoomService::NamespaceCount() const {
    std::lock_guard lock(mutex_);
    return namespaces_.size();
}

}  // namespace rooms
