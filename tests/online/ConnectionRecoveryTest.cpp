// Online matches whose connections fail: a device that drops rejoins and
// rebuilds its board from the room, or ends its match; a player who leaves
// has its seat taken out; the last player standing wins once; a stalled
// table is rebuilt by the master; the quit popup leaves the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "engine/World.h"
#include "online/OnlineMatchFixture.h"
#include "rooms/TurnManager.h"
#include "services/ThirdPartyController.h"

using fixtures::OnlineMatch;
using Harness = rooms::testing::MultiDeviceHarness;

namespace {

constexpr double kStartCoins = 100000;

rooms::ServiceOptions ServerTimeout(std::int64_t ms) {
    rooms::ServiceOptions o = Harness::DefaultOptions();
    o.serverTimeoutMs = ms;
    return o;
}

double Coins(OnlineMatch& m, int d) {
    return m.h.Get<double>(d, [] { return std::atof(prefs::PlayerPrefs::GetString("UserCoins").c_str()); });
}
std::string Scene(OnlineMatch& m, int d) {
    return m.h.Get<std::string>(d, [] { return engine::World::Current().activeSceneName(); });
}
std::string Screen(OnlineMatch& m, int d) { return m.h.Get<std::string>(d, [] { return GameObj::screenName; }); }
bool Master(OnlineMatch& m, int d) { return m.h.Get<bool>(d, [] { return online::RoomsClient().IsMasterClient(); }); }
double FirstPrize(OnlineMatch& m, int d) { return m.h.Get<double>(d, [] { return GameManager::_obj->winningPrize[0]; }); }

// The actor whose seat is to move, as device `d` sees the table.
int ActorToMove(OnlineMatch& m, int d) {
    return m.h.Get<int>(d, [] {
        return MultiplayerController::_instance->GetPhotonIdByTurn(GameController::_instance->currentTurn);
    });
}

// Actor `actor`'s seat was taken out on device `d`.
bool SeatRemoved(OnlineMatch& m, int d, int actor) {
    return m.Read<bool>(d, [actor](MultiplayerController& mc, auto&) {
        return *mc.PerActor(mc.isRemovedP1, mc.isRemovedP2, mc.isRemovedP3, mc.isRemovedP4, actor);
    });
}

// Back in the room with its board rebuilt.
bool Rebuilt(OnlineMatch& m, int d) {
    return m.Read<bool>(d, [](MultiplayerController& mc, rooms::Client& c) {
        return c.InRoom() && !mc.isReconnected && !mc.rejoin && !mc.isNetworkGone;
    });
}

// Every listed device holds the board of the first within a few seconds.
bool Agree(OnlineMatch& m, const std::vector<int>& devices) {
    return m.h.RunUntil([&] {
        for (int d : devices)
            if (m.h.Get<std::uint64_t>(d, &OnlineMatch::Digest) != m.h.Get<std::uint64_t>(devices[0], &OnlineMatch::Digest) ||
                m.h.Get<OnlineMatch::PlaceTable>(d, &OnlineMatch::Places) !=
                    m.h.Get<OnlineMatch::PlaceTable>(devices[0], &OnlineMatch::Places))
                return false;
        return true;
    }, 3);
}

// Taps on every device but `idle` for `seconds`, or until `done`.
bool PlayUntil(OnlineMatch& m, const std::function<bool()>& done, double seconds, const std::vector<int>& idle = {}) {
    for (double t = 0; t < seconds; t += 2.0 / 60) {
        if (done()) return true;
        m.TapStep(idle);
    }
    return done();
}

// Taps until every device of the match shows its results; false when they do not, or their boards differ.
bool PlayToTheEndAlike(OnlineMatch& m) {
    if (!PlayUntil(m, [&] { return m.AllOver(); }, 600)) return false;
    const std::vector<int>& all = m.devices();
    return std::all_of(all.begin(), all.end(), [&](int d) {
        return m.h.Get<OnlineMatch::PlaceTable>(d, &OnlineMatch::Places) ==
               m.h.Get<OnlineMatch::PlaceTable>(all[0], &OnlineMatch::Places);
    });
}

// The non-master device, once the seat to move is not its own.
int CutCandidate(OnlineMatch& m) {
    const int other = Master(m, 0) ? 1 : 0;
    PlayUntil(m, [&] { return ActorToMove(m, other) != m.ActorOf(other); }, 30);
    return other;
}

OnlineMatch::PlaceTable NearTheEnd(int actors) {
    OnlineMatch::PlaceTable near;
    for (int actor = 1; actor <= actors; ++actor) near[actor] = {56, 56, 47, 50};
    return near;
}

// The actors of the roster's records, ascending.
std::vector<int> RosterIds(OnlineMatch& m, int d) {
    return m.Read<std::vector<int>>(d, [](MultiplayerController& mc, auto&) {
        std::vector<int> ids;
        for (const auto& r : mc.playerList) ids.push_back(r.PHOTON_ID);
        std::sort(ids.begin(), ids.end());
        return ids;
    });
}

bool LossShown(OnlineMatch& m, int d) {
    return m.h.Get<bool>(d, [] { return fixtures::BoardActive("Canvas/GameOverScreen/Frame/onlineLoseTitle"); });
}

// Records what device `d` logs while it lives.
class DeviceLog {
public:
    DeviceLog(Harness& h, int d) : h_(h), d_(d) {
        h_.On(d_, [this] { log_ = std::make_unique<engine::LogCapture>(true); });
    }
    ~DeviceLog() {
        h_.On(d_, [this] { log_.reset(); });
    }
    bool Contains(const std::string& fragment) {
        return h_.Get<bool>(d_, [&] { return log_->Contains(fragment); });
    }

private:
    Harness& h_;
    int d_;
    std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace

TEST(ConnectionRecovery, AShortDropIsTakenOverAndTheBoardRebuiltFromTheRoom) {
    OnlineMatch m(2, 7);
    ASSERT_TRUE(m.StartTwoWithBots());
    m.Place(NearTheEnd(4));
    const int stays = Master(m, 0) ? 0 : 1;
    const int cut = 1 - stays;
    const int actor = m.ActorOf(cut);
    const double coins = Coins(m, cut);
    // The master's player is to throw and waits while the other device is away.
    ASSERT_TRUE(PlayUntil(m, [&] { return m.h.Get<bool>(stays, [] { return OnlineMatch::OwnWaitingDie() != nullptr; }); }, 60));
    // The client gives up after 10 s, the server would after 20: the rejoin takes the old actor over.
    m.h.network().Cut(Harness::Endpoint(cut));
    m.h.RunFor(11);
    EXPECT_EQ(Screen(m, cut), "ConnectionCheckLoading");
    m.h.network().Restore(Harness::Endpoint(cut));
    ASSERT_TRUE(m.h.RunUntil([&] { return m.Read<bool>(cut, [](auto&, rooms::Client& c) { return c.InRoom(); }); }, 5));
    EXPECT_EQ(m.ActorOf(cut), actor);
    // The room holds a whole move once the next seat's turn begins: the board waits for it.
    m.h.RunFor(1.5);
    EXPECT_TRUE(m.Read<bool>(cut, [](MultiplayerController& mc, auto&) { return mc.isReconnected; }));
    ASSERT_TRUE(PlayUntil(m, [&] { return Rebuilt(m, cut); }, 30, {cut}));
    ASSERT_TRUE(Agree(m, {stays, cut}));
    EXPECT_EQ(Screen(m, cut), "LudoScreen");
    // Nobody saw a departure; the roster, its bots and this device's record are kept; no coins moved.
    EXPECT_FALSE(SeatRemoved(m, stays, actor));
    EXPECT_EQ(RosterIds(m, cut), RosterIds(m, stays));
    EXPECT_EQ(RosterIds(m, cut).size(), 4u);
    EXPECT_EQ(m.Read<int>(cut, [](MultiplayerController& mc, auto&) { return mc.playerList[0].PHOTON_ID; }), actor);
    EXPECT_EQ(Coins(m, cut), coins);
    // The match plays on to its end, both boards alike.
    EXPECT_TRUE(PlayToTheEndAlike(m));
}

TEST(ConnectionRecovery, ALongDropTakesTheSeatOutAndTheLateRejoinIsALoss) {
    Harness h(2, 7, ServerTimeout(5000));
    OnlineMatch m(h);
    ASSERT_TRUE(m.StartTwoWithBots());
    m.Place(NearTheEnd(4));
    const int cut = CutCandidate(m);
    const int stays = 1 - cut;
    const int actor = m.ActorOf(cut);
    m.h.network().Cut(Harness::Endpoint(cut));
    // The server notices first: the seat leaves the others' board, and the room, once.
    ASSERT_TRUE(PlayUntil(m, [&] {
        return SeatRemoved(m, stays, actor);
    }, 8, {cut}));
    EXPECT_EQ(m.h.Get<int>(stays, [] { return GameController::_instance->totalPlayers; }), 3);
    EXPECT_EQ(m.h.Get<int>(stays, [actor] { return OnlineMatch::Places()[actor][0]; }), 99);
    EXPECT_EQ(m.h.Get<bool>(stays, [actor] {
        return online::RoomsClient().RoomProperties().count(online::table_state::SeatKey(actor)) != 0;
    }), false);
    PlayUntil(m, [] { return false; }, 7, {cut});
    m.h.network().Restore(Harness::Endpoint(cut));
    // Back within the time-to-live, it finds its seat gone: a loss, nothing paid, and it leaves.
    ASSERT_TRUE(PlayUntil(m, [&] { return m.h.Get<bool>(cut, &OnlineMatch::Over); }, 20, {cut}));
    EXPECT_EQ(m.ActorOf(cut), -1);
    EXPECT_TRUE(LossShown(m, cut));
    EXPECT_EQ(Coins(m, cut), kStartCoins - 500);
    // The other device plays on with the bots to the end.
    m.Adopt({stays});
    ASSERT_TRUE(PlayUntil(m, [&] { return m.h.Get<bool>(stays, &OnlineMatch::Over); }, 600));
}

TEST(ConnectionRecovery, TheLastPlayerStandingIsPaidOnceAndTheLeaverNothing) {
    Harness h(2, 3, ServerTimeout(5000));
    OnlineMatch m(h);
    ASSERT_TRUE(m.Start({0, 1}, 2));
    const int cut = CutCandidate(m);
    const int stays = 1 - cut;
    const int actor = m.ActorOf(cut);
    const int wins = m.h.Get<int>(stays, [] { return GameObj::winCount; });
    m.h.network().Cut(Harness::Endpoint(cut));
    ASSERT_TRUE(PlayUntil(m, [&] { return m.h.Get<bool>(stays, &OnlineMatch::Over); }, 8, {cut}));
    const double paid = kStartCoins - 500 + FirstPrize(m, stays);
    EXPECT_EQ(Coins(m, stays), paid);
    EXPECT_EQ(m.h.Get<int>(stays, [] { return GameObj::winCount; }), wins + 2);
    EXPECT_TRUE(m.h.Get<bool>(stays, [] { return fixtures::BoardActive("Canvas/GameOverScreen/WinningDetails/opponentLeft"); }));
    // A second report of the same departure changes nothing.
    m.h.On(stays, [actor] {
        rooms::ActorInfo gone;
        gone.number = actor;
        MultiplayerController::_instance->OnPlayerLeftRoom(gone, true);
    });
    EXPECT_EQ(Coins(m, stays), paid);
    EXPECT_EQ(m.h.Get<int>(stays, [] { return GameObj::winCount; }), wins + 2);
    // The leaver, back in the room alone, finds its seat gone: not an opponent-left win.
    m.h.network().Restore(Harness::Endpoint(cut));
    ASSERT_TRUE(m.h.RunUntil([&] { return m.h.Get<bool>(cut, &OnlineMatch::Over); }, 20));
    EXPECT_TRUE(LossShown(m, cut));
    EXPECT_EQ(Coins(m, cut), kStartCoins - 500);
    EXPECT_NE(Screen(m, cut), "Player2TimeoutScreen");
}

TEST(ConnectionRecovery, ARejoinAloneAtATwoSeatTableWinsOnceByTheSwitch) {
    struct Case {
        int opponentLeftSwitch;
        const char* screen;
    };
    for (const Case& c : {Case{1, "Player2TimeoutScreen"}, Case{0, "CoinReturnedScreen"}}) {
        SCOPED_TRACE(c.screen);
        OnlineMatch m(2, 3);
        ASSERT_TRUE(m.Start({0, 1}, 2));
        const int cut = CutCandidate(m);
        const int stays = 1 - cut;
        m.h.On(cut, [&c] { ThirdPartyController::_instance->ShowTwoPlayerOpponentLeft = c.opponentLeftSwitch; });
        // The opponent goes while this device is away, before the server noticed either of them.
        m.h.network().Cut(Harness::Endpoint(cut));
        m.h.RunFor(2);
        m.h.On(stays, [] { GameManager::DisconnectPhoton(); });
        m.h.RunFor(10);
        m.h.network().Restore(Harness::Endpoint(cut));
        ASSERT_TRUE(m.h.RunUntil([&] { return Screen(m, cut) == c.screen; }, 20));
        const double prize = FirstPrize(m, cut);
        const double expected = c.opponentLeftSwitch == 1 ? kStartCoins - 500 + prize : kStartCoins;
        EXPECT_EQ(Coins(m, cut), expected);
        // Another failure while the ending shows pays nothing more.
        m.h.On(cut, [] { MultiplayerController::_instance->OnConnectionFail2("Exception"); });
        m.h.RunFor(4);
        EXPECT_EQ(Coins(m, cut), expected);
        EXPECT_EQ(Screen(m, cut), c.screen);
    }
}

TEST(ConnectionRecovery, AFailureOfAnotherCauseReturnsTheTablesEntryFeeOnce) {
    struct Case {
        bool random;
        int seats;
        double fee;
    };
    // The private table's fee is fixed, whatever amount the lobby left behind.
    for (const Case& c : {Case{true, 2, 500}, Case{true, 3, 500}, Case{false, 2, 100}}) {
        SCOPED_TRACE(std::to_string(c.seats) + (c.random ? " random" : " private"));
        OnlineMatch m(c.seats, 11);
        std::vector<int> devices;
        for (int d = 0; d < c.seats; ++d) {
            m.Open(d, fixtures::Seat{c.random, c.seats});
            m.h.RunFor(0.3);
            devices.push_back(d);
        }
        m.Adopt(devices);
        ASSERT_TRUE(m.h.RunUntil([&] { return m.AllPlaying(); }, 60));
        const int failing = c.seats - 1;
        m.h.On(failing, [] { GameManager::_obj->selectedLobbyAmount = 700; });
        EXPECT_EQ(Coins(m, failing), kStartCoins - c.fee);
        m.h.network().InjectFailure(Harness::Endpoint(failing), rooms::DisconnectCause::DisconnectByServerLogic);
        m.h.RunFor(1);
        EXPECT_EQ(Screen(m, failing), "ConnectionCheckLoading");
        ASSERT_TRUE(m.h.RunUntil([&] { return Screen(m, failing) == "CoinReturnedScreen"; }, 4));
        EXPECT_EQ(Coins(m, failing), kStartCoins);
        EXPECT_EQ(m.h.Get<std::string>(failing, [] {
            return fixtures::BoardText("Canvas/CoinReturnedScreen/Details/returnedCoins/coinText");
        }), std::to_string(static_cast<int>(c.fee)));
        m.h.On(failing, [] { MultiplayerController::_instance->OnConnectionFail2("Exception"); });
        m.h.RunFor(4);
        EXPECT_EQ(Coins(m, failing), kStartCoins);
    }
}

TEST(ConnectionRecovery, ARejoinThatNeverGetsBackEndsAfterItsBoundAndTheBackKeyWorksAgain) {
    OnlineMatch m(2, 3);
    ASSERT_TRUE(m.Start({0, 1}, 2));
    const int cut = CutCandidate(m);
    m.h.network().Cut(Harness::Endpoint(cut));
    ASSERT_TRUE(m.h.RunUntil([&] { return Screen(m, cut) == "ConnectionCheckLoading"; }, 11));
    const double failedAt = m.h.clock().NowMs() / 1000.0;
    // The spinner takes no back key.
    m.h.PressBack(cut);
    m.h.RunFor(1);
    EXPECT_EQ(Screen(m, cut), "ConnectionCheckLoading");
    EXPECT_EQ(Scene(m, cut), "LudoBoard");
    ASSERT_TRUE(m.h.RunUntil([&] { return Scene(m, cut) == "GameSelection"; }, 60));
    const double endedAt = m.h.clock().NowMs() / 1000.0;
    EXPECT_GE(endedAt - failedAt, 43.5);
    EXPECT_LE(endedAt - failedAt, 46.5);
    EXPECT_NE(Screen(m, cut), "ConnectionCheckLoading");
    EXPECT_EQ(Coins(m, cut), kStartCoins - 500);
    EXPECT_FALSE(m.h.Get<bool>(cut, [] { return online::RoomsClient().IsConnected(); }));
}

TEST(ConnectionRecovery, AStalledTableIsRebuiltByTheMasterAndStallingAgainRemovesTheSeat) {
    OnlineMatch m(2, 7);
    ASSERT_TRUE(m.StartTwoWithBots());
    m.Place(NearTheEnd(4));
    const int master = Master(m, 0) ? 0 : 1;
    const int silent = 1 - master;
    const int actor = m.ActorOf(silent);
    DeviceLog log(m.h, master);
    // The silent device's seat is to move and its clock never runs out.
    ASSERT_TRUE(PlayUntil(m, [&] { return m.h.Get<bool>(silent, [] { return OnlineMatch::OwnWaitingDie() != nullptr; }); }, 60,
                          {silent}));
    m.Read<bool>(silent, [](MultiplayerController& mc, auto&) { return mc.isResettime = true; });
    // Only the room's master may call for a rebuild.
    m.h.On(silent, [] {
        online::RoomsClient().Rpc(MultiplayerController::kViewId, "UpdateGameStuckState", rooms::RpcTarget::All());
    });
    m.h.RunFor(1);
    EXPECT_TRUE(log.Contains("stall recovery from actor " + std::to_string(actor) + " ignored"));
    m.h.RunFor(56);
    EXPECT_FALSE(log.Contains("no turn has started for a minute"));
    ASSERT_TRUE(m.h.RunUntil([&] { return log.Contains("no turn has started for a minute"); }, 4));
    ASSERT_TRUE(Agree(m, {master, silent}));
    EXPECT_EQ(ActorToMove(m, master), actor);
    EXPECT_EQ(m.h.Get<rules::TurnStage>(silent, [] { return GameController::_instance->turnStage(); }),
              rules::TurnStage::AwaitingThrow);
    // No move at that seat for another minute: it goes on every device, as after missed turns.
    ASSERT_TRUE(m.h.RunUntil([&] { return Scene(m, silent) == "GameSelection"; }, 65));
    EXPECT_TRUE(log.Contains("stalled again"));
    EXPECT_TRUE(SeatRemoved(m, master, actor));
    m.Adopt({master});
    ASSERT_TRUE(PlayUntil(m, [&] { return m.AllOver(); }, 600));
}

TEST(ConnectionRecovery, AStallAtASeatWithNobodyInTheRoomTakesTheSeatOutEverywhere) {
    OnlineMatch m(3, 5);
    ASSERT_TRUE(m.Start({0, 1, 2}, 3));
    m.Place(NearTheEnd(3));
    const int gone = 2;
    const int actor = m.ActorOf(gone);
    // It leaves unnoticed, as a player who left before the start would.
    for (int d : {0, 1}) m.h.On(d, [] { GameManager::_obj->isGameStarted = false; });
    m.h.On(gone, [] { GameManager::DisconnectPhoton(); });
    m.h.RunFor(0.5);
    for (int d : {0, 1}) m.h.On(d, [] { GameManager::_obj->isGameStarted = true; });
    m.Adopt({0, 1});
    ASSERT_TRUE(PlayUntil(m, [&] { return ActorToMove(m, 0) == actor; }, 120));
    // A minute later the master's recovery finds nobody for the seat to move.
    ASSERT_TRUE(m.h.RunUntil([&] {
        return SeatRemoved(m, 0, actor) &&
               SeatRemoved(m, 1, actor);
    }, 65));
    ASSERT_TRUE(Agree(m, {0, 1}));
    EXPECT_TRUE(PlayToTheEndAlike(m));
}

TEST(ConnectionRecovery, TheMasterDroppingWhileABotIsToMoveLeavesTheBotsToTheOther) {
    Harness h(2, 7, ServerTimeout(5000));
    OnlineMatch m(h);
    ASSERT_TRUE(m.StartTwoWithBots());
    m.Place(NearTheEnd(4));
    const int master = Master(m, 0) ? 0 : 1;
    const int other = 1 - master;
    const int actor = m.ActorOf(master);
    ASSERT_TRUE(PlayUntil(m, [&] {
        return m.h.Get<bool>(master, [] {
            GameController* gc = GameController::_instance;
            return gc->currentTurn > 0 && MultiplayerController::_instance->isDummy[gc->currentTurn] &&
                   gc->turnStage() == rules::TurnStage::AwaitingThrow;
        });
    }, 120));
    m.h.network().Cut(Harness::Endpoint(master));
    ASSERT_TRUE(m.h.RunUntil([&] { return Master(m, other); }, 8));
    ASSERT_TRUE(m.h.RunUntil([&] {
        return SeatRemoved(m, other, actor);
    }, 2));
    // The new master moves the bots; the match ends with its player and the bots.
    m.Adopt({other});
    ASSERT_TRUE(PlayUntil(m, [&] { return m.AllOver(); }, 600, {master}));
    m.h.network().Restore(Harness::Endpoint(master));
}

TEST(ConnectionRecovery, QuittingByTheBackKeyLeavesTheTableAndTheOthersSeeOneDeparture) {
    OnlineMatch m(3, 5);
    ASSERT_TRUE(m.Start({0, 1, 2}, 3));
    const int quits = 1;
    const int actor = m.ActorOf(quits);
    ASSERT_TRUE(m.h.RunUntil([&] { return Screen(m, quits) == "LudoScreen"; }, 10));
    m.h.PressBack(quits);
    ASSERT_TRUE(m.h.RunUntil([&] { return Screen(m, quits) == "RemovePopupScreen"; }, 2));
    EXPECT_EQ(m.h.Get<std::string>(quits, [] { return fixtures::BoardText("Canvas/RemovePlayerPopup/Frame/title"); }), "Quit Game?");
    ASSERT_TRUE(m.h.Tap(quits, "Canvas/RemovePlayerPopup/YesButton"));
    m.h.RunFor(1);
    EXPECT_EQ(Scene(m, quits), "GameSelection");
    EXPECT_FALSE(m.h.Get<bool>(quits, [] { return online::RoomsClient().IsConnected(); }));
    EXPECT_EQ(Coins(m, quits), kStartCoins - 500);
    for (int d : {0, 2}) {
        EXPECT_TRUE(SeatRemoved(m, d, actor));
        EXPECT_EQ(m.h.Get<int>(d, [] { return GameController::_instance->totalPlayers; }), 2);
        EXPECT_EQ(Coins(m, d), kStartCoins - 500);
    }
    m.Adopt({0, 2});
    ASSERT_TRUE(Agree(m, {0, 2}));
}
