// What a hostile client can make the server hold: read buffers, connections,
// greetings, identifiers and namespaces, unread queues. Two honest players
// play on throughout.
#include <gtest/gtest.h>

#include "ServerLog.h"
#include "engine/Log.h"
#include "fixtures/HonestTable.h"
#include "rooms/FrameSplitter.h"
#include "rooms/WireCodec.h"

using namespace rooms;
using rooms::testing::HonestTable;
using rooms::testing::Nth;
using rooms::testing::RoomsTestbed;

namespace {

// The limits are small enough to reach with a handful of clients and short waits. The tests repeat
// these values as plain numbers in counts, waits and expected log texts, so a change here must be
// carried over to them.
ServiceOptions SmallLimits() {
    ServiceOptions o = RoomsTestbed::DefaultOptions();
    o.maxConnections = 8;
    o.maxPerAddress = 3;
    o.helloTimeoutMs = 1000;
    o.closeTimeoutMs = 1000;
    o.maxQueuedBytes = 64 * 1024;
    o.maxNamespaces = 3;
    o.namespaceIdleMs = 2000;
    o.serverTimeoutMs = 3000;
    return o;
}

// Builds the greeting frame for raw sockets, which have no Client to send it for them. The user's
// name also serves as the nickname.
std::vector<std::uint8_t> Hello(const std::string& user) {
    return WireCodec::EncodeFrame(msg::Hello(1, "ludo-test", "v1", user, user, {}));
}

// Takes the first part by value, so it can append to its own copy and leave the caller's bytes
// untouched.
std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class UnderAttack : public ::testing::Test {
protected:
    RoomsTestbed bed{SmallLimits()};
    // Built on bed and therefore declared after it: it is initialised later and destroyed earlier.
    HonestTable table{bed};
};

}  // namespace

TEST_F(UnderAttack, ReadBuffersGrowOnlyAsBytesArriveAndShrinkAfterALargeFrame) {
    // Headers that announce 256 KiB, each with one byte of body.
    const std::vector<std::uint8_t> announce = {0x00, 0x04, 0x00, 0x00, static_cast<std::uint8_t>(MsgType::Ping)};
    // The greeting comes first so that the connection is accepted as a session; the unfinished
    // frame behind it then stays pending in the read buffer.
    for (int i = 0; i < 5; ++i) bed.network.SendRaw(Nth("x", i), Concat(Hello("x"), announce));
    table.Play(300);
    EXPECT_EQ(bed.service.SessionCount(), 7u);
    // Seven is the two honest players plus five senders. The bound holds only if a buffer is sized
    // by the bytes that came and not by the length a header announces.
    EXPECT_LE(bed.network.ReadBufferBytes(), 7 * FrameSplitter::kInitial);

    // A whole large frame, in pieces: the buffer follows what has come, then gives it back.
    auto big = WireCodec::EncodeFrame(msg::RaiseEvent(2, 1, engine::Bytes(200 * 1024, 7), Receivers::Others, {},
                                                      CachePolicy::DoNotCache));
    // At a little over 200 KiB the frame goes out in four pieces, three full ones and a short last
    // one, whose end std::min keeps inside the vector.
    const std::size_t piece = 64 * 1024;
    bed.network.SendRaw("y", Hello("y"));
    for (std::size_t at = 0; at < big.size(); at += piece) {
        bed.network.SendRaw("y", std::vector<std::uint8_t>(big.begin() + static_cast<long>(at),
                                                           big.begin() + static_cast<long>(std::min(big.size(), at + piece))));
        // Playing between the pieces lets the server read one before the next arrives, so the
        // growth can be measured step by step.
        table.Play(50);
        if (at + piece < big.size()) {
            // The bound allows twice what has been sent so far: 128 KiB after the first piece,
            // well below the size of the whole frame. After the last piece the frame is complete,
            // and the stricter check below the loop applies instead.
            EXPECT_LE(bed.network.ReadBufferBytes(), 7 * FrameSplitter::kInitial + 2 * (at + piece));
        }
    }
    EXPECT_LE(bed.network.ReadBufferBytes(), 8 * FrameSplitter::kInitial);
    EXPECT_EQ(bed.service.SessionCount(), 8u);  // the large frame was a valid one
    EXPECT_TRUE(table.Check());
}

