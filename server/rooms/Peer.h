#pragma once
// The server's end of one client connection, as the room logic sees it.
// Send and Close are safe from any thread and never block.

#include <cstdint>
#include <string>
#include <vector>

#include "rooms/Protocol.h"
#include "rooms/WireCodec.h"

namespace rooms {

class Peer {
public:
    virtual ~Peer() = default;
    // One whole frame as WireCodec makes it: a message for several peers is encoded once.
    virtual void SendFrame(const std::vector<std::uint8_t>& frame) = 0;
    void Send(const Message& m) { SendFrame(WireCodec::EncodeFrame(m)); }
    // Sends Disconnect{cause} (unless cause is None), then closes the connection.
    virtual void Close(DisconnectCause cause) = 0;
    // The remote end, for logs.
    virtual std::string Describe() const = 0;
    // The remote host without the port, for the per-address limits.
    virtual std::string Address() const = 0;
};

}  // namespace rooms
