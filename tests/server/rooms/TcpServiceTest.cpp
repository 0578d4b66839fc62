// The same guarantees against a real `ludo-rooms` process over loopback TCP,
// and bad input that must not disturb anyone else.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <asio.hpp>
#include <chrono>
#include <thread>

#include "ServerProcess.h"
#include "fixtures/RoomsTestbed.h"
#include "rooms/Client.h"
#include "rooms/SteadyClock.h"
#include "rooms/TcpConnector.h"
#include "rooms/WireCodec.h"

using namespace rooms;
using rooms::testing::Recorder;

namespace {

// One player's client together with the recorder that listens to it. The client is declared first
// because the recorder is constructed from it. The client is given the recorder's address, so a
// device must not move; OverTcp keeps each one behind a unique_ptr.
struct TcpDevice {
    TcpDevice(Connector& connector, const Clock& clock, const std::string& name)
        : client(connector, clock), rec(client), name(name) {
        client.SetUserId("user-" + name);
        client.SetNickname(name);
        client.AddCallbackTarget(&rec);
    }
    Client client;
    Recorder rec;
    std::string name;
    // Set to false to imitate a stalled main loop: PollUntil then skips this device, while its
    // connection stays open.
    bool serviced = true;
};

// Runs a real server process and a set of devices in one test thread. The devices are declared
// last, so they are destroyed first, while the clock and the connector they were given still
// exist.
class OverTcp : public ::testing::Test {
protected:
    // Must come before Settings, which asks the server for its address. Options passed in replace
    // the defaults altogether, so a test that changes one has to repeat the others it needs. The
    // path of the binary is put in front.
    void Start(std::vector<std::string> options = {"--server-timeout", "1500", "--list-interval", "0"}) {
        options.insert(options.begin(), LUDO_ROOMS_BINARY);
        server = std::make_unique<ServerProcess>(options);
    }
    // The returned reference stays valid as more devices are added, since the vector holds
    // pointers and not the devices themselves.
    TcpDevice& Add(const std::string& name) {
        devices.push_back(std::make_unique<TcpDevice>(connector, clock, name));
        return *devices.back();
    }
    // The default keep-alive of 200 ms fits several times into the server's default time-out of
    // 1500, so a device that is being serviced does not get timed out.
    ConnectSettings Settings(std::int64_t clientTimeoutMs = 1000, std::int64_t keepAliveMs = 200) {
        ConnectSettings s;
        s.address = server->address();
        s.appId = "ludo-tcp";
        s.clientTimeoutMs = clientTimeoutMs;
        s.keepAliveMs = keepAliveMs;
        return s;
    }
    // Services every device until `done` holds or the deadline passes.
    bool PollUntil(const std::function<bool()>& done, int deadlineMs = 5000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        while (std::chrono::steady_clock::now() < end) {
            for (auto& d : devices)
                if (d->serviced) d->client.Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One last check, because the condition may have come true after the final one in the
        // loop.
        return done();
    }
    // The condition never holds, so this services the devices for the full time. A plain sleep
    // would leave them unserviced.
    void PollFor(int ms) {
        PollUntil([] { return false; }, ms);
    }
    // Connects and joins the devices one at a time, waiting for each, so actor numbers follow the
    // order of Add. A client has to reach the lobby before it may ask for a room. A failed ASSERT
    // returns from this helper alone; the calling test carries on.
    void FillRoom(const std::string& room, int n, const ConnectSettings* settings = nullptr) {
        RoomOptions o;
        o.settings.maxPlayers = n;
        o.settings.playerTtl = 30000;
        for (auto& d : devices) {
            ASSERT_TRUE(d->client.Connect(settings ? *settings : Settings(), "v1"));
            ASSERT_TRUE(PollUntil([&] { return d->client.InLobby(); })) << d->name;
            ASSERT_TRUE(d->client.JoinOrCreateRoom(room, o));
            ASSERT_TRUE(PollUntil([&] { return d->client.InRoom(); })) << d->name;
        }
    }

    SteadyClock clock;
    TcpConnector connector;
    std::unique_ptr<ServerProcess> server;
    std::vector<std::unique_ptr<TcpDevice>> devices;
};

// A raw connection for sending what no client would.
class RawConnection {
public:
    explicit RawConnection(unsigned port) : socket_(io_) {
        socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
        // A server that neither answers nor closes fails the test instead of hanging it.
        timeval limit{10, 0};
        setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    void Write(const std::vector<std::uint8_t>& bytes) { asio::write(socket_, asio::buffer(bytes)); }
    void Send(const Message& m) { Write(WireCodec::EncodeFrame(m)); }
    // The next message, or nothing when the server closed the connection.
    std::optional<Message> Read() {
        std::uint8_t header[4];
        asio::error_code ec;
        asio::read(socket_, asio::buffer(header), ec);
        if (ec) return std::nullopt;
        std::vector<std::uint8_t> body(WireCodec::BodyLength(header));
        asio::read(socket_, asio::buffer(body), ec);
        Message m;
        std::string why;
        // The read error is tested first, so a body that arrived in part is not handed to the
        // decoder.
        if (ec || !WireCodec::DecodeBody(body.data(), body.size(), m, why)) return std::nullopt;
        return m;
    }
    // Reads until the server closes; true when it did (a Disconnect may come first).
    bool ClosedByServer() {
        for (int i = 0; i < 100; ++i)
            if (!Read()) return true;
        return false;
    }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
};

// Puts the length before the body as four bytes, highest first, so the body {99} becomes 0, 0, 0,
// 1, 99. EncodeFrame takes a Message; this takes raw bytes and so can carry a body that is no
// valid message.
std::vector<std::uint8_t> Frame(std::vector<std::uint8_t> body) {
    std::uint32_t n = static_cast<std::uint32_t>(body.size());
    std::vector<std::uint8_t> f;
    f.reserve(4 + n);
    for (int shift = 24; shift >= 0; shift -= 8) f.push_back(static_cast<std::uint8_t>(n >> shift));
    for (auto b : body) f.push_back(b);
    return f;
}

// A Hello, then `bytes`.
std::vector<std::uint8_t> Greeted(std::vector<std::uint8_t> bytes) {
    auto out = WireCodec::EncodeFrame(msg::Hello(1, "ludo-tcp", "v1", "user-raw", "raw", {}));
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

}  // namespace

TEST_F(OverTcp, FourPlayersFillARoomExchangeMovesAndOneDropsAndRejoins) {
    Start();
    for (auto n : {"a", "b", "c", "d"}) Add(n);
    FillRoom("Room_42_4", 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(devices[i]->client.LocalActor(), i + 1);
    EXPECT_TRUE(devices[0]->client.IsMasterClient());
    // The first device hears of the later joins through messages of their own, so the count may
    // lag behind FillRoom and has to be waited for.
    ASSERT_TRUE(PollUntil([&] { return devices[0]->client.PlayerCount() == 4; }));
    for (auto& d : devices) d->rec.Take();

    // Every player moves; each of the others receives the moves in the order sent.
    RaiseOptions cached;
    cached.cache = CachePolicy::AddToRoomCache;
    for (int round = 0; round < 3; ++round)
        for (auto& d : devices) d->client.RaiseEvent(1, ValueMap{{"turn", round}, {"move", d->name}}, cached);
    ASSERT_TRUE(PollUntil([&] {
        // Three rounds from the three other players make 9; a sender does not receive its own
        // events.
        for (auto& d : devices)
            if (d->rec.Count("event") != 9) return false;
        return true;
    }));
    for (auto& d : devices) {
        std::vector<std::string> fromA;
        for (const auto& l : d->rec.Take())
            if (l.rfind("event 1 from 1", 0) == 0) fromA.push_back(l);
        // Skipped after Take and not before, so the recorder of a is drained like the rest.
        if (d->name == "a") continue;
        EXPECT_EQ(fromA, (std::vector<std::string>{"event 1 from 1: {move: \"a\", turn: 0}",
                                                   "event 1 from 1: {move: \"a\", turn: 1}",
                                                   "event 1 from 1: {move: \"a\", turn: 2}"}));
    }

    // d's main loop stalls: the server times it out, the others see it leave,
    // d learns why when it runs again and rejoins with its old actor number.
    devices[3]->serviced = false;
    ASSERT_TRUE(PollUntil([&] { return devices[0]->rec.Has("left 4 inactive"); }, 4000));
    // The player who dropped keeps its place for the room's 30 seconds of time-to-live but is no
    // longer counted.
    EXPECT_EQ(devices[0]->client.PlayerCount(), 3);
    devices[3]->serviced = true;
    ASSERT_TRUE(PollUntil([&] { return !devices[3]->client.IsConnected(); }));
    EXPECT_TRUE(devices[3]->rec.Has("failed DisconnectByServerTimeout"));
    devices[3]->rec.Take();
    ASSERT_TRUE(devices[3]->client.ReconnectAndRejoin());
    ASSERT_TRUE(PollUntil([&] { return devices[3]->client.InRoom(); }));
    EXPECT_EQ(devices[3]->client.LocalActor(), 4);
    ASSERT_TRUE(PollUntil([&] { return devices[0]->rec.Has("entered 4 rejoined"); }));
    auto lines = devices[3]->rec.Take();
    // The replay holds all twelve cached moves, four players times three rounds. It includes the
    // three that d sent itself, which is why this is not 9 again.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.rfind("event 1", 0) == 0; }), 12);
    EXPECT_TRUE(server->LogContains("server time-out"));
}

TEST_F(OverTcp, ARejoinWhileTheOldConnectionLivesIsATakeover) {
    Start();
    Add("a");
    FillRoom("T", 2);
    // b's first connection, as a device whose link went quiet without the server noticing.
    RawConnection first(server->port());
    first.Send(msg::Hello(1, "ludo-tcp", "v1", "user-b", "b", {}));
    auto welcome = first.Read();
    ASSERT_TRUE(welcome && welcome->type == MsgType::Welcome);
    // The token is taken from the first connection's Welcome and presented on the second one,
    // where it lets the rejoin claim the same actor.
    std::string token = welcome->str(field::welcomeToken);
    first.Send(msg::JoinRoom(2, "T"));
    ASSERT_EQ(first.Read()->type, MsgType::Joined);
    ASSERT_TRUE(PollUntil([&] { return devices[0]->rec.Has("entered 2"); }));
    devices[0]->rec.Take();

    RawConnection second(server->port());
    second.Send(msg::Hello(1, "ludo-tcp", "v1", "user-b", "b", {}));
    ASSERT_EQ(second.Read()->type, MsgType::Welcome);
    second.Send(msg::RejoinRoom(2, "T", token));
    auto joined = second.Read();
    ASSERT_TRUE(joined && joined->type == MsgType::Joined);
    // The old connection is told why and closed; the others see nothing.
    std::optional<Message> last;
    while (auto m = first.Read()) last = m;
    // The loop above reads until nothing more comes, so last is the final message sent on the old
    // connection. Anything sent after the Disconnect would fail this check.
    ASSERT_TRUE(last && last->type == MsgType::Disconnect);
    EXPECT_EQ(static_cast<DisconnectCause>(last->i32(field::cause)), DisconnectCause::DisconnectByServerLogic);
    // Gives a stray "left" or "entered" callback time to arrive; checking at once could pass
    // merely because nothing had come yet.
    PollFor(200);
    EXPECT_TRUE(devices[0]->rec.Take().empty());
    EXPECT_TRUE(devices[0]->client.Player(2)->active);
    EXPECT_TRUE(server->LogContains("takes over actor 2"));
}

TEST_F(OverTcp, OnSigtermEveryClientIsToldAndTheServerExits) {
    Start();
    for (auto n : {"a", "b"}) Add(n);
    FillRoom("T", 2);
    RawConnection ungreeted(server->port());
    // The two devices are connections 1 and 2. Waiting for the third in the log makes sure that
    // the server has accepted it before being told to stop.
    ASSERT_TRUE(PollUntil([&] { return server->LogContains("connection 3 from"); }));
    EXPECT_EQ(server->Stop(), 0);
    ASSERT_TRUE(PollUntil([&] { return !devices[0]->client.IsConnected() && !devices[1]->client.IsConnected(); }));
    for (auto& d : devices) EXPECT_TRUE(d->rec.Has("failed DisconnectByServerLogic")) << d->name;
    // This connection sent no Hello and is still told the cause. The message can be read after the
    // server has exited, since it is already on its way.
    auto last = ungreeted.Read();
    ASSERT_TRUE(last);
    EXPECT_EQ(static_cast<DisconnectCause>(last->i32(field::cause)), DisconnectCause::DisconnectByServerLogic);
    EXPECT_TRUE(server->LogContains("the server is stopping"));
}

TEST_F(OverTcp, TheFallbackThreadKeepsAStalledClientConnected) {
    Start();
    Add("a");
    // The client's own time-out is raised to 3000 ms, above the stall of 2500, so that what
    // decides the outcome is whether the server, with its 1500, still hears from the client.
    ConnectSettings s = Settings(3000);
    s.fallbackThread = true;
    ASSERT_TRUE(devices[0]->client.Connect(s, "v1"));
    ASSERT_TRUE(PollUntil([&] { return devices[0]->client.InLobby(); }));
    devices[0]->serviced = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // past the server time-out of 1.5 s
    devices[0]->serviced = true;
    // Lets a pending disconnect be processed, so that InLobby does not report a stale state.
    PollFor(100);
    EXPECT_TRUE(devices[0]->client.InLobby());
    // Stopped for good, the thread no longer helps.
    devices[0]->client.StopFallbackThread();
    devices[0]->serviced = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    devices[0]->serviced = true;
    ASSERT_TRUE(PollUntil([&] { return !devices[0]->client.IsConnected(); }));
    EXPECT_TRUE(devices[0]->rec.Has("failed DisconnectByServerTimeout"));
}

TEST_F(OverTcp, BadInputClosesOnlyItsOwnConnectionWithALoggedReason) {
    Start();
    for (auto n : {"a", "b"}) Add(n);
    FillRoom("T", 2);
    // Each case pairs the bytes with a phrase of the log line they must cause. The Pong is
    // preceded by a Hello, so that it is refused for what it is and not for a missing greeting.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    } cases[] = {
        {"frame over the limit", {0x00, 0x04, 0x00, 0x01, 1, 2, 3}, "over the size limit"},
        {"unknown message type", Frame({99}), "unknown message type 99"},
        {"malformed value", Frame({static_cast<std::uint8_t>(MsgType::Ping), 5, 0, 0, 0, 9, 'x'}), "truncated"},
        {"server message from a client", Greeted(WireCodec::EncodeFrame(msg::Pong(1, 2))), "unexpected message Pong"},
        {"request before Hello", WireCodec::EncodeFrame(msg::JoinRoom(1, "T")), "JoinRoom before Hello"},
    };
    for (const auto& c : cases) {
        RawConnection raw(server->port());
        raw.Write(c.bytes);
        EXPECT_TRUE(raw.ClosedByServer()) << c.what;
        // Meanwhile the room goes on.
        devices[0]->client.RaiseEvent(1, c.what);
        // The event carries the name of the case, so this waits for the event of this round and
        // cannot be satisfied by an earlier one.
        ASSERT_TRUE(PollUntil([&] { return devices[1]->rec.Has(std::string("event 1 from 1: \"") + c.what + "\""); }))
            << c.what;
        // The log belongs to another process and may show the line a little after the connection
        // has closed, hence the wait.
        EXPECT_TRUE(PollUntil([&] { return server->LogContains(c.logged); }, 1000)) << c.what;
    }
    EXPECT_TRUE(devices[0]->client.InRoom());
    EXPECT_TRUE(devices[1]->client.InRoom());
}

TEST_F(OverTcp, OperationsOutOfStateAreAnsweredWithTheirCodeAndChangeNothing) {
    Start();
    for (auto n : {"a", "b"}) Add(n);
    FillRoom("T", 2);
    RawConnection raw(server->port());
    // Sends one request and takes the next message as its reply. That works because this
    // connection is in no room and so gets no events in between.
    auto Expect = [&](const Message& m, ResultCode code) {
        raw.Send(m);
        auto reply = raw.Read();
        ASSERT_TRUE(reply) << Name(m.type);
        ASSERT_EQ(reply->type, MsgType::OpResult) << Name(m.type);
        EXPECT_EQ(static_cast<ResultCode>(reply->i32(field::resultCode)), code) << Name(m.type);
    };
    // A second connection under the user id of b, with another nickname. The greeting itself is
    // accepted; what follows must not touch the b who is in the room.
    raw.Send(msg::Hello(2, "ludo-tcp", "v1", "user-b", "impostor", {}));
    ASSERT_EQ(raw.Read()->type, MsgType::Welcome);
    Expect(msg::RaiseEvent(3, 1, "x", Receivers::Others, {}, CachePolicy::DoNotCache), ResultCode::NotInRoom);
    Expect(msg::RejoinRoom(4, "T", "not-the-token"), ResultCode::InvalidAuthentication);
    // Refused because user-b already has an actor in T; the wrong token just before did not
    // release it.
    Expect(msg::JoinRoom(5, "T"), ResultCode::ActorExists);
    Expect(msg::Hello(6, "ludo-tcp", "v1", "user-x", "x", {}), ResultCode::InvalidState);
    devices[0]->client.RaiseEvent(1, "still here");
    ASSERT_TRUE(PollUntil([&] { return devices[1]->rec.Has("event 1 from 1: \"still here\""); }));
    // Still "b" and not "impostor", so none of the refused requests altered the actor.
    EXPECT_EQ(devices[1]->client.Player(2)->nickname, "b");
    EXPECT_TRUE(server->LogContains("refused RejoinRoom from user-b"));
}

TEST_F(OverTcp, TheRateLimitRefusesFloodsButPassesTwentyMessagesASecond) {
    Start({"--server-timeout", "3000", "--list-interval", "0", "--rate", "20", "--burst", "20"});
    for (auto n : {"a", "b"}) Add(n);
    // Keep-alives once a second take little from the allowance of 20 messages, and the longer
    // time-outs leave room for the slower beat.
    ConnectSettings normal = Settings(3000, 1000);  // keep-alives as in play
    FillRoom("T", 2, &normal);
    // At 20 a second, 1100 ms bring in 22 tokens, enough to fill a bucket of 20 from empty.
    PollFor(1100);  // let the bucket fill after the joins
    for (auto& d : devices) d->rec.Take();
    // 20 a second, evenly: all pass.
    for (int i = 0; i < 20; ++i) {
        devices[0]->client.RaiseEvent(1, i);
        PollFor(50);
    }
    ASSERT_TRUE(PollUntil([&] { return devices[1]->rec.Count("event 1") == 20; }));
    // A flood: refused beyond the burst, and the connection and room go on.
    for (int i = 0; i < 200; ++i) devices[0]->client.RaiseEvent(2, i);
    PollFor(500);
    int got = devices[1]->rec.Count("event 2");
    // A full bucket passes 20, and the 500 ms of polling can refill about 10 more. The bounds are
    // wide on both sides so that timing and keep-alives do not upset the test, yet far below the
    // 200 sent.
    EXPECT_GE(got, 15);
    EXPECT_LT(got, 60);
    EXPECT_TRUE(server->LogContains("RateLimited"));
    // The flood emptied the bucket, so it gets the same time to fill again before the next event,
    // which must pass.
    PollFor(1100);
    devices[0]->client.RaiseEvent(3, "after");
    ASSERT_TRUE(PollUntil([&] { return devices[1]->rec.Has("event 3 from 1: \"after\""); }));
    EXPECT_TRUE(devices[0]->client.InRoom());

}
