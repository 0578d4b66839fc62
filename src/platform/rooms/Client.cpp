#include "rooms/Client.h"

#include <algorithm>
#include <chrono>

#include "engine/Log.h"

namespace rooms {

Client::Client(Connector& connector, const Clock& clock) : connector_(connector), clock_(clock) {}

Client::~Client() {
    StopFallbackThread();
    CloseLink();
}

void Client::AddCallbackTarget(ClientListener* l) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void Client::RemoveCallbackTarget(ClientListener* l) { std::erase(listeners_, l); }

template <class Fn>
void Client::Notify(Fn fn) {
    // A callback may add or remove listeners; only those still registered are called.
    auto snapshot = listeners_;
    for (ClientListener* l : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) fn(*l);
}

bool Client::Send(const Message& m) {
    std::lock_guard lock(linkMutex_);
    if (!link_) return false;
    link_->Send(m);
    lastSent_ = clock_.NowMs();
    return true;
}

std::uint32_t Client::Request(const Message& m) {
    std::uint32_t id = m.requestId();
    pending_[id] = m.type;
    Send(m);
    return id;
}

// ---- connection ---------------------------------------------------------------

bool Client::Connect(const ConnectSettings& settings, const std::string& gameVersion) {
    if (state_ != ClientState::Disconnected) return false;
    settings_ = settings;
    keepAliveMs_ = settings.keepAliveMs;
    gameVersion_ = gameVersion;
    rejoinPending_ = false;
    return StartConnection();
}

bool Client::StartConnection() {
    auto link = connector_.Open(settings_.address);
    {
        std::lock_guard lock(linkMutex_);
        link_ = std::move(link);
    }
    state_ = ClientState::Connecting;
    helloSent_ = false;
    serverCause_.reset();
    pending_.clear();
    connectStarted_ = lastHeard_ = clock_.NowMs();
    lastService_ = connectStarted_;
    if (settings_.fallbackThread && !fallback_.joinable()) {
        fallbackStop_ = false;
        fallback_ = std::thread([this] { FallbackLoop(); });
    }
    return true;
}

void Client::Disconnect() {
    if (state_ == ClientState::Disconnected && !link_) return;
    Send(msg::Bye());
    CloseLink();
    LeaveRoomCopy();
    state_ = ClientState::Disconnected;
    reportClientDisconnect_ = true;  // reported from the next Service()
}

bool Client::ReconnectAndRejoin() {
    if (state_ != ClientState::Disconnected || settings_.address.empty() || lastRoom_.empty() || userId_.empty() ||
        roomToken_.empty())
        return false;
    rejoinPending_ = true;
    return StartConnection();
}

void Client::CloseLink() {
    std::lock_guard lock(linkMutex_);
    if (link_) link_->Close();
    link_.reset();
}

void Client::LeaveRoomCopy() {
    room_.Clear();
    roomList_.Clear();
}

void Client::Fail(DisconnectCause cause) {
    bool established = IsConnected();
    CloseLink();
    LeaveRoomCopy();
    state_ = ClientState::Disconnected;
    engine::LogInfo("rooms client: connection ", established ? "failed" : "attempt failed", ": ", Name(cause));
    if (established)
        Notify([&](ClientListener& l) { l.OnConnectionFailed(cause); });
    else
        Notify([&](ClientListener& l) { l.OnConnectionAttemptFailed(cause); });
    Notify([&](ClientListener& l) { l.OnDisconnected(cause); });
}

// ---- lobby and matchmaking ----------------------------------------------------

bool Client::JoinLobby() {
    if (state_ != ClientState::ConnectedToMaster) return false;
    state_ = ClientState::JoiningLobby;
    Request(msg::Plain(MsgType::JoinLobby, NextId()));
    return true;
}

bool Client::LeaveLobby() {
    if (state_ != ClientState::JoinedLobby) return false;
    Request(msg::Plain(MsgType::LeaveLobby, NextId()));
    return true;
}

bool Client::CreateRoom(const std::optional<std::string>& name, const RoomOptions& options) {
    if (state_ != ClientState::JoinedLobby) return false;
    state_ = ClientState::Joining;
    Request(msg::CreateRoom(NextId(), name ? Value(*name) : Value(), options.ToValue()));
    return true;
}

bool Client::JoinRoom(const std::string& name) {
    if (state_ != ClientState::JoinedLobby) return false;
    state_ = ClientState::Joining;
    Request(msg::JoinRoom(NextId(), name));
    return true;
}

bool Client::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    if (state_ != ClientState::JoinedLobby) return false;
    state_ = ClientState::Joining;
    Request(msg::JoinOrCreate(NextId(), name, options.ToValue()));
    return true;
}

