/*
 * Keeps one room's actors, properties, settings and event cache, and turns requests into a result
 * code plus messages to the active actors. Requests are checked before anything changes, so a
 * refused one leaves the room as it was. Changes that the others must see raise seq_ and are
 * broadcast; lobby updates and the chance to destroy the room go back to the caller in
 * RoomEffects. Nothing here locks the room's own state, so calls on one room must not overlap. An
 * actor without a session is inactive: its place is held until it rejoins or its TTL runs out.
 */
#include "Room.h"

#include <algorithm>

#include "ServerLog.h"
#include "rooms/Properties.h"
#include "rooms/WireCodec.h"

namespace rooms {
namespace {

// What a cached value holds in memory, roughly: its allocations with their
// bookkeeping. Small events cost several times their wire size, so the cache
// budget counts this, not the wire bytes.
std::size_t HeldBytes(const Value& v) {
    constexpr std::size_t kAlloc = 16;
    constexpr std::size_t kShared = 2 * kAlloc;  // a shared array's or map's control block
    constexpr std::size_t kNode = 4 * sizeof(void*) + kAlloc;
    // Strings up to 15 characters live inside the string object and cost nothing extra; a capacity
    // of 30 costs 30 + 1 + 16 = 47.
    auto text = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 + kAlloc : 0; };
    switch (v.type()) {
        case Value::Type::String: return text(v.asString());
        case Value::Type::Bytes: return v.asBytes().capacity() + kAlloc;
        case Value::Type::Array: {
            std::size_t n = kShared + sizeof(ValueArray) + v.asArray().capacity() * sizeof(Value) + kAlloc;
            for (const auto& e : v.asArray()) n += HeldBytes(e);
            return n;
        }
        case Value::Type::Map: {
            std::size_t n = kShared + sizeof(ValueMap);
            for (const auto& [k, e] : v.asMap()) n += kNode + sizeof(std::pair<const std::string, Value>) + text(k) + HeldBytes(e);
            return n;
        }
        default: return 0;
    }
}

}  // namespace

// The room starts empty, so its empty time runs from here. No deadline is set yet: UpdateDeadline
// needs shared_from_this, which does not work in a constructor.
Room::Room(const ServerContext& ctx, RoomDeadlines& deadlines, std::string name, const RoomOptions& options,
           std::int64_t created, std::string creator)
    : ctx_(ctx),
      deadlines_(deadlines),
      name_(std::move(name)),
      creator_(std::move(creator)),
      settings_(Capped(options.settings)),
      props_(options.initialProperties),
      propsBytes_(WireCodec::EncodedSize(options.initialProperties)),
      listedKeys_(options.lobbyListedKeys),
      cleanupCacheOnLeave_(options.cleanupCacheOnLeave),
      created_(created),
      emptySince_(ctx.Now()) {}

Actor* Room::FindByUser(const std::string& userId) {
    for (auto& [n, a] : actors_)
        if (a.info.userId == userId) return &a;
    return nullptr;
}

// An inactive actor has no session and a taken-over one has the newer session, so a stale
// connection finds nothing here.
Actor* Room::FindBySession(const Session& s) {
    for (auto& [n, a] : actors_)
        if (a.session.get() == &s) return &a;
    return nullptr;
}

std::size_t Room::Bytes() const {
    std::size_t total = propsBytes_;
    for (const auto& [n, a] : actors_) total += a.propsBytes + a.info.userId.size() + a.info.nickname.size() + 64;
    return total;
}

