#pragma once
// The rooms-service client: the connection state machine, the copy of the
// room, the lobby list, remote calls by method name, keep-alive, time-outs and
// reconnect-and-rejoin. Messages are only queued as they arrive; every callback
// runs inside Service(), which the engine calls once a frame on its main thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/MethodRegistry.h"
#include "rooms/ClientListener.h"
#include "rooms/ClientState.h"
#include "rooms/Clock.h"
#include "rooms/Connector.h"
#include "rooms/RoomCopy.h"
#include "rooms/RoomListCache.h"
#include "rooms/RoomOptions.h"

namespace rooms {

struct ConnectSettings {
    std::string address;  // "host:port", or the endpoint of the in-process network
    std::string appId;
    bool autoJoinLobby = true;
    std::int64_t clientTimeoutMs = 10000;  // no message from the server for this long fails the connection
    std::int64_t keepAliveMs = 1000;       // a ping after this long without sending
    bool fallbackThread = false;           // keep-alives while Service() does not run
};

struct RaiseOptions {
    Receivers receivers = Receivers::Others;
    std::vector<int> actors;  // for Receivers::Actors
    CachePolicy cache = CachePolicy::DoNotCache;
    bool reliable = true;  // every event is reliable on this service
};

struct RpcTarget {
    enum class Kind { All, Others, Player } kind = Kind::All;
    int actor = 0;
    static RpcTarget All() { return {Kind::All, 0}; }
    static RpcTarget Others() { return {Kind::Others, 0}; }
    static RpcTarget Player(int actor) { return {Kind::Player, actor}; }
};

class Client {
public:
    static constexpr int kRpcEvent = 200;

    Client(Connector& connector, const Clock& clock);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Identity, set before connecting; the properties become the actor's on every join.
    void SetUserId(std::string id) { userId_ = std::move(id); }
    void SetNickname(std::string name) { nickname_ = std::move(name); }
    void SetLocalPlayerProperties(ValueMap props) { playerProps_ = std::move(props); }
    const std::string& UserId() const { return userId_; }
    const std::string& Nickname() const { return nickname_; }

    void AddCallbackTarget(ClientListener* l);
    void RemoveCallbackTarget(ClientListener* l);

    // Connection.
    bool Connect(const ConnectSettings& settings, const std::string& gameVersion);
    void Disconnect();
    bool ReconnectAndRejoin();

