#pragma once
// One room: its actors, properties, event cache and master. Every operation
// runs with `mutex` held, so a room handles one operation at a time and numbers
// them with `seq`; each actor receives its messages in that order.

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Actor.h"
#include "RoomDeadlines.h"
#include "RoomView.h"
#include "ServerContext.h"
#include "Session.h"
#include "rooms/RoomInfo.h"
#include "rooms/RoomOptions.h"
#include "rooms/RoomSnapshot.h"

namespace rooms {

// What an operation asks of the namespace once the room lock is released.
struct RoomEffects {
    std::optional<RoomInfo> listing;  // the room's lobby entry changed
    std::int64_t listingVersion = 0;
    bool mayDestroy = false;          // the room has no actors left
};

class Room : public std::enable_shared_from_this<Room> {
public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    // `creator` is the host address of the connection that created the room.
    Room(const ServerContext& ctx, RoomDeadlines& deadlines, std::string name, const RoomOptions& options,
         std::int64_t created, std::string creator);

    std::mutex mutex;
    const std::string& name() const { return name_; }
    const std::string& creator() const { return creator_; }

    // Operations; the caller holds `mutex`. A result other than Ok changed nothing.
    ResultCode Join(const std::shared_ptr<Session>& s, std::uint32_t requestId, RoomEffects& fx);
    ResultCode Rejoin(const std::shared_ptr<Session>& s, const std::string& token, std::uint32_t requestId,
                      RoomEffects& fx);
    ResultCode Leave(const Session& s, RoomEffects& fx);
    void Depart(const Session& s, RoomEffects& fx);
    ResultCode SetProps(const Session& s, const Message& m, RoomEffects& fx);
    ResultCode RaiseEvent(const Session& s, const Message& m);
    ResultCode SetMaster(const Session& s, const Message& m);
    void Expire(RoomEffects& fx);

    bool dead() const { return dead_; }
    bool CanDestroy() const;
    void MarkDead();
    // Would JoinRandom take this room for `maxPlayers`?
    bool TakesRandom(int maxPlayers) const;
    RoomInfo Info() const;
    RoomView View() const;

private:
    Actor* FindByUser(const std::string& userId);
    Actor* FindBySession(const Session& s);
    void Admit(Actor& a, std::uint32_t requestId, bool rejoined, bool takeover);
    RoomSnapshot Snapshot(int you) const;
    void Remove(int number);
    void StopBeingActive(Actor& a, bool removeNow);
    void ElectMaster();
    void Broadcast(const Message& m, int except = 0);
    void SendEvent(Actor& to, const std::vector<std::uint8_t>& frame);
    void CacheEvent(CachedEvent e);
    template <class Pred>
    void DropCached(Pred pred) {
        std::erase_if(cache_, [&](const CachedEvent& e) {
            if (!pred(e)) return false;
            cacheBytes_ -= e.bytes;
            return true;
        });
    }
    // The player and empty-room TTLs cut to the server's caps.
    RoomSettings Capped(RoomSettings s) const;
    ValueMap Capped(ValueMap changes) const;
    void Listing(RoomEffects& fx);
    std::size_t Bytes() const;
    // Tells `deadlines_` the earliest time an actor expires or the empty room may go.
    void UpdateDeadline();

    const ServerContext& ctx_;
    RoomDeadlines& deadlines_;
    const std::string name_;
    const std::string creator_;
    RoomSettings settings_;
    ValueMap props_;
    std::size_t propsBytes_ = 0;
    std::vector<std::string> listedKeys_;
    bool cleanupCacheOnLeave_;
    std::map<int, Actor> actors_;
    int master_ = 0;
    int nextActor_ = 1;
    std::deque<CachedEvent> cache_;
    std::size_t cacheBytes_ = 0;
    std::uint64_t eventsSent_ = 0;
    std::int64_t seq_ = 0;
    std::int64_t listingVersion_ = 0;
    const std::int64_t created_;
    std::int64_t emptySince_ = 0;
    bool dead_ = false;
};

}  // namespace rooms
