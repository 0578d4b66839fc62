/*
 * Replaces the TCP network inside one process: clients hold links, the room service holds peers,
 * and the two meet in a Pipe, which queues bytes each way with delivery times on a virtual clock.
 * Clients may send and receive from their own threads, but their bytes reach the service only in
 * Pump, which accepts connections, delivers what is due in a fixed order and then ticks the
 * service. The network's mutex guards the endpoints and the list of pipes, and each pipe's mutex
 * its queues and flags. Where both are held, the network's is taken first.
 */
#include "InProcessNetwork.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <random>
#include <tuple>

#include "engine/Log.h"
#include "rooms/FrameSplitter.h"
#include "rooms/WireCodec.h"

namespace rooms {

// Read by device threads while the test thread may change them.
struct InProcessNetwork::Endpoint {
    std::string name;
    std::string address;
    std::atomic<std::int64_t> delayMs{0}, jitterMs{0};
    std::atomic<bool> cut{false};
    std::shared_ptr<Pipe> current;  // guarded by the network's mutex
    Refusal refusal;                // likewise
    std::uint64_t connections = 0;  // likewise
};

// One connection. Each direction is a queue of byte chunks with their
// delivery time; an empty chunk stands for "the sender closed".
struct InProcessNetwork::Pipe {
    struct Item {
        std::int64_t due;
        std::vector<std::uint8_t> bytes;
    };
    std::uint64_t endpointSeq = 0;  // the endpoint's n-th connection
    // The network's map holds endpoints by unique_ptr, so this address stays put when more are
    // added.
    Endpoint* endpoint = nullptr;
    const VirtualClock* clock = nullptr;
    std::size_t maxQueued = 0;
    std::int64_t closeTimeoutMs = 0;
    std::mutex mutex;
    std::mt19937_64 random;
    std::deque<Item> toServer, toClient;
    std::size_t queuedToClient = 0;  // bytes the client has not taken
    std::int64_t lastDueServer = 0, lastDueClient = 0;
    bool accepted = false, refused = false;
    // clientSawClose is set when the client reads the end mark, which may be long after
    // serverClosed.
    bool clientClosed = false, serverClosed = false, clientSawClose = false;
    std::int64_t closedAt = 0;
    std::string overflow;  // why the pipe closed itself, for the server to hear at the next Pump
    std::shared_ptr<Session> session;
    FrameSplitter splitter;  // the server's reader; only Pump uses it

    // The caller holds the pipe's mutex. A chunk is never due before the one ahead of it, so
    // jitter cannot reorder a stream: with a delay of 100, a chunk sent at 0 with jitter 40 is due
    // at 140, and one sent at 10 with jitter 5 also at 140, not at 115.
    void Push(std::deque<Item>& queue, std::int64_t& lastDue, std::vector<std::uint8_t> bytes) {
        if (endpoint->cut) return;
        std::int64_t spread = endpoint->jitterMs.load();
        // The + 1 lets the jitter reach the full spread.
        std::int64_t jitter = spread > 0 ? static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(spread + 1)) : 0;
        lastDue = std::max(lastDue, clock->NowMs() + endpoint->delayMs.load() + jitter);
        queue.push_back(Item{lastDue, std::move(bytes)});
    }
    void ToServer(std::vector<std::uint8_t> bytes) { Push(toServer, lastDueServer, std::move(bytes)); }
    void ToClient(std::vector<std::uint8_t> bytes) {
        // Tested before counting: Push drops the chunk on a cut endpoint, and bytes counted but
        // never queued would not be subtracted again.
        if (endpoint->cut) return;
        queuedToClient += bytes.size();
        Push(toClient, lastDueClient, std::move(bytes));
    }
    // The server's side ends; the client sees the close after what is queued.
    void CloseServerSide() {
        ToClient({});
        serverClosed = true;
        closedAt = clock->NowMs();
    }
    // Drops what the client has not taken; it sees the connection end.
    void DropToClient() {
        toClient.clear();
        queuedToClient = 0;
        // Due at 0 and put in directly, so neither delay, jitter nor a cut holds the end mark
        // back.
        toClient.push_back(Item{0, {}});
    }
};

