#pragma once
// The rooms service without its transport: sessions, namespaces, lobbies and
// rooms. Transports call Open, Receive, Reject and Closed (the receive path of
// one session is sequential; different sessions may run on different threads)
// and Tick periodically for the time-outs. It bounds what clients can make it
// hold: connections in all and per address, the time to greet, namespaces.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "HeardTimes.h"
#include "RoomNamespace.h"

namespace rooms {

class RoomService {
public:
    RoomService(const Clock& clock, ServiceOptions options = {});
    ~RoomService();
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    // Null when a connection limit refuses the peer (it is sent Disconnect{MaxCcuReached} and closed).
    std::shared_ptr<Session> Open(std::shared_ptr<Peer> peer);
    void Receive(const std::shared_ptr<Session>& s, const Message& m);
    // Bad input: logs the reason and closes the connection.
    void Reject(const std::shared_ptr<Session>& s, const std::string& why);
    // The transport lost or closed the connection.
    void Closed(const std::shared_ptr<Session>& s, const std::string& why = "connection closed");
    // Server and greeting time-outs, actor and room expiry, room-list flushes, idle namespaces.
    void Tick();
    // Closes every connection with Disconnect{cause} (the server stops).
    void CloseAll(DisconnectCause cause, const std::string& reason);

    std::optional<RoomView> Inspect(const std::string& appId, const std::string& version,
                                    const std::string& room) const;
    std::size_t SessionCount() const;
    std::size_t RoomCount() const;
    std::size_t NamespaceCount() const;
    const ServerContext& context() const { return ctx_; }

private:
    void Hello(const std::shared_ptr<Session>& s, const Message& m);
    void JoinLobby(const std::shared_ptr<Session>& s, bool join, std::uint32_t id);
    void Enter(const std::shared_ptr<Session>& s, const Message& m);
    void InRoom(const std::shared_ptr<Session>& s, const Message& m);
    // Runs a room operation, then what it asks of the namespace.
    template <class Op>
    ResultCode RunInRoom(RoomNamespace& ns, const std::shared_ptr<Room>& room, Op op);
    void AfterRoomOp(RoomNamespace& ns, const std::shared_ptr<Room>& room, const RoomEffects& fx);
    void Refuse(Session& s, const Message& m, ResultCode code, const std::string& why = {});
    void Drop(const std::shared_ptr<Session>& s, DisconnectCause cause, const std::string& reason);
    // The session's namespace, made when new; null when the namespace limit refuses it.
    std::shared_ptr<RoomNamespace> Enrol(const std::string& label);
    std::string NewToken();
    // The rest hold mutex_.
    std::string RefusalOf(const std::string& address) const;
    void CloseUngreeted(std::int64_t now, std::vector<std::shared_ptr<Session>>& out);
    void FreeIdleNamespaces(std::int64_t now);

    struct Space {
        std::shared_ptr<RoomNamespace> ns;
        std::size_t sessions = 0;
        std::int64_t idleSince = -1;  // -1: in use
    };

    ServerContext ctx_;
    mutable std::mutex mutex_;  // everything below but lastFlush_
    std::vector<std::shared_ptr<Session>> sessions_;  // by slot
    std::size_t sessionCount_ = 0;
    HeardTimes heard_;
    std::map<std::string, std::size_t> perAddress_;
    // Connections in the order they opened, each with its greeting deadline.
    std::deque<std::pair<std::int64_t, std::weak_ptr<Session>>> awaitingHello_;
    std::map<std::string, Space> namespaces_;
    std::uint64_t nextSession_ = 1;
    std::random_device random_;
    std::int64_t lastFlush_;
};

}  // namespace rooms