bool Client::JoinRandomRoom(int expectedMaxPlayers) {
    if (state_ != ClientState::JoinedLobby) return false;
    state_ = ClientState::Joining;
    Request(msg::JoinRandom(NextId(), expectedMaxPlayers));
    return true;
}

bool Client::LeaveRoom() {
    if (state_ != ClientState::Joined) return false;
    state_ = ClientState::Leaving;
    Request(msg::Plain(MsgType::LeaveRoom, NextId()));
    return true;
}

// ---- room operations ----------------------------------------------------------

bool Client::SetRoomProperties(const ValueMap& props, const std::optional<ValueMap>& expected) {
    return SendProps(0, props, expected);
}

bool Client::SetPlayerProperties(int actor, const ValueMap& props, const std::optional<ValueMap>& expected) {
    return SendProps(actor, props, expected);
}

bool Client::SendProps(int target, const ValueMap& props, const std::optional<ValueMap>& expected) {
    if (!InRoom()) return false;
    if (target != 0 && !room_.Find(target)) return false;
    if (target == 0 && RoomSettings::Check(props) != ResultCode::Ok) {
        engine::LogWarning("rooms client: unknown or mistyped room setting in a property update");
        return false;
    }
    // Without expected values the update is applied here at once; the server's
    // broadcast applies it again in room order.
    if (!expected) room_.ApplyProperties(target, props);
    Request(msg::SetProps(NextId(), target, props, expected ? Value(*expected) : Value()));
    return true;
}

bool Client::RaiseEvent(int code, const Value& content, const RaiseOptions& options) {
    if (!InRoom() || code < 0 || code > 255) return false;
    Request(msg::RaiseEvent(NextId(), code, content, options.receivers, options.actors, options.cache));
    return true;
}

bool Client::SetMasterClient(int actor, std::optional<int> expectedCurrentMaster) {
    if (!InRoom()) return false;
    Request(msg::SetMaster(NextId(), actor, expectedCurrentMaster ? Value(*expectedCurrentMaster) : Value()));
    return true;
}

// ---- remote calls ---------------------------------------------------------------

void Client::RegisterView(int viewId, const engine::MethodRegistry* registry) { views_[viewId] = registry; }
void Client::UnregisterView(int viewId) { views_.erase(viewId); }

bool Client::Rpc(int viewId, const std::string& method, RpcTarget target, const ValueArray& args) {
    if (!InRoom()) return false;
    Value content = CallContent(viewId, method, args);
    switch (target.kind) {
        case RpcTarget::Kind::All:
            RunRpc(content, room_.you());
            return RaiseEvent(kRpcEvent, content);
        case RpcTarget::Kind::Others: return RaiseEvent(kRpcEvent, content);
        case RpcTarget::Kind::Player: {
            if (target.actor == room_.you()) {
                RunRpc(content, room_.you());
                return true;
            }
            const ActorInfo* a = room_.Find(target.actor);
            if (!a || !a->active) return false;
            RaiseOptions to;
            to.receivers = Receivers::Actors;
            to.actors = {target.actor};
            return RaiseEvent(kRpcEvent, content, to);
        }
    }
    return false;
}