namespace {

// The pipe owns its session, so a peer kept by that session must hold the pipe weakly, or the two
// would keep each other alive. Once the pipe is gone, sending and closing do nothing.
class PipePeer : public Peer {
public:
    PipePeer(std::weak_ptr<InProcessNetwork::Pipe> pipe, std::string name, std::string address)
        : pipe_(std::move(pipe)), name_(std::move(name)), address_(std::move(address)) {}
    void SendFrame(const std::vector<std::uint8_t>& frame) override {
        auto p = pipe_.lock();
        if (!p) return;
        std::lock_guard lock(p->mutex);
        if (p->serverClosed) return;
        p->ToClient(frame);
        // Measured after queueing: with a limit of 1000, 900 bytes waiting and a frame of 200, all
        // 1100 are dropped, while exactly 1000 may stay. The service may be the caller here and
        // the pipe's mutex is held, so the reason is only left in `overflow` for Pump.
        if (p->queuedToClient > p->maxQueued) {
            p->overflow = "send queue over " + std::to_string(p->maxQueued) + " bytes";
            p->DropToClient();
            p->serverClosed = true;
        }
    }
    void Close(DisconnectCause cause) override {
        auto p = pipe_.lock();
        if (!p) return;
        std::lock_guard lock(p->mutex);
        if (p->serverClosed) return;
        // The cause goes ahead of the end mark, so the client reads why before it sees the close.
        if (cause != DisconnectCause::None) p->ToClient(WireCodec::EncodeFrame(msg::Disconnect(cause)));
        p->CloseServerSide();
    }
    std::string Describe() const override { return name_; }
    std::string Address() const override { return address_; }

private:
    std::weak_ptr<InProcessNetwork::Pipe> pipe_;
    std::string name_, address_;
};

// Shares ownership of the pipe, so it can still read the last frames and its status after Pump has
// let the pipe go.
class PipeLink : public ClientLink {
public:
    explicit PipeLink(std::shared_ptr<InProcessNetwork::Pipe> pipe) : pipe_(std::move(pipe)) {}
    ~PipeLink() override { Close(); }

    Status status() const override {
        std::lock_guard lock(pipe_->mutex);
        if (pipe_->refused) return Status::Failed;
        // Tested before `accepted`, because a client may close a link that no Pump has accepted
        // yet.
        if (pipe_->clientClosed || pipe_->clientSawClose) return Status::Closed;
        if (!pipe_->accepted) return Status::Connecting;
        return Status::Open;
    }
    void Send(const Message& m) override {
        std::lock_guard lock(pipe_->mutex);
        // The server's close is not tested: a client can go on sending until it has read the end
        // mark, and Pump discards those bytes.
        if (!pipe_->clientClosed && !pipe_->clientSawClose) pipe_->ToServer(WireCodec::EncodeFrame(m));
    }
    bool Receive(Message& out) override {
        std::lock_guard lock(pipe_->mutex);
        auto& q = pipe_->toClient;
        // Looking at the front is enough, since due times do not decrease along the queue.
        if (pipe_->clientClosed || q.empty() || q.front().due > pipe_->clock->NowMs()) return false;
        std::vector<std::uint8_t> frame = std::move(q.front().bytes);
        q.pop_front();
        pipe_->queuedToClient -= frame.size();
        // The end mark gives false, just as an empty queue does; the caller tells the two apart by
        // status().
        if (frame.empty()) {
            pipe_->clientSawClose = true;
            return false;
        }
        std::string why;
        if (WireCodec::DecodeBody(frame.data() + WireCodec::kHeader, frame.size() - WireCodec::kHeader, out, why))
            return true;
        // As the TCP link does: a bad frame from the server ends the connection.
        engine::LogWarning("rooms client: bad frame from the server: ", why);
        pipe_->clientSawClose = true;
        // Also makes a later Close return early, so the server gets one end mark and not two.
        pipe_->clientClosed = true;
        pipe_->ToServer({});
        return false;
    }
    void Close() override {
        std::lock_guard lock(pipe_->mutex);
        if (pipe_->clientClosed) return;
        pipe_->clientClosed = true;
        // Queued behind what was sent before, so the server handles those messages first.
        pipe_->ToServer({});
    }

private:
    std::shared_ptr<InProcessNetwork::Pipe> pipe_;
};

}  // namespace