ResultCode Room::Join(const std::shared_ptr<Session>& s, std::uint32_t requestId, RoomEffects& fx) {
    if (dead_) return ResultCode::RoomNotFound;
    // An inactive actor also blocks its user from joining again; that user has to use Rejoin.
    // Inactive actors count towards maxPlayers below as well, and a maxPlayers of 0 means no
    // limit.
    if (FindByUser(s->userId)) return ResultCode::ActorExists;
    if (!settings_.isOpen) return ResultCode::RoomClosed;
    if (settings_.maxPlayers > 0 && actors_.size() >= static_cast<std::size_t>(settings_.maxPlayers))
        return ResultCode::RoomFull;
    std::size_t bytes = WireCodec::EncodedSize(s->playerProps);
    if (Bytes() + bytes + s->userId.size() + s->nickname.size() + 64 > ctx_.options.maxRoomBytes)
        return ResultCode::TooLarge;
    Actor a;
    // The number is taken only once all checks have passed, and is not given out again after the
    // actor is removed.
    a.info = ActorInfo{nextActor_++, s->userId, s->nickname, s->playerProps, true};
    a.token = s->token;
    a.session = s;
    a.propsBytes = bytes;
    Actor& added = actors_[a.info.number] = std::move(a);
    Admit(added, requestId, false, false);
    Listing(fx);
    return ResultCode::Ok;
}

ResultCode Room::Rejoin(const std::shared_ptr<Session>& s, const std::string& token, std::uint32_t requestId,
                        RoomEffects& fx) {
    if (dead_) return ResultCode::RoomNotFound;
    Actor* a = FindByUser(s->userId);
    if (!a) return ResultCode::ActorExpired;
    if (a->token != token) return ResultCode::InvalidAuthentication;
    bool takeover = a->active();
    if (takeover) {
        std::shared_ptr<Session> old = a->session;
        {
            // The old session is detached from the room under its own mutex, which is released
            // before the old connection is closed.
            std::lock_guard lock(old->mutex);
            old->room.reset();
        }
        ServerLog::Info("rooms: ", s->userId, " takes over actor ", a->info.number, " in ", name_);
        old->peer->Close(DisconnectCause::DisconnectByServerLogic);
    }
    a->session = s;
    a->info.active = true;
    // A takeover is hidden from the others: they never saw the actor leave, so Admit sends them no
    // PlayerEntered. isOpen and maxPlayers are not checked, as the place was kept all along.
    Admit(*a, requestId, !takeover, takeover);
    Listing(fx);
    return ResultCode::Ok;
}

void Room::Admit(Actor& a, std::uint32_t requestId, bool rejoined, bool takeover) {
    {
        std::lock_guard lock(a.session->mutex);
        a.session->room = shared_from_this();
        a.session->inLobby = false;
    }
    ++seq_;
    // Zero means no actor was active, so nobody needs a MasterSwitched; setting it before the
    // snapshot lets the newcomer see itself as master.
    if (master_ == 0) master_ = a.info.number;
    // The snapshot goes first and the cached events follow, oldest first, so the client knows the
    // room before it gets events in it.
    a.session->peer->Send(msg::Joined(requestId, Snapshot(a.info.number).ToValue()));
    for (const auto& e : cache_) a.session->peer->Send(msg::Event(e.seq, e.code, e.sender, e.content));
    if (!takeover) Broadcast(msg::PlayerEntered(seq_, a.info.ToValue(), rejoined), a.info.number);
    UpdateDeadline();
}

RoomSnapshot Room::Snapshot(int you) const {
    RoomSnapshot snap;
    snap.name = name_;
    snap.settings = settings_;
    snap.properties = props_;
    for (const auto& [n, a] : actors_) snap.actors.push_back(a.info);
    snap.master = master_;
    snap.you = you;
    snap.serverTime = ctx_.ServerTime();
    return snap;
}

ResultCode Room::Leave(const Session& s, RoomEffects& fx) {
    Actor* a = FindBySession(s);
    if (!a) return ResultCode::NotInRoom;
    StopBeingActive(*a, true);
    Listing(fx);
    fx.mayDestroy = actors_.empty();
    return ResultCode::Ok;
}

void Room::Depart(const Session& s, RoomEffects& fx) {
    Actor* a = FindBySession(s);
    if (!a) return;  // already left, or taken over by a newer connection
    // A lost connection keeps its actor unless playerTtl is 0, whereas Leave removes it in either
    // case.
    StopBeingActive(*a, settings_.playerTtl == 0);
    Listing(fx);
    fx.mayDestroy = actors_.empty();
}

