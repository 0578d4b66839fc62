// Several devices, each an engine on its own thread, playing through the
// in-process rooms service: the client is serviced from the frame, callbacks
// run on the device's thread, and a seed fixes the whole run.
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "fixtures/MultiDeviceHarness.h"
#include "rooms/ClientRuntime.h"
#include "rooms/TurnManager.h"

using namespace rooms;
using rooms::testing::MultiDeviceHarness;

namespace {

// A remote call names its target by this number, so every device has to register its table under
// the same one.
constexpr int kViewId = 1;

// A table that joins "T", greets everyone by remote call when full, and plays
// turns in which every player sends one final move; the master begins the next.
class Table : public engine::Behaviour, public ClientListener, public TurnListener {
public:
    // Each device runs on its own thread, so a thread-local pointer gives each its own table where
    // a plain static would be shared by all.
    static inline thread_local Table* _instance = nullptr;
    Table(int device, int seats, int turns) : device_(device), seats_(seats), turns_(turns) {}

    std::vector<std::string> journal;
    bool done() const { return finishedTurns_ >= turns_; }

    void Awake() override {
        _instance = this;
        // The method is registered before Start hands the registry to the client, so no call can
        // arrive for an unknown name.
        RemoteMethod<int>("Greet", [this](int from, const engine::CallInfo& info) {
            journal.push_back("greet " + std::to_string(from) + " via " + std::to_string(info.senderActor));
        });
    }
    void Start() override {
        Client& c = client();
        c.SetUserId("user" + std::to_string(device_));
        c.SetNickname("player" + std::to_string(device_));
        c.AddCallbackTarget(this);
        c.RegisterView(kViewId, &methods());
        ConnectSettings s;
        s.address = MultiDeviceHarness::Endpoint(device_);
        s.appId = "ludo";
        c.Connect(s, "v1");
    }
    void OnDestroy() override {
        // The turn manager was built on the client and on this table, so it goes first. The client
        // is then told to forget the table, to which it holds a raw pointer.
        turnManager_.reset();
        client().RemoveCallbackTarget(this);
        client().UnregisterView(kViewId);
        if (_instance == this) _instance = nullptr;
    }

    void OnRoomListUpdate(const std::vector<RoomInfo>&) override {
        RoomOptions o;
        o.settings.maxPlayers = seats_;
        o.settings.playerTtl = 30000;
        // All devices ask for the same room, so the first creates it and the others join, with no
        // device singled out.
        client().JoinOrCreateRoom("T", o);
    }
    void OnJoinedRoom() override {
        callbackThread = std::this_thread::get_id();
        turnManager_ = std::make_unique<TurnManager>(client(), *this);
        journal.push_back("joined as " + std::to_string(client().LocalActor()));
        // The room may fill by this device's own join or by a later arrival, so both callbacks
        // make the check.
        StartIfFull();
    }
    void OnPlayerEnteredRoom(const ActorInfo&, bool) override { StartIfFull(); }

    void OnTurnBegins(int turn) override {
        journal.push_back("begins " + std::to_string(turn));
        // The true marks the move as final. One from each player completes the turn, which keeps
        // the game going without further input.
        turnManager_->SendMove("Move" + std::to_string(client().LocalActor()), true);
    }
    void OnPlayerFinished(int actor, int turn, const std::string& move) override {
        journal.push_back("finished " + std::to_string(actor) + " " + std::to_string(turn) + " " + move);
    }
    void OnTurnCompleted(int turn) override {
        journal.push_back("completed " + std::to_string(turn));
        finishedTurns_ = turn;
        // Only the master goes on, or each device would begin its own next turn. With 4 turns,
        // completing turn 3 begins the fourth and completing turn 4 begins none.
        if (client().IsMasterClient() && turn < turns_) turnManager_->BeginTurn();
    }

    std::thread::id callbackThread;

private:
    static Client& client() { return engine::World::Current().Service<ClientRuntime>().client(); }
    void StartIfFull() {
        // The flag makes the start happen once, even if another entry finds the room full again.
        if (started_ || !client().IsMasterClient() || client().PlayerCount() < seats_) return;
        started_ = true;
        client().Rpc(kViewId, "Greet", RpcTarget::All(), {client().LocalActor()});
        turnManager_->BeginTurn();
    }

    int device_, seats_, turns_;
    int finishedTurns_ = 0;
    bool started_ = false;
    std::unique_ptr<TurnManager> turnManager_;
};

std::vector<std::vector<std::string>> Play(int devices, std::uint64_t seed, bool jitter) {
    MultiDeviceHarness h(devices, seed);
    for (int i = 0; i < devices; ++i) {
        if (jitter) h.network().SetConditions(MultiDeviceHarness::Endpoint(i), {10 + 5 * i, 30});
        // The table is created on the device's thread, since both the current world and the
        // instance pointer are looked up per thread.
        h.On(i, [i, devices] { engine::GameObject::Create("Table")->AddComponent<Table>(i, devices, 4); });
        h.Step();  // devices enter in order, so actor numbers follow device numbers
        h.RunFor(0.2);
    }
    auto allDone = [&] {
        for (int i = 0; i < devices; ++i)
            if (!h.Get<bool>(i, [] { return Table::_instance && Table::_instance->done(); })) return false;
        return true;
    };
    // This has to be EXPECT: the ASSERT form returns without a value, which a function that
    // returns journals does not allow.
    EXPECT_TRUE(h.RunUntil(allDone, 20.0));
    std::vector<std::vector<std::string>> journals;
    for (int i = 0; i < devices; ++i) {
        // The lambda runs on the device's thread, where the instance pointer is that device's own.
        // The journal comes back by value.
        journals.push_back(h.Get<std::vector<std::string>>(i, [] { return Table::_instance->journal; }));
        // Callbacks ran on the device's own thread.
        EXPECT_EQ(h.Get<bool>(i, [] { return Table::_instance->callbackThread == std::this_thread::get_id(); }), true);
    }
    return journals;
}

}  // namespace

TEST(MultiDevice, FourDevicesPlayTurnsToTheEndThroughTheService) {
    auto journals = Play(4, 1, false);
    ASSERT_EQ(journals.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& j = journals[i];
        // Devices count from 0 and actors from 1, so device 0 is actor 1, the master that sends
        // the greeting.
        EXPECT_EQ(j.front(), "joined as " + std::to_string(i + 1));
        EXPECT_NE(std::find(j.begin(), j.end(), "greet 1 via 1"), j.end()) << i;
        EXPECT_NE(std::find(j.begin(), j.end(), "completed 4"), j.end()) << i;
        // Each device hears of every final move, its own included: 4 players times 4 turns makes
        // 16.
        EXPECT_EQ(std::count_if(j.begin(), j.end(), [](auto& l) { return l.rfind("finished", 0) == 0; }), 16) << i;
    }
}

TEST(MultiDevice, TheSameSeedGivesTheSameRunWithDelayAndJitter) {
    auto first = Play(3, 7, true);
    auto second = Play(3, 7, true);
    EXPECT_EQ(first, second);
    ASSERT_FALSE(first[2].empty());
    // Two runs that both stalled early could also be equal, so the game must have reached its last
    // turn too.
    EXPECT_NE(std::find(first[2].begin(), first[2].end(), "completed 4"), first[2].end());
}