class InProcessNetwork::ConnectorImpl : public Connector {
public:
    ConnectorImpl(InProcessNetwork& net, std::string endpoint) : net_(net), endpoint_(std::move(endpoint)) {}
    // The argument is ignored: the endpoint named in MakeConnector decides, and each call opens a
    // new pipe.
    std::unique_ptr<ClientLink> Open(const std::string&) override {
        return std::make_unique<PipeLink>(net_.OpenPipe(endpoint_));
    }

private:
    InProcessNetwork& net_;
    std::string endpoint_;
};

InProcessNetwork::InProcessNetwork(VirtualClock& clock, RoomService& service, std::uint64_t seed)
    : clock_(clock), service_(service), seed_(seed) {}

InProcessNetwork::~InProcessNetwork() = default;

std::unique_ptr<Connector> InProcessNetwork::MakeConnector(const std::string& endpoint, const std::string& address) {
    std::lock_guard lock(mutex_);
    Endpoint& e = EndpointFor(endpoint);
    // An empty address keeps the present one, which for a new endpoint is its name.
    if (!address.empty()) e.address = address;
    return std::make_unique<ConnectorImpl>(*this, endpoint);
}

// The caller holds the network's mutex. Endpoints are made at first mention, so conditions can be
// set before a device connects.
InProcessNetwork::Endpoint& InProcessNetwork::EndpointFor(const std::string& name) {
    auto& e = endpoints_[name];
    if (!e) {
        e = std::make_unique<Endpoint>();
        e->name = name;
        e->address = name;
    }
    return *e;
}

// Only lists the connection. The service hears of it at the next Pump, and until then the link
// reports Connecting.
std::shared_ptr<InProcessNetwork::Pipe> InProcessNetwork::OpenPipe(const std::string& endpoint) {
    std::lock_guard lock(mutex_);
    auto pipe = std::make_shared<Pipe>();
    pipe->endpoint = &EndpointFor(endpoint);
    pipe->endpointSeq = ++pipe->endpoint->connections;
    pipe->clock = &clock_;
    pipe->maxQueued = service_.context().options.maxQueuedBytes;
    pipe->closeTimeoutMs = service_.context().options.closeTimeoutMs;
    // Each pipe draws its own jitter, so device threads never share a generator;
    // the seed depends on who connects, not on which thread came first.
    pipe->random.seed(seed_ * 1000003 + std::hash<std::string>{}(endpoint) + pipe->endpointSeq);
    pipe->endpoint->current = pipe;
    pipes_.push_back(pipe);
    return pipe;
}

// Holds for chunks sent from now on; those already queued keep their delivery time.
void InProcessNetwork::SetConditions(const std::string& endpoint, LinkConditions conditions) {
    std::lock_guard lock(mutex_);
    Endpoint& e = EndpointFor(endpoint);
    e.delayMs = conditions.delayMs;
    e.jitterMs = conditions.jitterMs;
}

void InProcessNetwork::RefuseRequests(const std::string& endpoint, Refusal refusal) {
    std::lock_guard lock(mutex_);
    EndpointFor(endpoint).refusal = std::move(refusal);
}

// Copies the function under the lock and calls it outside, so that it may itself use the network
// without meeting a mutex this thread holds.
std::optional<ResultCode> InProcessNetwork::RefusalOf(const Pipe& pipe, const Message& m) {
    Refusal refusal;
    {
        std::lock_guard lock(mutex_);
        refusal = pipe.endpoint->refusal;
    }
    return refusal ? refusal(m) : std::nullopt;
}

void InProcessNetwork::Cut(const std::string& endpoint) {
    std::lock_guard lock(mutex_);
    Endpoint& e = EndpointFor(endpoint);
    // Set before the queues are cleared: Push tests it under the pipe's mutex, so nothing can slip
    // in behind the clearing. Neither side is told, and both see only silence.
    e.cut = true;
    for (auto& p : pipes_) {
        if (p->endpoint != &e) continue;
        std::lock_guard pipeLock(p->mutex);
        p->toServer.clear();
        p->toClient.clear();
        p->queuedToClient = 0;
    }
}