void Room::StopBeingActive(Actor& a, bool removeNow) {
    // Copied because Remove destroys the actor that `a` refers to.
    int number = a.info.number;
    if (removeNow) {
        Remove(number);
    } else {
        a.session.reset();
        a.info.active = false;
        a.inactiveSince = ctx_.Now();
        // Kept per actor, so a later change of playerTtl does not alter the time this one has.
        a.ttlAtDeparture = settings_.playerTtl;
    }
    // The new master is known before the departure is reported.
    ElectMaster();
    ++seq_;
    Broadcast(msg::PlayerLeft(seq_, number, !removeNow));
    UpdateDeadline();
}

void Room::Remove(int number) {
    actors_.erase(number);
    if (cleanupCacheOnLeave_) DropCached([number](const CachedEvent& e) { return e.sender == number; });
    if (actors_.empty()) emptySince_ = ctx_.Now();
}

void Room::ElectMaster() {
    auto it = actors_.find(master_);
    if (it != actors_.end() && it->second.active()) return;
    // Stays 0 when no active actor is left; the next actor admitted then becomes master.
    int next = 0;
    for (const auto& [n, a] : actors_)
        if (a.active()) {
            next = n;
            break;
        }
    if (next == master_) return;
    master_ = next;
    ++seq_;
    Broadcast(msg::MasterSwitched(seq_, master_));
}

void Room::Broadcast(const Message& m, int except) {
    auto frame = WireCodec::EncodeFrame(m);
    for (const auto& [n, a] : actors_)
        if (n != except && a.active()) a.session->peer->SendFrame(frame);
}

ResultCode Room::SetProps(const Session& s, const Message& m, RoomEffects& fx) {
    Actor* by = FindBySession(s);
    if (!by) return ResultCode::NotInRoom;
    // Target 0 is the room, any other number an actor. Settings, the reserved keys, can be changed
    // on the room only.
    int target = m.i32(field::target);
    if (WireCodec::EncodedSize(m.at(field::props)) > kMaxUpdate) return ResultCode::TooLarge;
    // Everyone, the sender included, gets the settings as the server keeps them.
    const ValueMap changes = Capped(m.map(field::props));
    bool roomTarget = target == 0;
    auto actorIt = actors_.find(target);
    if (!roomTarget && actorIt == actors_.end()) return ResultCode::InvalidValue;
    ResultCode check = RoomSettings::Check(changes);
    if (check != ResultCode::Ok) return check;
    bool reserved = std::any_of(changes.begin(), changes.end(),
                                [](const auto& kv) { return RoomSettings::IsReserved(kv.first); });
    if (!roomTarget && reserved) return ResultCode::InvalidValue;

    ValueMap& current = roomTarget ? props_ : actorIt->second.info.properties;
    if (m.at(field::expected).isMap()) {
        ValueMap seen = current;
        // The live settings are laid over the properties, so an expectation on a reserved key is
        // compared with the value in force.
        if (roomTarget)
            for (auto& [k, v] : settings_.ToMap()) seen[k] = v;
        if (!Properties::Matches(seen, m.map(field::expected))) return ResultCode::CasFailed;
    }
    // Changes go to a copy, so the size check can still refuse them. The old size is taken out of
    // the sum first: with 1000 bytes in all, 200 old and 300 new, 1100 is tested.
    ValueMap updated = current;
    Properties::Apply(updated, changes);
    std::size_t& bytes = roomTarget ? propsBytes_ : actorIt->second.propsBytes;
    std::size_t newBytes = WireCodec::EncodedSize(updated);
    if (Bytes() - bytes + newBytes > ctx_.options.maxRoomBytes) return ResultCode::TooLarge;
    current = std::move(updated);
    bytes = newBytes;
    if (reserved) {
        settings_.Apply(changes);
        Listing(fx);
        UpdateDeadline();
    }
    ++seq_;
    Broadcast(msg::PropsChanged(seq_, target, changes, by->info.number));
    return ResultCode::Ok;
}

