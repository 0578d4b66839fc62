#pragma once
// What a board hears from its turn manager.

#include <string>

namespace rooms {

class TurnListener {
public:
    virtual ~TurnListener() = default;
    virtual void OnTurnBegins(int /*turn*/) {}
    virtual void OnTurnCompleted(int /*turn*/) {}
    virtual void OnPlayerMove(int /*actor*/, int /*turn*/, const std::string& /*move*/) {}
    virtual void OnPlayerFinished(int /*actor*/, int /*turn*/, const std::string& /*move*/) {}
    virtual void OnTurnTimeEnds(int /*turn*/) {}
};

}  // namespace rooms
