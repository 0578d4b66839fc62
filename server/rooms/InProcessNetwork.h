#pragma once
// The rooms service inside the test process: clients connect through
// connectors of named endpoints (devices), messages travel as encoded frames
// with a per-endpoint delay and jitter on a shared virtual clock, and Pump()
// hands what is due to the server. A cut endpoint loses everything in both
// directions, so both sides time out as they would over TCP. Delivery order is
// deterministic for a given seed.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "RoomService.h"
#include "rooms/Connector.h"
#include "rooms/VirtualClock.h"

namespace rooms {

struct LinkConditions {
    std::int64_t delayMs = 0;
    std::int64_t jitterMs = 0;  // each message takes up to this much longer, order kept
};

class InProcessNetwork {
public:
    InProcessNetwork(VirtualClock& clock, RoomService& service, std::uint64_t seed = 1);
    ~InProcessNetwork();

    std::unique_ptr<Connector> MakeConnector(const std::string& endpoint);

    void SetConditions(const std::string& endpoint, LinkConditions conditions);
    void Cut(const std::string& endpoint);
    void Restore(const std::string& endpoint);
    // Ends the endpoint's connections at once: its client sees Disconnect{cause},
    // the server a closed connection.
    void InjectFailure(const std::string& endpoint, DisconnectCause cause);
    // Raw bytes from the endpoint's current connection to the server (a frame or any garbage).
    void SendRaw(const std::string& endpoint, std::vector<std::uint8_t> bytes);

    // Accepts new connections, delivers due messages to the server, then ticks it.
    void Pump();

    struct Pipe;

private:
    struct Endpoint;
    class ConnectorImpl;
    friend class ConnectorImpl;
    std::shared_ptr<Pipe> OpenPipe(const std::string& endpoint);
    Endpoint& EndpointFor(const std::string& name);

    VirtualClock& clock_;
    RoomService& service_;
    const std::uint64_t seed_;
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Endpoint>> endpoints_;
    std::vector<std::shared_ptr<Pipe>> pipes_;
};

}  // namespace rooms