ResultCode Room::RaiseEvent(const Session& s, const Message& m) {
    Actor* by = FindBySession(s);
    if (!by) return ResultCode::NotInRoom;
    int code = m.i32(field::code);
    auto receivers = static_cast<Receivers>(m.i32(field::receivers));
    auto cache = static_cast<CachePolicy>(m.i32(field::cache));
    const ValueArray& list = m.at(field::actors).asArray();
    // The enums above were cast unchecked, so they must not be used before these ranges pass.
    if (code < 0 || code > 255 || m.i32(field::receivers) < 0 || m.i32(field::receivers) > 3 ||
        m.i32(field::cache) < 0 || m.i32(field::cache) > 2)
        return ResultCode::InvalidValue;
    if (std::any_of(list.begin(), list.end(), [](const Value& v) { return !v.isInt32(); }))
        return ResultCode::InvalidValue;
    if (WireCodec::EncodedSize(m.at(field::content)) > kMaxUpdate) return ResultCode::TooLarge;
    int sender = by->info.number;
    if (cache == CachePolicy::RemoveFromRoomCache) {
        // Code 0 matches all of the sender's cached events, other codes only their own. Nothing is
        // sent and seq_ stays.
        DropCached([&](const CachedEvent& e) { return e.sender == sender && (code == 0 || e.code == code); });
        return ResultCode::Ok;
    }
    ++seq_;
    const Value& content = m.at(field::content);
    auto frame = WireCodec::EncodeFrame(msg::Event(seq_, code, sender, content));
    if (cache == CachePolicy::AddToRoomCache) {
        std::size_t held = sizeof(CachedEvent) + 2 * sizeof(void*) + HeldBytes(content);
        CacheEvent(CachedEvent{seq_, sender, code, content, std::max(held, frame.size())});
    }
    switch (receivers) {
        case Receivers::Others:
        case Receivers::All:
            for (auto& [n, a] : actors_)
                if (receivers == Receivers::All || n != sender) SendEvent(a, frame);
            break;
        case Receivers::MasterClient:
            if (auto it = actors_.find(master_); it != actors_.end()) SendEvent(it->second, frame);
            break;
        case Receivers::Actors: {
            // Each actor once, whatever the list repeats; numbers of no actor are ignored.
            std::vector<int> named;
            for (const auto& v : list) {
                // Once every actor is named the rest of the list cannot add one, so a long list of
                // repeats ends early.
                if (named.size() == actors_.size()) break;
                int n = static_cast<int>(v.asInt());
                auto it = actors_.find(n);
                if (it == actors_.end() || std::find(named.begin(), named.end(), n) != named.end()) continue;
                named.push_back(n);
                SendEvent(it->second, frame);
            }
            break;
        }
    }
    return ResultCode::Ok;
}

void Room::SendEvent(Actor& to, const std::vector<std::uint8_t>& frame) {
    if (!to.active()) return;
    to.session->peer->SendFrame(frame);
    ++eventsSent_;
}

void Room::CacheEvent(CachedEvent e) {
    cacheBytes_ += e.bytes;
    cache_.push_back(std::move(e));
    // Drops the oldest events until both limits hold. An event larger than the whole budget
    // empties the cache, itself included, and the loop ends with size and bytes at 0.
    while (cache_.size() > ctx_.options.maxCachedEvents || cacheBytes_ > ctx_.options.maxCacheBytes) {
        cacheBytes_ -= cache_.front().bytes;
        cache_.pop_front();
    }
}

// With a limit of 60000, a playerTtl of -1 or 90000 becomes 60000 and 5000 stays.
RoomSettings Room::Capped(RoomSettings s) const {
    // -1, a player TTL's "never", is cut too; other values out of range are refused elsewhere.
    if (s.playerTtl == -1 || s.playerTtl > ctx_.options.maxPlayerTtlMs) s.playerTtl = ctx_.options.maxPlayerTtlMs;
    s.emptyRoomTtl = std::min(s.emptyRoomTtl, ctx_.options.maxEmptyRoomTtlMs);
    return s;
}

