/*
 * Keeps a directory of rooms and turns their listing changes into frames for the lobby members. A
 * room operation's effects come in through Publish, which drops stale ones, and pass through
 * Change into both the told state and the pending changes; Flush then sends what is pending. The
 * maps by name, by age and by creator describe the same rooms, so creation and destruction must
 * update them together.
 */
#include "RoomNamespace.h"

#include <algorithm>

#include "ServerLog.h"
#include "rooms/WireCodec.h"

namespace rooms {

std::shared_ptr<Room> RoomNamespace::Find(const std::string& name) const {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : it->second;
}

std::shared_ptr<Room> RoomNamespace::Create(const std::string& name, const RoomOptions& options,
                                            const std::string& creator) {
    // A limit of 0 rooms per creator turns that check off. The caller has made sure the name is
    // free, since the new room would replace an existing entry.
    std::size_t perCreator = ctx_.options.maxRoomsPerAddress;
    if (rooms_.size() >= ctx_.options.maxRoomsPerNamespace ||
        (perCreator > 0 && roomsByCreator_[creator] >= perCreator))
        return nullptr;
    ++roomsByCreator_[creator];
    std::int64_t created = nextCreated_++;
    auto room = std::make_shared<Room>(ctx_, deadlines, name, options, created, creator);
    rooms_[name] = room;
    byAge_[created] = room;
    ServerLog::Info("rooms: room ", name, " created in ", label_);
    return room;
}

std::string RoomNamespace::UniqueName() {
    std::string name;
    do name = "Room#" + std::to_string(nextName_++);
    while (rooms_.count(name));
    return name;
}

std::vector<std::shared_ptr<Room>> RoomNamespace::ByAge() const {
    std::vector<std::shared_ptr<Room>> list;
    list.reserve(byAge_.size());
    for (const auto& [created, room] : byAge_) list.push_back(room);
    return list;
}

void RoomNamespace::DestroyIfEmpty(const std::shared_ptr<Room>& room) {
    // The name may by now belong to a newer room, which must not be destroyed in place of this
    // one.
    if (Find(room->name()) != room) return;
    RoomInfo info;
    {
        std::lock_guard lock(room->mutex);
        if (!room->CanDestroy()) return;
        room->MarkDead();
        info = room->Info();
    }
    rooms_.erase(room->name());
    byAge_.erase(info.created);
    if (--roomsByCreator_[room->creator()] == 0) roomsByCreator_.erase(room->creator());
    // A later room of this name starts again from version 0; a kept version would make Publish
    // ignore its first listings.
    versions_.erase(room->name());
    Change(info);
    ServerLog::Info("rooms: room ", room->name(), " destroyed in ", label_);
}

void RoomNamespace::Publish(const Room& room, const RoomEffects& fx) {
    if (!fx.listing) return;
    auto live = rooms_.find(room.name());
    if (live == rooms_.end() || live->second.get() != &room) return;
    std::int64_t& seen = versions_[room.name()];
    if (fx.listingVersion <= seen) return;  // an older state published late
    seen = fx.listingVersion;
    Change(*fx.listing);
}

void RoomNamespace::Change(const RoomInfo& info) {
    auto it = listed_.find(info.name);
    if (info.removed) {
        if (it == listed_.end()) return;
        listed_.erase(it);
    } else {
        if (it != listed_.end() && it->second == info) return;
        listed_[info.name] = info;
    }
    // A newer change overwrites an unsent one, so three changes to a room between flushes go out
    // as one entry, the last.
    pending_[info.name] = info;
    if (ctx_.options.listIntervalMs == 0) Flush();
}

void RoomNamespace::Flush() {
    if (pending_.empty()) return;
    std::vector<const RoomInfo*> entries;
    for (const auto& [name, info] : pending_) entries.push_back(&info);
    // The entries point into pending_, so the pages are encoded before it is cleared.
    auto pages = Pages(false, entries);
    pending_.clear();
    for (const auto& [id, s] : members_)
        for (const auto& page : pages) s->peer->SendFrame(page);
}

void RoomNamespace::AddMember(const std::shared_ptr<Session>& s) {
    members_[s->id] = s;
    std::vector<const RoomInfo*> entries;
    // listed_ already includes changes still pending, so a new member may get those again with the
    // next flush.
    for (const auto& [name, info] : listed_) entries.push_back(&info);
    std::sort(entries.begin(), entries.end(), [](const RoomInfo* a, const RoomInfo* b) { return a->created < b->created; });
    for (const auto& page : Pages(true, entries)) s->peer->SendFrame(page);
}

std::vector<std::vector<std::uint8_t>> RoomNamespace::Pages(bool full, const std::vector<const RoomInfo*>& entries) const {
    std::vector<std::vector<std::uint8_t>> pages;
    // At least one entry per page, or the loop would not advance. Five entries at two per page
    // give pages of 2, 2 and 1; no entries still give one empty page marked last.
    std::size_t per = std::max<std::size_t>(1, ctx_.options.listPageEntries);
    std::size_t at = 0;
    do {
        ValueArray page;
        for (std::size_t end = std::min(entries.size(), at + per); at < end; ++at) page.push_back(entries[at]->ToValue());
        pages.push_back(WireCodec::EncodeFrame(msg::RoomList(full, at == entries.size(), std::move(page))));
    } while (at < entries.size());
    return pages;
}

void RoomNamespace::RemoveMember(const Session& s) { members_.erase(s.id); }

}  // namespace rooms