Value Client::CallContent(int viewId, const std::string& method, const ValueArray& args) {
    return ValueMap{{"v", viewId}, {"m", method}, {"a", args}};
}

void Client::RunRpc(const Value& content, int sender) {
    const ValueMap& c = content.asMap();
    auto v = c.find("v"), m = c.find("m"), a = c.find("a");
    if (v == c.end() || m == c.end() || a == c.end() || !v->second.isInt32() || !m->second.isString() ||
        !a->second.isArray()) {
        engine::LogWarning("rooms client: malformed remote call from actor ", sender, " dropped");
        return;
    }
    auto view = views_.find(static_cast<int>(v->second.asInt()));
    if (view == views_.end() || !view->second) {
        engine::LogWarning("rooms client: remote call ", m->second.asString(), " for unknown view ", v->second.asInt(),
                           " dropped");
        return;
    }
    const ActorInfo* who = room_.Find(sender);
    engine::CallInfo info{sender, who ? who->nickname : std::string(), ServerTimestamp()};
    if (!view->second->CallRemote(m->second.asString(), a->second.asArray(), info))
        engine::LogWarning("rooms client: remote call ", m->second.asString(),
                           " has no method of that name or arguments that do not fit; dropped");
}

// ---- service ----------------------------------------------------------------------

void Client::Service() {
    std::int64_t now = clock_.NowMs();
    lastService_ = now;
    if (reportClientDisconnect_) {
        reportClientDisconnect_ = false;
        Notify([](ClientListener& l) { l.OnDisconnected(DisconnectCause::DisconnectByClientLogic); });
    }
    Message m;
    while (true) {
        bool got;
        {
            std::lock_guard lock(linkMutex_);
            got = link_ && link_->Receive(m);
        }
        if (!got) break;
        lastHeard_ = now;
        Handle(m);
    }
    ClientLink::Status status = ClientLink::Status::Closed;
    {
        std::lock_guard lock(linkMutex_);
        if (link_) status = link_->status();
    }
    if (link_) {
        if (status == ClientLink::Status::Failed) {
            Fail(DisconnectCause::ExceptionOnConnect);
        } else if (status == ClientLink::Status::Closed) {
            Fail(serverCause_.value_or(DisconnectCause::Exception));
        } else if (now - lastHeard_ >= settings_.clientTimeoutMs) {
            Fail(DisconnectCause::DisconnectByClientTimeout);
        } else if (status == ClientLink::Status::Open) {
            if (!helloSent_) {
                helloSent_ = true;
                helloSentAt_ = now;
                Request(msg::Hello(NextId(), settings_.appId, gameVersion_, userId_, nickname_, playerProps_));
            } else if (KeepAliveDue(now)) {
                lastPing_ = now;
                Send(msg::Ping(now));
            }
        }
    }
    Notify([](ClientListener& l) { l.OnService(); });
}