ValueMap Room::Capped(ValueMap changes) const {
    RoomSettings all;
    // The changes are applied to default settings just to run them through the same caps. A key
    // that is absent stays absent, and a value of the wrong type is left for RoomSettings::Check.
    all.Apply(changes);
    RoomSettings capped = Capped(all);
    if (auto it = changes.find("@playerTtl"); it != changes.end() && it->second.isInt32()) it->second = capped.playerTtl;
    if (auto it = changes.find("@emptyRoomTtl"); it != changes.end() && it->second.isInt32())
        it->second = capped.emptyRoomTtl;
    return changes;
}

ResultCode Room::SetMaster(const Session& s, const Message& m) {
    if (!FindBySession(s)) return ResultCode::NotInRoom;
    int target = m.i32(field::actor);
    auto it = actors_.find(target);
    if (it == actors_.end() || !it->second.active()) return ResultCode::InvalidValue;
    const Value& expected = m.at(field::expectedMaster);
    if (expected.isInt32() && expected.asInt() != master_) return ResultCode::CasFailed;
    // No change, so no sequence number is used and nobody is told.
    if (target == master_) return ResultCode::Ok;
    master_ = target;
    ++seq_;
    Broadcast(msg::MasterSwitched(seq_, master_));
    return ResultCode::Ok;
}

void Room::Expire(RoomEffects& fx) {
    std::int64_t now = ctx_.Now();
    // Collected first, because Remove erases from the map being walked. No election follows:
    // StopBeingActive has already passed the master role on, so an expired actor cannot hold it.
    std::vector<int> expired;
    for (const auto& [n, a] : actors_)
        if (!a.active() && a.ttlAtDeparture >= 0 && now >= a.inactiveSince + a.ttlAtDeparture) expired.push_back(n);
    for (int n : expired) Remove(n);
    if (!expired.empty()) Listing(fx);
    // If the last actor has just been removed, emptySince_ is now, so with a positive emptyRoomTtl
    // the room waits for a later call, for which UpdateDeadline sets the time.
    fx.mayDestroy = CanDestroy();
    UpdateDeadline();
}

bool Room::CanDestroy() const {
    return !dead_ && actors_.empty() && ctx_.Now() >= emptySince_ + settings_.emptyRoomTtl;
}

bool Room::TakesRandom(int maxPlayers) const {
    return !dead_ && settings_.isOpen && settings_.isVisible && settings_.maxPlayers == maxPlayers &&
           (maxPlayers == 0 || actors_.size() < static_cast<std::size_t>(maxPlayers));
}

RoomInfo Room::Info() const {
    // Inactive actors count as players, and a dead room is flagged like a hidden one.
    return RoomInfo{name_, settings_.maxPlayers, static_cast<int>(actors_.size()), settings_.isOpen,
                    dead_ || !settings_.isVisible, created_};
}

void Room::Listing(RoomEffects& fx) {
    fx.listing = Info();
    fx.listingVersion = ++listingVersion_;
}

void Room::MarkDead() {
    dead_ = true;
    UpdateDeadline();
}

void Room::UpdateDeadline() {
    std::int64_t next = kNever;
    // Finds the earliest moment at which Expire has work: an actor gone at 10000 with a TTL of
    // 5000 gives 15000. A negative TTL sets no time, and a dead room is never due.
    for (const auto& [n, a] : actors_)
        if (!a.active() && a.ttlAtDeparture >= 0) next = std::min(next, a.inactiveSince + a.ttlAtDeparture);
    if (actors_.empty()) next = std::min(next, emptySince_ + settings_.emptyRoomTtl);
    deadlines_.Set(shared_from_this(), dead_ ? kNever : next);
}

RoomView Room::View() const {
    RoomView v;
    v.name = name_;
    v.settings = settings_;
    v.properties = props_;
    for (const auto& [n, a] : actors_) v.actors.push_back(a.info);
    v.master = master_;
    v.cache.assign(cache_.begin(), cache_.end());
    v.cacheBytes = cacheBytes_;
    v.eventsSent = eventsSent_;
    v.seq = seq_;
    return v;
}

}  // namespace rooms