TEST_F(UnderAttack, ConnectionsAreBoundedInAllAndPerAddress) {
    engine::LogCapture log;
    // All five come from one address, where three are allowed. x0 to x2 get in and join the two
    // honest players, which makes 5 sessions; x3 and x4 are refused.
    for (int i = 0; i < 5; ++i) bed.Add(Nth("x", i), {}, "10.0.0.9").Connect(bed.Settings(Nth("x", i)), "v1");
    table.Play(300);
    EXPECT_EQ(bed.service.SessionCount(), 5u);
    EXPECT_EQ(bed.rec("x3").lines, (std::vector<std::string>{"attempt failed MaxCcuReached",
                                                             "disconnected MaxCcuReached"}));
    // The client sees the same MaxCcuReached for both limits, so only the log tells which one was
    // hit.
    EXPECT_TRUE(log.Contains("3 connections from that address already"));

    // Raw sockets from other addresses fill the rest; then even an honest newcomer waits.
    for (int i = 0; i < 5; ++i) bed.network.SendRaw(Nth("y", i), Hello(Nth("y", i)));
    table.Play(300);
    // Three of the five raw sockets fit before the total of 8 is reached.
    EXPECT_EQ(bed.service.SessionCount(), 8u);
    EXPECT_TRUE(log.Contains("connection limit of 8 reached"));
    bed.Add("c").Connect(bed.Settings("c"), "v1");
    table.Play(300);
    EXPECT_TRUE(bed.rec("c").Has("attempt failed MaxCcuReached"));
    // The refused raw sockets do not read their Disconnect: they go after the close time-out.
    EXPECT_GT(bed.network.OpenConnections(), 8u);
    // Refused connections are no longer sessions but stay open for closeTimeoutMs, here 1000 ms,
    // so 1100 ms is enough to see them gone.
    table.Play(1100);
    EXPECT_EQ(bed.network.OpenConnections(), 8u);
    EXPECT_TRUE(table.Check());
}

TEST_F(UnderAttack, AConnectionThatDoesNotGreetFirstIsClosed) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // The silent case has to outlast the 1000 ms greeting time-out; the others are refused as
        // soon as their frame is read.
        int waitMs;
        const char* logged;
    } cases[] = {
        {"silent", {}, 1100, "no Hello within 1000 ms"},
        {"ping first", WireCodec::EncodeFrame(msg::Ping(1)), 50, "Ping before Hello"},
        {"request first", WireCodec::EncodeFrame(msg::JoinRoom(1, "T")), 50, "JoinRoom before Hello"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A fresh capture per case keeps a line logged for an earlier case from satisfying the
        // check.
        engine::LogCapture log;
        bed.network.SendRaw(Nth("x", n++), c.bytes);
        table.Play(50);
        // After 50 ms the silent connection is still a session beside the two players, while the
        // two that sent a wrong first frame are gone already.
        EXPECT_EQ(bed.service.SessionCount(), c.waitMs > 50 ? 3u : 2u) << c.what;
        table.Play(c.waitMs);
        EXPECT_EQ(bed.service.SessionCount(), 2u) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    }
    EXPECT_TRUE(table.Check());
}

TEST_F(UnderAttack, IdentifiersAreBoundedAndLogLinesCut) {
    struct Case {
        const char* what;
        // Each refused case exceeds one limit by a single character and keeps the other lengths
        // short, so the refusal can only come from that field. The first case sits exactly on all
        // four limits.
        std::size_t appId, version, user, nickname;
        bool accepted;
    } cases[] = {
        {"at the limits", 64, 64, 128, 128, true},
        {"long application id", 65, 2, 4, 4, false},
        {"long version", 4, 65, 4, 4, false},
        {"long user id", 4, 2, 129, 4, false},
        {"long nickname", 4, 2, 4, 129, false},
    };
    engine::LogCapture log;
    int n = 0;
    for (const auto& c : cases) {
        std::string name = Nth("x", n++);
        Client& x = bed.Add(name);
        x.SetUserId(std::string(c.user, 'u'));
        x.SetNickname(std::string(c.nickname, 'n'));
        ConnectSettings s = bed.Settings(name);
        s.appId = std::string(c.appId, 'a');
        x.Connect(s, std::string(c.version, 'v'));
        table.Play(200);
        EXPECT_EQ(x.InLobby(), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_TRUE(bed.rec(name).Has("attempt failed InvalidAuthentication")) << c.what;
        }
        // The accepted client leaves too, so no case starts with a connection held by the one
        // before.
        x.Disconnect();
    }
    EXPECT_TRUE(log.Contains("InvalidValue (identifier too long)"));

    bed.Add("r");
    bed.ConnectToLobby("r");
    RoomOptions o;
    bed.client("r").CreateRoom(std::string(kMaxRoomName + 1, 'r'), o);
    table.Play(100);
    EXPECT_TRUE(bed.rec("r").Has("create failed InvalidValue"));
    // A name this long is there for the log check below: a line that quoted it in full would be
    // far over kMaxLine.
    bed.client("r").CreateRoom(std::string(60000, 'r'), o);
    table.Play(100);
    bed.client("r").CreateRoom(std::string(kMaxRoomName, 'r'), o);
    table.Play(100);
    EXPECT_TRUE(bed.client("r").InRoom());
    for (const auto& line : log.lines()) EXPECT_LE(line.size(), ServerLog::kMaxLine + 16) << line.substr(0, 80);
    EXPECT_TRUE(table.Check());
}