void Client::Handle(const Message& m) {
    switch (m.type) {
        case MsgType::Welcome: {
            token_ = m.str(field::welcomeToken);
            pending_.clear();
            SyncTime(m.i32(field::welcomeTime), helloSentAt_);
            state_ = ClientState::ConnectedToMaster;
            Notify([](ClientListener& l) { l.OnConnected(); });
            Notify([](ClientListener& l) { l.OnConnectedToMaster(); });
            if (rejoinPending_) {
                rejoinPending_ = false;
                state_ = ClientState::Joining;
                Request(msg::RejoinRoom(NextId(), lastRoom_, roomToken_));
            } else if (settings_.autoJoinLobby && state_ == ClientState::ConnectedToMaster) {
                JoinLobby();
            }
            return;
        }
        case MsgType::OpResult: return HandleResult(m);
        case MsgType::RoomList: {
            if (state_ != ClientState::JoinedLobby) return;
            std::vector<RoomInfo> entries;
            for (const auto& e : m.at(field::entries).asArray()) {
                RoomInfo info;
                if (RoomInfo::FromValue(e, info)) entries.push_back(info);
            }
            if (roomList_.Apply(m.at(field::full).asBool(), m.at(field::last).asBool(), std::move(entries)))
                Notify([&](ClientListener& l) { l.OnRoomListUpdate(roomList_.list()); });
            return;
        }
        case MsgType::Joined: return HandleJoined(m);
        case MsgType::Pong: {
            // Our own ping time echoed: anything outside this connection's life is a hostile server's.
            std::int64_t sentAt = m.i64(field::clientTime);
            if (sentAt < connectStarted_ || sentAt > clock_.NowMs()) {
                engine::LogWarning("rooms client: pong with a time this client never sent, ignored");
                return;
            }
            return SyncTime(m.i32(field::serverTime), sentAt);
        }
        case MsgType::Disconnect: serverCause_ = static_cast<DisconnectCause>(m.i32(field::cause)); return;
        default: break;
    }
    if (!InRoom() && state_ != ClientState::Leaving) return;  // room traffic after we left
    switch (m.type) {
        case MsgType::Event: return HandleEvent(m);
        case MsgType::PropsChanged: {
            int target = m.i32(field::changedTarget);
            const ValueMap& changed = m.map(field::changed);
            if (!room_.ApplyProperties(target, changed)) return;
            if (target == 0)
                Notify([&](ClientListener& l) { l.OnRoomPropertiesUpdate(changed); });
            else
                Notify([&](ClientListener& l) { l.OnPlayerPropertiesUpdate(target, changed); });
            return;
        }
        case MsgType::PlayerEntered: {
            ActorInfo a;
            if (!ActorInfo::FromValue(m.at(field::enteredActor), a)) return;
            room_.Enter(a);
            bool rejoined = m.at(field::rejoined).asBool();
            Notify([&](ClientListener& l) { l.OnPlayerEnteredRoom(a, rejoined); });
            return;
        }
        case MsgType::PlayerLeft: {
            bool inactive = m.at(field::inactive).asBool();
            ActorInfo a = room_.Leave(m.i32(field::leftActor), inactive);
            Notify([&](ClientListener& l) { l.OnPlayerLeftRoom(a, inactive); });
            return;
        }
        case MsgType::MasterSwitched: {
            int master = m.i32(field::masterActor);
            room_.SetMaster(master);
            Notify([&](ClientListener& l) { l.OnMasterClientSwitched(master); });
            return;
        }
        default: return;
    }
}

void Client::HandleResult(const Message& m) {
    auto it = pending_.find(m.requestId());
    if (it == pending_.end()) return;
    MsgType op = it->second;
    pending_.erase(it);
    auto code = static_cast<ResultCode>(m.i32(field::resultCode));
    const std::string& text = m.str(field::message);
    bool ok = code == ResultCode::Ok;
    switch (op) {
        case MsgType::Hello:  // refused before any session existed
            engine::LogWarning("rooms client: the server refused the connection: ", Name(code));
            return Fail(DisconnectCause::InvalidAuthentication);
        case MsgType::JoinLobby:
            if (ok && state_ == ClientState::JoiningLobby) {
                state_ = ClientState::JoinedLobby;
                Notify([](ClientListener& l) { l.OnJoinedLobby(); });
            }
            return;
        case MsgType::LeaveLobby:
            if (ok && state_ == ClientState::JoinedLobby) {
                state_ = ClientState::ConnectedToMaster;
                roomList_.Clear();
                Notify([](ClientListener& l) { l.OnLeftLobby(); });
            }
            return;
        case MsgType::LeaveRoom:
            if (ok) {
                room_.Clear();
                lastRoom_.clear();
                roomToken_.clear();
                state_ = ClientState::ConnectedToMaster;
                Notify([](ClientListener& l) { l.OnLeftRoom(); });
                if (settings_.autoJoinLobby) JoinLobby();
            }
            return;
        case MsgType::CreateRoom:
        case MsgType::JoinRoom:
        case MsgType::JoinOrCreate:
        case MsgType::JoinRandom:
        case MsgType::RejoinRoom: {
            // The server keeps a failed joiner where it was: in the lobby, or (rejoin) outside it.
            bool fromLobby = op != MsgType::RejoinRoom;
            state_ = fromLobby ? ClientState::JoinedLobby : ClientState::ConnectedToMaster;
            engine::LogInfo("rooms client: ", Name(op), " failed: ", Name(code), " ", text);
            if (op == MsgType::CreateRoom)
                Notify([&](ClientListener& l) { l.OnCreateRoomFailed(code, text); });
            else if (op == MsgType::JoinRandom)
                Notify([&](ClientListener& l) { l.OnJoinRandomFailed(code, text); });
            else
                Notify([&](ClientListener& l) { l.OnJoinRoomFailed(code, text); });
            return;
        }
        default:
            if (ok) return;
            engine::LogWarning("rooms client: ", Name(op), " refused: ", Name(code), " ", text);
            Notify([&](ClientListener& l) { l.OnRequestRefused(m.requestId(), op, code); });
            return;
    }
}

