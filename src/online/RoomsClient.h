#pragma once
// The rooms client of the current device.

#include "engine/World.h"
#include "rooms/ClientRuntime.h"

namespace online {

inline rooms::Client& RoomsClient() { return engine::World::Current().Service<rooms::ClientRuntime>().client(); }

}  // namespace online
