// The rooms client fed by a hostile server: the input is cut into frames by
// the splitter the TCP link uses and handed, a few messages a frame, to a
// client that has just connected (a Welcome comes first, so the fuzzer starts
// past the greeting). Between frames the client services its link and, in a
// room, moves and calls as the game does, with a turn manager listening.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/MethodRegistry.h"
#include "rooms/Client.h"
#include "rooms/FrameSplitter.h"
#include "rooms/TurnListener.h"
#include "rooms/TurnManager.h"
#include "rooms/VirtualClock.h"

namespace {

using namespace rooms;

class ScriptedLink : public ClientLink {
public:
    explicit ScriptedLink(std::deque<Message>& inbox) : inbox_(inbox) {}
    Status status() const override { return closed_ || inbox_.empty() ? Status::Closed : Status::Open; }
    void Send(const Message&) override {}
    bool Receive(Message& out) override {
        if (closed_ || inbox_.empty() || budget_ == 0) return false;
        --budget_;
        out = std::move(inbox_.front());
        inbox_.pop_front();
        return true;
    }
    void Close() override { closed_ = true; }
    void Allow(int messages) { budget_ = messages; }

private:
    std::deque<Message>& inbox_;
    int budget_ = 0;
    bool closed_ = false;
};

class ScriptedConnector : public Connector {
public:
    explicit ScriptedConnector(std::deque<Message>& inbox) : inbox_(inbox) {}
    std::unique_ptr<ClientLink> Open(const std::string&) override {
        auto link = std::make_unique<ScriptedLink>(inbox_);
        last = link.get();
        return link;
    }
    ScriptedLink* last = nullptr;

private:
    std::deque<Message>& inbox_;
};

struct QuietTurns : TurnListener {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::SetLogLevel(engine::LogLevel::Error), true);
    (void)quiet;
    std::deque<Message> inbox{msg::Welcome("token", 0)};
    FrameSplitter splitter;
    std::string why;
    splitter.Feed(data, size, [&](const Message& m) { inbox.push_back(m); }, why);

    VirtualClock clock;
    ScriptedConnector connector(inbox);
    Client client(connector, clock);
    client.SetUserId("user");
    client.SetNickname("me");
    engine::MethodRegistry methods;
    methods.Add("Start", [] {});
    methods.AddRemote<std::string, bool>("Move", [](const std::string&, bool, const engine::CallInfo&) {});
    client.RegisterView(1, &methods);
    QuietTurns turns;
    TurnManager manager(client, turns);
    ConnectSettings settings;
    settings.address = "server";
    settings.appId = "app";
    client.Connect(settings, "v1");
    for (int frame = 0; frame < 4096 && connector.last && (!inbox.empty() || client.IsConnected()); ++frame) {
        connector.last->Allow(3);
        clock.Advance(16);
        client.Service();
        if (client.InRoom()) {
            manager.SendMove("move", frame % 7 == 0);
            if (client.IsMasterClient()) manager.BeginTurn();
            client.Rpc(1, "Move", RpcTarget::All(), {"m", true});
        }
        if (!client.IsConnected() && inbox.empty()) break;
    }
    return 0;
}