    // Lobby and matchmaking (from JoinedLobby only).
    bool JoinLobby();
    bool LeaveLobby();
    bool CreateRoom(const std::optional<std::string>& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRandomRoom(int expectedMaxPlayers);
    bool LeaveRoom();
    const std::vector<RoomInfo>& RoomList() const { return roomList_.list(); }

    // In a room; each returns false and does nothing when not Joined.
    bool SetRoomProperties(const ValueMap& props, const std::optional<ValueMap>& expected = std::nullopt);
    bool SetPlayerProperties(int actor, const ValueMap& props, const std::optional<ValueMap>& expected = std::nullopt);
    bool SetRoomOpen(bool open) { return SetRoomProperties({{"@isOpen", open}}); }
    bool SetRoomVisible(bool visible) { return SetRoomProperties({{"@isVisible", visible}}); }
    bool SetPlayerTtl(int ms) { return SetRoomProperties({{"@playerTtl", ms}}); }
    bool SetEmptyRoomTtl(int ms) { return SetRoomProperties({{"@emptyRoomTtl", ms}}); }
    bool SetMaxPlayers(int n) { return SetRoomProperties({{"@maxPlayers", n}}); }
    bool RaiseEvent(int code, const Value& content, const RaiseOptions& options = {});
    bool SetMasterClient(int actor, std::optional<int> expectedCurrentMaster = std::nullopt);
    // The id of the last request sent; a refusal names it (OnRequestRefused).
    std::uint32_t LastRequestId() const { return nextId_ - 1; }

    // Remote calls: the methods of `registry` answer calls for `viewId`.
    void RegisterView(int viewId, const engine::MethodRegistry* registry);
    void UnregisterView(int viewId);
    bool Rpc(int viewId, const std::string& method, RpcTarget target, const ValueArray& args = {});
    // The content of a remote call's event (code kRpcEvent), for senders that raise it themselves.
    static Value CallContent(int viewId, const std::string& method, const ValueArray& args);

    // Dispatches what arrived, keeps the connection alive and detects time-outs.
    void Service();

    // Fallback keep-alive thread (TCP): started by Connect when the settings ask for it.
    void SetBackgroundTimeout(std::int64_t ms) { backgroundTimeoutMs_ = ms; }
    void StopFallbackThread();

    ClientState State() const { return state_; }
    bool IsConnected() const { return state_ != ClientState::Disconnected && state_ != ClientState::Connecting; }
    bool InLobby() const { return state_ == ClientState::JoinedLobby; }
    bool InRoom() const { return state_ == ClientState::Joined; }

    // The room copy; neutral values when not in a room.
    int LocalActor() const { return InRoom() ? room_.you() : -1; }
    bool IsMasterClient() const { return InRoom() && room_.master() == room_.you(); }
    int MasterActor() const { return InRoom() ? room_.master() : 0; }
    int PlayerCount() const { return InRoom() ? room_.ActiveCount() : 0; }
    std::vector<ActorInfo> OtherPlayers() const { return InRoom() ? room_.ActiveOthers() : std::vector<ActorInfo>{}; }
    const ActorInfo* Player(int actor) const { return InRoom() ? room_.Find(actor) : nullptr; }
    const ValueMap& RoomProperties() const { return room_.properties(); }
    bool IsOpen() const { return room_.settings().isOpen; }
    bool IsVisible() const { return room_.settings().isVisible; }
    int PlayerTtl() const { return room_.settings().playerTtl; }
    int MaxPlayers() const { return room_.settings().maxPlayers; }
    const std::string& RoomName() const { return room_.name(); }

    // Milliseconds since the server started (wrapping), estimated from the last pong.
    std::int32_t ServerTimestamp() const;

private:
    template <class Fn>
    void Notify(Fn fn);
    bool Send(const Message& m);
    std::uint32_t Request(const Message& m);
    std::uint32_t NextId() { return nextId_++; }
    bool StartConnection();
    void Handle(const Message& m);
    void HandleResult(const Message& m);
    void HandleJoined(const Message& m);
    void HandleEvent(const Message& m);
    void RunRpc(const Value& content, int sender);
    bool SendProps(int target, const ValueMap& props, const std::optional<ValueMap>& expected);
    void SyncTime(std::int32_t serverTime, std::int64_t sentAt);
    void Fail(DisconnectCause cause);
    void CloseLink();
    void LeaveRoomCopy();
    void FallbackLoop();
    bool KeepAliveDue(std::int64_t now) const;

    Connector& connector_;
    const Clock& clock_;
    std::string userId_, nickname_;
    ValueMap playerProps_;
    std::vector<ClientListener*> listeners_;

    ConnectSettings settings_;
    std::string gameVersion_;
    ClientState state_ = ClientState::Disconnected;
    std::mutex linkMutex_;  // link_ (the fallback thread sends too)
    std::unique_ptr<ClientLink> link_;
    bool helloSent_ = false;
    std::uint32_t nextId_ = 1;
    std::map<std::uint32_t, MsgType> pending_;  // requests that await an answer
    std::optional<DisconnectCause> serverCause_;
    bool reportClientDisconnect_ = false;

    std::string token_;      // of this connection
    std::string roomToken_;  // of the connection that created our actor in the last room
    std::string lastRoom_;
    bool rejoinPending_ = false;

    RoomCopy room_;
    RoomListCache roomList_;
    std::map<int, const engine::MethodRegistry*> views_;

    std::atomic<std::int64_t> lastSent_{0};
    std::int64_t lastHeard_ = 0;
    std::int64_t lastPing_ = 0;
    std::int64_t connectStarted_ = 0;
    std::int32_t serverTimeBase_ = 0;
    std::int64_t serverTimeLocal_ = 0;
    std::int64_t helloSentAt_ = 0;

    std::atomic<std::int64_t> keepAliveMs_{1000};
    std::atomic<std::int64_t> lastService_{0};
    std::atomic<std::int64_t> backgroundTimeoutMs_{60000};
    std::thread fallback_;
    std::mutex fallbackMutex_;
    std::condition_variable fallbackWake_;
    bool fallbackStop_ = false;
};

}  // namespace rooms
