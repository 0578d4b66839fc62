#pragma once
// The callbacks of the rooms client; all run inside Client::Service() on the
// thread that calls it. Override what you need.

#include <cstdint>
#include <string>
#include <vector>

#include "rooms/ActorInfo.h"
#include "rooms/RoomInfo.h"

namespace rooms {

class ClientListener {
public:
    virtual ~ClientListener() = default;

    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnConnectionAttemptFailed(DisconnectCause) {}
    virtual void OnConnectionFailed(DisconnectCause) {}
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>&) {}
    virtual void OnCreateRoomFailed(ResultCode, const std::string&) {}
    virtual void OnJoinRoomFailed(ResultCode, const std::string&) {}
    virtual void OnJoinRandomFailed(ResultCode, const std::string&) {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const ActorInfo&, bool /*rejoined*/) {}
    virtual void OnPlayerLeftRoom(const ActorInfo&, bool /*inactive*/) {}
    virtual void OnRoomPropertiesUpdate(const ValueMap&) {}
    virtual void OnPlayerPropertiesUpdate(int /*actor*/, const ValueMap&) {}
    virtual void OnMasterClientSwitched(int /*newMaster*/) {}
    // Every event; a remote call's (Client::kRpcEvent) once the call has run.
    virtual void OnEvent(int /*code*/, const Value& /*content*/, int /*sender*/) {}
    // The server refused request `requestId` (Client::LastRequestId() after the
    // call that sent it); a refused update or event reached nobody.
    virtual void OnRequestRefused(std::uint32_t /*requestId*/, MsgType, ResultCode) {}
    // At the end of every Service() call (the turn manager's clock uses it).
    virtual void OnService() {}
};

}  // namespace rooms