// Open pipes carry new bytes again; what the cut dropped is not sent again, and links refused
// meanwhile stay refused.
void InProcessNetwork::Restore(const std::string& endpoint) {
    std::lock_guard lock(mutex_);
    EndpointFor(endpoint).cut = false;
}

void InProcessNetwork::InjectFailure(const std::string& endpoint, DisconnectCause cause) {
    std::shared_ptr<Pipe> pipe;
    {
        std::lock_guard lock(mutex_);
        pipe = EndpointFor(endpoint).current;
    }
    if (!pipe) return;
    std::shared_ptr<Session> session;
    {
        std::lock_guard lock(pipe->mutex);
        auto last = WireCodec::EncodeFrame(msg::Disconnect(cause));
        pipe->toClient.clear();
        // Read here because the move on the next line empties `last`.
        pipe->queuedToClient = last.size();
        pipe->toClient.push_back(Pipe::Item{0, std::move(last)});
        pipe->toClient.push_back(Pipe::Item{0, {}});
        pipe->toServer.clear();
        pipe->serverClosed = true;
        // Taken out of the pipe, so that Pump finds no session there and does not report the close
        // a second time.
        session = std::move(pipe->session);
    }
    if (session) service_.Closed(session);
}

void InProcessNetwork::SendRaw(const std::string& endpoint, std::vector<std::uint8_t> bytes) {
    std::shared_ptr<Pipe> pipe;
    {
        std::lock_guard lock(mutex_);
        pipe = EndpointFor(endpoint).current;
    }
    if (!pipe) pipe = OpenPipe(endpoint);
    // An empty chunk would mean a close, so empty input does no more than make sure the endpoint
    // has had a connection.
    if (bytes.empty()) return;
    std::lock_guard lock(pipe->mutex);
    pipe->ToServer(std::move(bytes));
}

void InProcessNetwork::SendRawToClient(const std::string& endpoint, std::vector<std::uint8_t> frame) {
    std::shared_ptr<Pipe> pipe;
    {
        std::lock_guard lock(mutex_);
        pipe = EndpointFor(endpoint).current;
    }
    if (!pipe) return;
    std::lock_guard lock(pipe->mutex);
    pipe->ToClient(std::move(frame));
}

// Counts accepted pipes only. `fn` runs with both mutexes held, so it must not call back into the
// network.
template <class Fn>
std::size_t InProcessNetwork::SumOverPipes(Fn fn) {
    std::lock_guard lock(mutex_);
    std::size_t total = 0;
    for (auto& p : pipes_) {
        std::lock_guard pipeLock(p->mutex);
        if (p->accepted) total += fn(*p);
    }
    return total;
}

std::size_t InProcessNetwork::OpenConnections() {
    // A pipe the server has closed still counts while the client has bytes to take, as a socket
    // does that is still sending.
    return SumOverPipes([](const Pipe& p) -> std::size_t { return !p.serverClosed || p.queuedToClient > 0; });
}

std::size_t InProcessNetwork::ReadBufferBytes() {
    return SumOverPipes([](const Pipe& p) { return p.serverClosed ? 0 : p.splitter.capacity(); });
}

std::size_t InProcessNetwork::QueuedBytes() {
    return SumOverPipes([](const Pipe& p) { return p.queuedToClient; });
}

