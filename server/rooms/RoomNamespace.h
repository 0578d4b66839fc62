#pragma once
// The rooms and the lobby of one (application id, game version) pair. `mutex`
// guards the directory and the lobby; it is taken before any room lock. It
// bounds its rooms, in all and per creating address, and sends the lobby's
// room list in pages.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Room.h"

namespace rooms {

class RoomNamespace {
public:
    RoomNamespace(const ServerContext& ctx, std::string label) : ctx_(ctx), label_(std::move(label)) {}

    std::mutex mutex;
    RoomDeadlines deadlines;
    const std::string& label() const { return label_; }

    // Directory; the caller holds `mutex`.
    std::shared_ptr<Room> Find(const std::string& name) const;
    // Null when a room limit refuses it.
    std::shared_ptr<Room> Create(const std::string& name, const RoomOptions& options, const std::string& creator);
    std::string UniqueName();
    // Rooms oldest first.
    std::vector<std::shared_ptr<Room>> ByAge() const;
    // Destroys the room if it is still the live one of its name and has no actors left.
    void DestroyIfEmpty(const std::shared_ptr<Room>& room);
    void Publish(const Room& room, const RoomEffects& fx);

    // Lobby; the caller holds `mutex`.
    void AddMember(const std::shared_ptr<Session>& s);
    void RemoveMember(const Session& s);
    // Sends the changes gathered since the last flush.
    void Flush();

    std::size_t RoomCount() const { return rooms_.size(); }

private:
    void Change(const RoomInfo& info);
    // The entries as RoomList frames of at most listPageEntries each, the last marked.
    std::vector<std::vector<std::uint8_t>> Pages(bool full, const std::vector<const RoomInfo*>& entries) const;

    const ServerContext& ctx_;
    const std::string label_;
    std::map<std::string, std::shared_ptr<Room>> rooms_;
    std::map<std::int64_t, std::shared_ptr<Room>> byAge_;
    std::map<std::string, std::int64_t> versions_;  // newest listing seen per room
    std::map<std::string, RoomInfo> listed_;        // what the lobby members were told
    std::map<std::string, RoomInfo> pending_;       // changes not yet sent
    std::map<std::uint64_t, std::shared_ptr<Session>> members_;
    std::map<std::string, std::size_t> roomsByCreator_;
    std::int64_t nextCreated_ = 1;
    std::int64_t nextName_ = 1;
};

}  // namespace rooms
