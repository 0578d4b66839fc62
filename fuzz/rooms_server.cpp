// The rooms server fed by hostile clients: the input is a list of records,
// each a chunk of bytes from one of four connections, either raw (the frame
// splitter sees them as they are) or wrapped in a frame header of the right
// length (so they reach the decoder and the handler), with the virtual clock
// moved between records. Each connection greets first, so lobby and room
// operations are reached.
//
// Record: control byte (bits 0-1 connection, bit 2 wrap, bits 3-7 time step
// in 50 ms), length byte, then that many bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "InProcessNetwork.h"
#include "RoomService.h"
#include "engine/Log.h"
#include "rooms/VirtualClock.h"
#include "rooms/WireCodec.h"

namespace {

rooms::ServiceOptions SmallLimits() {
    rooms::ServiceOptions o;
    o.listIntervalMs = 0;
    o.messagesPerSecond = 1000;
    o.messageBurst = 1000;
    o.maxCachedEvents = 16;
    o.maxConnections = 8;
    o.maxPerAddress = 2;
    o.maxQueuedBytes = 256 * 1024;
    o.maxNamespaces = 2;
    o.namespaceIdleMs = 500;
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::SetLogLevel(engine::LogLevel::Error), true);
    (void)quiet;
    rooms::VirtualClock clock;
    rooms::RoomService service(clock, SmallLimits());
    rooms::InProcessNetwork network(clock, service);
    const std::string endpoints[] = {"c0", "c1", "c2", "c3"};
    for (const auto& e : endpoints)
        network.SendRaw(e, rooms::WireCodec::EncodeFrame(rooms::msg::Hello(1, "app", "v1", "user-" + e, e, {})));
    network.Pump();
    std::size_t at = 0;
    while (at + 2 <= size) {
        std::uint8_t control = data[at], length = data[at + 1];
        at += 2;
        std::size_t n = std::min<std::size_t>(length, size - at);
        std::vector<std::uint8_t> bytes(data + at, data + at + n);
        at += n;
        if (control & 4) {
            std::vector<std::uint8_t> framed = {0, 0, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
            framed.insert(framed.end(), bytes.begin(), bytes.end());
            bytes.swap(framed);
        }
        network.SendRaw(endpoints[control & 3], std::move(bytes));
        clock.Advance((control >> 3) * 50);
        network.Pump();
    }
    // Time-outs, expiries and idle namespaces.
    for (int i = 0; i < 4; ++i) {
        clock.Advance(10000);
        network.Pump();
    }
    return 0;
}
