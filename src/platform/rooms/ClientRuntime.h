#pragma once
// The rooms client of one device (one engine World), serviced once a frame in
// the network phase on the device's thread:
//
//   rooms::Client& rc = engine::World::Current().Service<rooms::ClientRuntime>().client();
//
// The client talks TCP on the real clock unless Use() named another transport
// and clock first (the multi-device tests use the in-process service).

#include <memory>

#include "rooms/Client.h"
#include "rooms/Connector.h"
#include "rooms/SteadyClock.h"

namespace engine {
class World;
}

namespace rooms {

class ClientRuntime {
public:
    ClientRuntime();
    ~ClientRuntime();
    ClientRuntime(const ClientRuntime&) = delete;
    ClientRuntime& operator=(const ClientRuntime&) = delete;

    // Only before the first client(); false afterwards.
    bool Use(Connector& connector, const Clock& clock);
    Client& client();

private:
    engine::World& world_;
    int handler_;
    Connector* connector_ = nullptr;
    const Clock* clock_ = nullptr;
    std::unique_ptr<Connector> ownConnector_;
    SteadyClock steady_;
    std::unique_ptr<Client> client_;
};

}  // namespace rooms
