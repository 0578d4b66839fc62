#pragma once
// What a board hears from its turn manager.

#include <string>

#include "rooms/Protocol.h"

namespace rooms {

class TurnListener {
public:
    virtual ~TurnListener() = default;
    virtual void OnTurnBegins(int /*turn*/) {}
    virtual void OnTurnCompleted(int /*turn*/) {}
    virtual void OnPlayerMove(int /*actor*/, int /*turn*/, const std::string& /*move*/) {}
    virtual void OnPlayerFinished(int /*actor*/, int /*turn*/, const std::string& /*move*/) {}
    virtual void OnTurnTimeEnds(int /*turn*/) {}
    // The server refused this device's move for good: no device handles it.
    virtual void OnMoveRefused(const std::string& /*move*/, bool /*finished*/) {}
    // Likewise for a remote call sent with TurnManager::SendCall.
    virtual void OnCallRefused(const std::string& /*method*/, const ValueArray& /*args*/) {}
};

}  // namespace rooms
