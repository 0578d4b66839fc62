#pragma once
// The rooms service inside the test process: clients connect through
// connectors of named endpoints (devices), each with a host address that
// several endpoints may share; bytes travel with a per-endpoint delay and
// jitter on a shared virtual clock, and Pump() hands what is due to the server,
// cut into frames as the TCP server's reader does. A cut endpoint loses
// everything in both directions, so both sides time out as they would over
// TCP. As over TCP, a client that does not take what it is sent is dropped past
// the server's send-queue limit, and bytes a closed connection still holds are
// dropped after the close time-out. Delivery order is deterministic for a
// given seed.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

    // `address` is the endpoint's host address as the server sees it; empty: its own.
    std::unique_ptr<Connector> MakeConnector(const std::string& endpoint, const std::string& address = "");

    void SetConditions(const std::string& endpoint, LinkConditions conditions);
    void Cut(const std::string& endpoint);
    void Restore(const std::string& endpoint);
    // Ends the endpoint's connections at once: its client sees Disconnect{cause},
    // the server a closed connection.
    void InjectFailure(const std::string& endpoint, DisconnectCause cause);
    // A message from the endpoint that `refusal` gives a code never reaches
    // the server: the client gets that code as the request's result instead
    // (a refusal no limit of the test reaches). Empty: every message passes.
    using Refusal = std::function<std::optional<ResultCode>(const Message&)>;
    void RefuseRequests(const std::string& endpoint, Refusal refusal);
    // Raw bytes from the endpoint's current connection to the server (frames,
    // parts of frames or any garbage). With no connection yet, opens one
    // that no client uses.
    void SendRaw(const std::string& endpoint, std::vector<std::uint8_t> bytes);

    // One whole frame from the server to the endpoint's client, as a hostile server would send it.
    void SendRawToClient(const std::string& endpoint, std::vector<std::uint8_t> frame);

    // What the server side holds: connections not yet finished (a closed one
    // counts while it still holds bytes for its client), read buffers, and
    // bytes queued for clients.
    std::size_t OpenConnections();
    std::size_t ReadBufferBytes();
    std::size_t QueuedBytes();

    // Accepts new connections, delivers due messages to the server, then ticks it.
    void Pump();

    struct Pipe;

private:
    struct Endpoint;
    class ConnectorImpl;
    friend class ConnectorImpl;
    std::shared_ptr<Pipe> OpenPipe(const std::string& endpoint);
    Endpoint& EndpointFor(const std::string& name);
    std::optional<ResultCode> RefusalOf(const Pipe& pipe, const Message& m);
    template <class Fn>
    std::size_t SumOverPipes(Fn fn);

    VirtualClock& clock_;
    RoomService& service_;
    const std::uint64_t seed_;
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Endpoint>> endpoints_;
    std::vector<std::shared_ptr<Pipe>> pipes_;
};

}  // namespace rooms