void Client::HandleJoined(const Message& m) {
    auto it = pending_.find(m.requestId());
    if (it == pending_.end()) return;
    bool rejoin = it->second == MsgType::RejoinRoom;
    pending_.erase(it);
    RoomSnapshot snap;
    if (!RoomSnapshot::FromValue(m.at(field::snapshot), snap)) {
        engine::LogError("rooms client: malformed room snapshot");
        return Fail(DisconnectCause::Exception);
    }
    roomList_.Clear();
    room_.Load(std::move(snap));
    lastRoom_ = room_.name();
    if (!rejoin) roomToken_ = token_;
    state_ = ClientState::Joined;
    Notify([](ClientListener& l) { l.OnJoinedRoom(); });
}

void Client::HandleEvent(const Message& m) {
    int code = m.i32(field::eventCode);
    int sender = m.i32(field::eventSender);
    if (code == kRpcEvent) RunRpc(m.at(field::eventContent), sender);
    Notify([&](ClientListener& l) { l.OnEvent(code, m.at(field::eventContent), sender); });
}

bool Client::KeepAliveDue(std::int64_t now) const {
    // Also when nothing came for a while: a client that only sends would
    // otherwise hear nothing and time out.
    std::int64_t period = keepAliveMs_.load();
    return now - lastPing_ >= period && (now - lastSent_.load() >= period || now - lastHeard_ >= period);
}

// ---- time ---------------------------------------------------------------------------

void Client::SyncTime(std::int32_t serverTime, std::int64_t sentAt) {
    std::int64_t now = clock_.NowMs();
    std::int64_t rtt = std::max<std::int64_t>(0, now - sentAt);
    serverTimeBase_ = serverTime;
    serverTimeLocal_ = now - rtt / 2;
}

std::int32_t Client::ServerTimestamp() const {
    std::int64_t elapsed = clock_.NowMs() - serverTimeLocal_;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(serverTimeBase_) + static_cast<std::uint32_t>(elapsed));
}

// ---- fallback keep-alive --------------------------------------------------------------

void Client::StopFallbackThread() {
    {
        std::lock_guard lock(fallbackMutex_);
        fallbackStop_ = true;
    }
    fallbackWake_.notify_all();
    if (fallback_.joinable()) fallback_.join();
    settings_.fallbackThread = false;
}

void Client::FallbackLoop() {
    std::unique_lock lock(fallbackMutex_);
    while (!fallbackWake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return fallbackStop_; })) {
        std::int64_t now = clock_.NowMs();
        std::int64_t idle = now - lastService_.load();
        if (idle <= 1000 || idle > backgroundTimeoutMs_.load()) continue;
        if (now - lastSent_.load() < keepAliveMs_.load()) continue;
        std::lock_guard linkLock(linkMutex_);
        if (link_ && link_->status() == ClientLink::Status::Open) {
            link_->Send(msg::Ping(now));
            lastSent_ = now;
        }
    }
}

}  // namespace rooms
