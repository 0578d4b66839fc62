#pragma once
// The connection states of the rooms client; the names are shown in debug labels.

namespace rooms {

enum class ClientState {
    Disconnected, Connecting, ConnectedToMaster, JoiningLobby, JoinedLobby, Joining, Joined, Leaving, Disconnecting,
};

inline const char* Name(ClientState s) {
    switch (s) {
        case ClientState::Disconnected: return "Disconnected";
        case ClientState::Connecting: return "Connecting";
        case ClientState::ConnectedToMaster: return "ConnectedToMaster";
        case ClientState::JoiningLobby: return "JoiningLobby";
        case ClientState::JoinedLobby: return "JoinedLobby";
        case ClientState::Joining: return "Joining";
        case ClientState::Joined: return "Joined";
        case ClientState::Leaving: return "Leaving";
        case ClientState::Disconnecting: return "Disconnecting";
    }
    return "?";
}

}  // namespace rooms
