#pragma once
// Opens client connections to a rooms server (TCP, or the in-process one of tests).

#include <memory>
#include <string>

#include "rooms/ClientLink.h"

namespace rooms {

class Connector {
public:
    virtual ~Connector() = default;
    virtual std::unique_ptr<ClientLink> Open(const std::string& address) = 0;
};

}  // namespace rooms