TEST_F(UnderAttack, IdleNamespacesAreFreedAndTheirNumberIsBounded) {
    for (auto v : {"v2", "v3", "v4"}) bed.Add(v);
    for (auto v : {"v2", "v3"}) bed.ConnectToLobby(v, v);
    // The honest table's namespace together with v2 and v3 uses up maxNamespaces, so v4 is refused
    // although connections are still free.
    EXPECT_EQ(bed.service.NamespaceCount(), 3u);
    bed.client("v4").Connect(bed.Settings("v4"), "v4");
    table.Play(200);
    EXPECT_TRUE(bed.rec("v4").Has("attempt failed MaxCcuReached"));
    // A namespace with a room stays; one with nothing goes after its idle time.
    RoomOptions keep;
    // The empty room must outlast the 2200 ms wait below, or v2 would have nothing left to keep
    // its namespace.
    keep.settings.emptyRoomTtl = 10000;
    bed.client("v2").CreateRoom("kept", keep);
    table.Play(200);
    bed.client("v2").Disconnect();
    bed.client("v3").Disconnect();
    // Longer than namespaceIdleMs, 2000 ms. v3 is freed, the table's namespace and v2 remain, and
    // the place given back lets v4 in.
    table.Play(2200);
    EXPECT_EQ(bed.service.NamespaceCount(), 2u);
    bed.client("v4").Connect(bed.Settings("v4"), "v4");
    table.Play(200);
    EXPECT_TRUE(bed.client("v4").InLobby());
    EXPECT_TRUE(table.Check());
}

TEST_F(UnderAttack, APeerThatDoesNotReadIsDroppedAndItsBytesGoAfterTheCloseTimeOut) {
    engine::LogCapture log;
    // Joins the room first and stops servicing the device afterwards, so the events of Flood are
    // addressed to it but never read.
    auto StopReading = [&](const char* name) {
        bed.Add(name);
        bed.FillRoom({name}, "T", 4, 30000);
        bed.device(name).serviced = false;
    };
    // Sends 8 KiB per event and lets one step pass after it. Ten events make 80 KiB, over the 64
    // KiB queue limit; three make 24 KiB, which stays within it.
    auto Flood = [&](int events) {
        for (int i = 0; i < events; ++i) {
            bed.client("a").RaiseEvent(5, std::string(8 * 1024, 'x'));
            table.Play(RoomsTestbed::kStepMs);
        }
    };
    // Past the queue limit: dropped at once, its queue freed.
    StopReading("slow");
    Flood(10);
    EXPECT_TRUE(log.Contains("send queue over 65536 bytes"));
    EXPECT_EQ(bed.service.SessionCount(), 2u);
    EXPECT_EQ(bed.network.OpenConnections(), 2u);
    // Within the limit but silent: closed by the server time-out, its bytes
    // kept for it until the close time-out.
    StopReading("stalled");
    Flood(3);
    table.Play(3000);
    // The session and the connection end at different times: the server time-out of 3000 ms has
    // removed the session, but the connection is still open with its 24 KiB and framing queued.
    EXPECT_EQ(bed.service.SessionCount(), 2u);
    EXPECT_EQ(bed.network.OpenConnections(), 3u);
    EXPECT_GT(bed.network.QueuedBytes(), 24u * 1024);
    // Another second completes the close time-out, and the connection goes together with its
    // bytes.
    table.Play(1000);
    EXPECT_EQ(bed.network.OpenConnections(), 2u);
    EXPECT_LT(bed.network.QueuedBytes(), 1024u);
    EXPECT_TRUE(table.Check());
}
