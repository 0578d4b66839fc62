#pragma once
// A client's end of one connection. Arrived messages are queued by the
// transport and taken on the main thread; Send is safe from any thread.

#include <string>

#include "rooms/Protocol.h"

namespace rooms {

class ClientLink {
public:
    enum class Status { Connecting, Open, Failed, Closed };

    virtual ~ClientLink() = default;
    // Failed: never connected. Closed: lost or closed, and every message that
    // arrived before has been taken.
    virtual Status status() const = 0;
    virtual void Send(const Message& m) = 0;
    // The next arrived message; false when none is waiting.
    virtual bool Receive(Message& out) = 0;
    virtual void Close() = 0;
};

}  // namespace rooms
