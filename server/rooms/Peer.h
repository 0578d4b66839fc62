#pragma once
// The server's end of one client connection, as the room logic sees it.
// Send and Close are safe from any thread and never block.

#include <string>

#include "rooms/Protocol.h"

namespace rooms {

class Peer {
public:
    virtual ~Peer() = default;
    virtual void Send(const Message& m) = 0;
    // Sends Disconnect{cause} (unless cause is None), then closes the connection.
    virtual void Close(DisconnectCause cause) = 0;
    // The remote address, for logs.
    virtual std::string Describe() const = 0;
};

}  // namespace rooms