// One step of the network at the clock's present time. Two threads must not run it at once,
// because the splitters are fed without a lock.
void InProcessNetwork::Pump() {
    std::vector<std::shared_ptr<Pipe>> pipes;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(pipes_, [](const std::shared_ptr<Pipe>& p) {
            std::lock_guard pipeLock(p->mutex);
            // A pipe closed at one end stays: the client may have frames left to take, or the
            // server an end mark to read.
            return p->serverClosed && p->clientClosed;
        });
        // The copy lets the rest run without the network's mutex; connections opened meanwhile
        // wait for the next Pump.
        pipes = pipes_;
    }
    // Devices on several threads open connections in any order: handle them by name.
    std::sort(pipes.begin(), pipes.end(), [](const std::shared_ptr<Pipe>& a, const std::shared_ptr<Pipe>& b) {
        return std::tie(a->endpoint->name, a->endpointSeq) < std::tie(b->endpoint->name, b->endpointSeq);
    });
    std::int64_t now = clock_.NowMs();
    // Accept new connections (a cut endpoint refuses them).
    for (auto& p : pipes) {
        std::unique_lock lock(p->mutex);
        if (p->accepted || p->refused) continue;
        if (p->endpoint->cut) {
            p->refused = true;
            continue;
        }
        p->accepted = true;
        // The service may send through the new peer while still in Open, and SendFrame needs this
        // mutex.
        lock.unlock();
        auto session = service_.Open(std::make_shared<PipePeer>(
            p, p->endpoint->name + "#" + std::to_string(p->endpointSeq), p->endpoint->address));
        lock.lock();
        p->session = session;
    }
    // Pipes that dropped their client, and closed ones whose client did not
    // take the rest in time.
    std::vector<std::pair<std::shared_ptr<Session>, std::string>> overflowed;
    for (auto& p : pipes) {
        std::lock_guard lock(p->mutex);
        if (!p->overflow.empty()) {
            // Collected now and reported after the loop, when no pipe is locked, since the service
            // may respond by using a peer.
            if (p->session) overflowed.emplace_back(p->session, std::move(p->overflow));
            p->overflow.clear();
        }
        // With a limit of 500, a pipe closed at 1000 loses its unread frames from 1500 on.
        if (p->serverClosed && p->queuedToClient > 0 && now - p->closedAt >= p->closeTimeoutMs) p->DropToClient();
    }
    for (auto& [session, why] : overflowed) service_.Closed(session, why);
    // Everything due, in (time, connection, order sent): the same for every run.
    struct Due {
        std::int64_t due;
        std::size_t pipe;  // place in the sorted list
        // Chunks of one pipe may share a due time and std::sort is not stable, so their order has
        // to be part of the key.
        std::size_t index;
        std::shared_ptr<Pipe> owner;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Due> due;
    for (std::size_t k = 0; k < pipes.size(); ++k) {
        auto& p = pipes[k];
        std::lock_guard lock(p->mutex);
        std::size_t i = 0;
        // All due chunks are gathered before the first is delivered, so bytes sent in response
        // wait for the next Pump even with no delay.
        while (!p->toServer.empty() && p->toServer.front().due <= now) {
            due.push_back(Due{p->toServer.front().due, k, i++, p, std::move(p->toServer.front().bytes)});
            p->toServer.pop_front();
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return std::tie(a.due, a.pipe, a.index) < std::tie(b.due, b.pipe, b.index); });
    for (auto& d : due) {
        std::shared_ptr<Session> session;
        {
            std::lock_guard lock(d.owner->mutex);
            // Read again for each chunk, because an earlier one in this round may have led the
            // service to close the pipe. Later data is then dropped, but an end mark still gets
            // through.
            if (d.owner->serverClosed && !d.bytes.empty()) continue;
            session = d.owner->session;
        }
        if (!session) continue;
        if (d.bytes.empty()) {
            service_.Closed(session, "closed by the peer");
            continue;
        }
        std::string why;
        // The splitter stays with the pipe, so a frame may arrive in several chunks. A failure is
        // passed to Reject only when it comes with a reason.
        if (!d.owner->splitter.Feed(
                d.bytes.data(), d.bytes.size(),
                [&](const Message& m) {
                    // A refused request is answered here under its own id and never reaches the
                    // service. RefusalOf takes the network's mutex, so it must run before the
                    // pipe's is locked.
                    if (std::optional<ResultCode> code = RefusalOf(*d.owner, m)) {
                        std::lock_guard lock(d.owner->mutex);
                        d.owner->ToClient(
                            WireCodec::EncodeFrame(msg::OpResult(m.requestId(), *code, "refused by the network")));
                        return;
                    }
                    service_.Receive(session, m);
                },
                why) &&
            !why.empty())
            service_.Reject(session, why);
    }
    // Last, so that the service has received everything due by now before it ticks.
    service_.Tick();
}

}  // namespace rooms
