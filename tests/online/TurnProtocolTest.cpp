// Online matches played by taps on every device of a table: the moves travel
// as turn moves, every device replays them and agrees on the board, the room
// keeps the table's state, and only the seat to move's device is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/AnimationController.h"
#include "match/DiceController.h"
#include "match/state/GameManager.h"
#include "ui/Image.h"
#include "online/NetworkManager.h"
#include "online/OnlineMatchFixture.h"
#include "rooms/TurnManager.h"

using fixtures::OnlineMatch;

namespace {

using Places = std::map<int, std::array<int, 4>>;

// What every device must agree on, read from one device.
struct View {
    std::uint64_t digest = 0;
    Places places;
    int actorToMove = 0;
    bool operator==(const View&) const = default;
};

View ReadView() {
    const int actor = MultiplayerController::_instance->GetPhotonIdByTurn(GameController::_instance->currentTurn);
    return {OnlineMatch::Digest(), OnlineMatch::Places(), actor};
}

// The room's copy of the table on the current device: each actor's token places and the actor to move.
Places RoomPlaces() {
    Places out;
    const engine::ValueMap& room = online::RoomsClient().RoomProperties();
    for (int actor : MultiplayerController::_instance->seats().actors()) {
        auto found = room.find(online::table_state::SeatKey(actor));
        online::SeatPlaces seat;
        if (found == room.end() || !online::table_state::ReadPositions(found->second.asString(), seat)) continue;
        for (int piece = 0; piece < 4; ++piece) out[actor][piece] = seat[piece].activated ? seat[piece].score : rules::kInBase;
    }
    return out;
}

// Plays by taps until every device shows its results, checking after every
// move that all devices hold the same board and seat to move as device 0, and
// (with `roomChecked`) at each turn start that the room holds it too. Returns
// the number of moves seen.
int PlayToTheEnd(OnlineMatch& m, double limitSeconds, bool roomChecked = true) {
    const int first = m.devices().front();
    std::uint64_t last = m.h.Get<std::uint64_t>(first, &OnlineMatch::Digest);
    int moves = 0;
    for (double t = 0; t < limitSeconds && !m.AllOver(); t += 2.0 / 60) {
        m.TapStep();
        const View lead = m.h.Get<View>(first, &ReadView);
        if (lead.digest == last) continue;
        // Every device applies the move within a few frames of the first.
        for (int d : m.devices())
            if (d != first) {
                const bool same = m.h.RunUntil([&] { return m.h.Get<View>(d, &ReadView) == m.h.Get<View>(first, &ReadView); }, 3);
                EXPECT_TRUE(same) << "device " << d << " after move " << moves;
                if (!same) return moves;
            }
        last = m.h.Get<std::uint64_t>(first, &OnlineMatch::Digest);
        ++moves;
        if (!roomChecked || m.h.Get<bool>(first, &OnlineMatch::Over)) continue;
        // At the next turn start the room holds the board and the actor to move.
        if (!m.h.RunUntil([&] { return m.h.Get<bool>(first, [] { return GameController::_instance->turnStage() == rules::TurnStage::AwaitingThrow; }) || m.h.Get<bool>(first, &OnlineMatch::Over); }, 5))
            continue;
        if (m.h.Get<bool>(first, &OnlineMatch::Over)) continue;
        m.h.RunFor(0.1);
        EXPECT_EQ(m.h.Get<Places>(first, &RoomPlaces), m.h.Get<Places>(first, &OnlineMatch::Places)) << "move " << moves;
        EXPECT_EQ(m.h.Get<int>(first, [] {
            const auto& room = online::RoomsClient().RoomProperties();
            auto turn = room.find(online::table_state::kTurn);
            return turn == room.end() ? -1 : static_cast<int>(turn->second.asInt());
        }), m.h.Get<int>(first, [] { return MultiplayerController::_instance->GetPhotonIdByTurn(GameController::_instance->currentTurn); }));
    }
    return moves;
}

// Close to the end, so that the match is short: every seat two tokens home and two on the way.
void PlaceNearTheEnd(OnlineMatch& m) {
    Places near;
    for (int actor = 1; actor <= 4; ++actor) near[actor] = {56, 56, 47, 50};
    m.Place(near);
}

}  // namespace

TEST(TurnProtocol, FourDevicesPlayAMatchToTheResultsByTaps) {
    OnlineMatch m(4, 3);
    ASSERT_TRUE(m.Start({0, 1, 2, 3}, 4));
    const std::string roomName = m.RoomName(0);
    PlaceNearTheEnd(m);
    const int moves = PlayToTheEnd(m, 900);
    ASSERT_TRUE(m.AllOver()) << moves << " moves";
    EXPECT_GT(moves, 8);
    // A device whose seat has finished takes no more turns: nothing from it follows its "Winner" (the
    // harness taps every die a device offers, so a throw it drew would be there).
    const auto room = m.h.service().Inspect(NetworkManager::kAppId, NetworkManager::kGameVersion, roomName);
    ASSERT_TRUE(room);
    std::set<int> finished;
    for (const rooms::CachedEvent& e : room->cache) {
        if (e.code != rooms::TurnManager::kMoveEvent && e.code != rooms::TurnManager::kFinalMoveEvent) continue;
        const std::string move = e.content.asMap().at("move").asString();
        EXPECT_FALSE(finished.count(e.sender)) << "actor " << e.sender << " sent \"" << move << "\" after its finish";
        if (move == "Winner") finished.insert(e.sender);
    }
    EXPECT_EQ(finished.size(), 3u);
    // Each device shows its own place; the three finishers are paid their place's prize once.
    std::set<std::string> titles;
    for (int d : m.devices()) {
        const std::string rank = m.h.Get<std::string>(d, [] {
            engine::GameObject* over = GameController::_instance->gameOverScreen;
            return over->Find("WinningDetails")->activeSelf() ? fixtures::BoardText("Canvas/GameOverScreen/WinningDetails/winningRank") +
                                                                    fixtures::BoardText("Canvas/GameOverScreen/WinningDetails/winningRank/appo")
                                                              : std::string("lost");
        });
        titles.insert(rank);
        const double coins = std::atof(m.h.Get<std::string>(d, [] { return prefs::PlayerPrefs::GetString("UserCoins"); }).c_str());
        const std::vector<double> prizes = m.h.Get<std::vector<double>>(d, [] { return GameManager::_obj->winningPrize; });
        if (rank == "lost") {
            EXPECT_EQ(coins, 100000 - 500);
        } else {
            const int place = rank[0] - '1';
            EXPECT_TRUE(coins == 100000 - 500 + prizes[place] || coins == 100000 - 500 + prizes[place] + 500) << rank;
        }
        // The results' buttons leave the rooms service.
        m.h.On(d, [] { GameController::_instance->OnGameOverScreenButtonClick(nullptr); });
        EXPECT_FALSE(m.h.Get<bool>(d, [] { return online::RoomsClient().IsConnected(); }));
    }
    EXPECT_EQ(titles, (std::set<std::string>{"1st", "2nd", "3rd", "lost"}));
}

TEST(TurnProtocol, MovesTheServerRefusesForItsRateReachNoDeviceUntilTheyGoAgain) {
    // Few messages a second per connection: moves and table writes are refused now and then.
    rooms::ServiceOptions slow = rooms::testing::MultiDeviceHarness::DefaultOptions();
    slow.messagesPerSecond = 3;
    slow.messageBurst = 6;
    rooms::testing::MultiDeviceHarness h(4, 3, slow);
    OnlineMatch m(h);
    ASSERT_TRUE(m.Start({0, 1, 2, 3}, 4));
    PlaceNearTheEnd(m);
    // Each device's log lines, taken on its own thread.
    std::vector<std::unique_ptr<engine::LogCapture>> logs(4);
    for (int d : m.devices()) h.On(d, [&logs, d] { logs[d] = std::make_unique<engine::LogCapture>(); });
    // The room's copy of the table lags where a write was refused; the devices agree all the same.
    const int moves = PlayToTheEnd(m, 900, false);
    EXPECT_TRUE(m.AllOver()) << moves << " moves";
    EXPECT_GT(moves, 8);
    int refused = 0;
    for (int d : m.devices())
        h.On(d, [&logs, &refused, d] {
            for (const std::string& line : logs[d]->lines()) refused += line.find("RaiseEvent refused: RateLimited") != std::string::npos;
            logs[d].reset();
        });
    EXPECT_GT(refused, 0) << "no move was refused: the limit is too high for this case";
}

namespace {

// The device whose seat is to move, among the match's devices.
int Mover(OnlineMatch& m) {
    for (int d : m.devices())
        if (m.h.Get<bool>(d, [] { return GameObj::isLocal && GameController::_instance->currentTurn == 0; })) return d;
    return -1;
}

rules::TurnStage Stage() { return GameController::_instance->turnStage(); }

// A turn move as the wire carries it, raised past the sender's turn manager (which sends one at a time).
void Forge(const std::string& move, bool finished) {
    rooms::RaiseOptions to;
    to.receivers = rooms::Receivers::All;
    online::RoomsClient().RaiseEvent(finished ? rooms::TurnManager::kFinalMoveEvent : rooms::TurnManager::kMoveEvent,
                                     engine::ValueMap{{"turn", MultiplayerController::_instance->turnManager->Turn()},
                                                      {"move", move}},
                                     to);
}

}  // namespace

TEST(TurnProtocol, AForgedMoveFromAnyoneButTheMoverIsDroppedEverywhere) {
    OnlineMatch m(3);
    ASSERT_TRUE(m.Start({0, 1, 2}, 3));
    const int mover = Mover(m);
    ASSERT_GE(mover, 0);
    const int other = (mover + 1) % 3;
    const std::uint64_t before = m.h.Get<std::uint64_t>(0, &OnlineMatch::Digest);
    // Another seat's throw, token and time-out; a bot move from a device that is not the master;
    // the mover's impossible values.
    m.h.On(other, [] {
        Forge("DiceValue_6", false);
        Forge("Piece_0", false);
        Forge("TimeOut", true);
        online::RoomsClient().Rpc(MultiplayerController::kViewId, "OnDummyPlayerMove", rooms::RpcTarget::All(),
                                  {engine::Value("DiceValue_6"), engine::Value(false)});
    });
    m.h.On(mover, [] {
        Forge("DiceValue_9", false);
        Forge("Piece_7", false);
    });
    m.h.RunFor(1);
    for (int d : m.devices()) {
        EXPECT_EQ(m.h.Get<rules::TurnStage>(d, &Stage), rules::TurnStage::AwaitingThrow) << "device " << d;
        EXPECT_EQ(m.h.Get<std::uint64_t>(d, &OnlineMatch::Digest), before);
        EXPECT_EQ(m.h.Get<int>(d, [] {
            const MultiplayerController& mc = *MultiplayerController::_instance;
            return mc.missedCountP1 + mc.missedCountP2 + mc.missedCountP3;
        }), 0);
    }
    // The mover's own throw still counts; a second tap on its die sends nothing.
    auto cached = [&] { return m.h.service().Inspect(NetworkManager::kAppId, NetworkManager::kGameVersion, m.RoomName(0))->cache.size(); };
    const std::size_t moves = cached();
    for (int tap = 0; tap < 2; ++tap) {
        m.h.On(mover, [] {
            GameController* gc = GameController::_instance;
            const int corner = gc->GetCurrentPlayerNumber();
            ui::EventSystem::TapAt(ui::EventSystem::ScreenPointOf(*gc->dices[corner - 1]->GetComponent<DiceController>()->animController));
        });
        m.h.Step();
        m.h.Step();
    }
    m.h.RunFor(0.2);
    EXPECT_EQ(cached(), moves + 1);
    for (int d : m.devices()) EXPECT_EQ(m.h.Get<rules::TurnStage>(d, &Stage), rules::TurnStage::Rolling) << "device " << d;
}

TEST(TurnProtocol, IdleSeatsTimeOutLoseTheirHeartsAndTheFourthMissRemovesTheSeat) {
    OnlineMatch m(2);
    ASSERT_TRUE(m.Start({0, 1}, 2));
    // Short turns; nobody taps.
    for (int d : m.devices()) m.Read<bool>(d, [](MultiplayerController& mc, auto&) { return mc.totalTurnTime = mc.timeLeft = 3, true; });
    EXPECT_EQ(MultiplayerController::ClockPhase(20), 0);
    EXPECT_EQ(MultiplayerController::ClockPhase(12.0f), 1);
    EXPECT_EQ(MultiplayerController::ClockPhase(7.0f), 2);
    const int first = Mover(m);
    ASSERT_GE(first, 0);
    const int firstActor = m.ActorOf(first);
    const std::string roomName = m.RoomName(0);
    const int secondActor = 3 - firstActor;
    auto missed = [&](int d, int actor) {
        return m.Read<int>(d, [actor](MultiplayerController& mc, auto&) { return *mc.MissedCount(actor); });
    };
    // One turn each: the mover's time-out passes the turn once, and every device counts it.
    ASSERT_TRUE(m.h.RunUntil([&] { return missed(0, firstActor) == 1; }, 5));
    m.h.RunFor(0.5);
    for (int d : m.devices()) {
        EXPECT_EQ(missed(d, firstActor), 1);
        EXPECT_EQ(missed(d, secondActor), 0);
        EXPECT_EQ(m.h.Get<int>(d, [] { return MultiplayerController::_instance->GetPhotonIdByTurn(GameController::_instance->currentTurn); }), secondActor);
    }
    const std::string lost = m.h.Get<std::string>(first, [] {
        const auto* heart = fixtures::BoardObject("Canvas/MissedCounter/P1/chance1")->GetComponent<ui::Image>();
        return heart->sprite == MultiplayerController::_instance->heartImage[1] ? "lost" : "full";
    });
    EXPECT_EQ(lost, "lost");
    EXPECT_EQ(m.h.Get<std::string>(first, [] {
        const auto* heart = fixtures::BoardObject("Canvas/MissedCounter/P1/chance2")->GetComponent<ui::Image>();
        return heart->sprite == MultiplayerController::_instance->heartImage[0] ? "full" : "lost";
    }), "full");
    // The room keeps the count.
    EXPECT_NE(m.h.Get<std::string>(first, [] {
        return online::RoomsClient().RoomProperties().at(online::table_state::kMissed).asString();
    }).find("{\"missed\":1}"), std::string::npos);
    // Three more misses each; the first seat's fourth removes it on every device, and that device leaves.
    ASSERT_TRUE(m.h.RunUntil([&] { return m.h.Get<bool>(1 - first, &OnlineMatch::Over); }, 40));
    EXPECT_EQ(missed(1 - first, firstActor), 4);
    EXPECT_EQ(missed(1 - first, secondActor), 3);
    EXPECT_TRUE(m.h.Get<bool>(first, [] { return MultiplayerController::_instance == nullptr || MultiplayerController::_instance->isMeTimedOut; }));
    EXPECT_EQ(m.h.Get<std::string>(first, [] { return engine::World::Current().activeSceneName(); }), "GameSelection");
    // It left the room rather than dropping out: nobody's later drop is cut short.
    m.h.RunFor(0.5);
    const auto room = m.h.service().Inspect(NetworkManager::kAppId, NetworkManager::kGameVersion, roomName);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->FindActor(firstActor), nullptr);
    EXPECT_EQ(room->settings.playerTtl, 30000);
    // The winner by default: first place, the others left.
    m.h.RunFor(1);
    const int winner = 1 - first;
    EXPECT_TRUE(m.h.Get<bool>(winner, [] { return fixtures::BoardActive("Canvas/GameOverScreen/WinningDetails/opponentLeft"); }));
    EXPECT_FALSE(m.h.Get<bool>(winner, [] { return fixtures::BoardActive("Canvas/GameOverScreen/WinningDetails/winningRank"); }));
    EXPECT_EQ(m.h.Get<std::string>(winner, [] { return prefs::PlayerPrefs::GetString("UserCoins"); }),
              std::to_string(100000 - 500 + static_cast<int>(m.h.Get<double>(winner, [] { return GameManager::_obj->winningPrize[0]; }))));
}

TEST(TurnProtocol, TwoDevicesAndTwoBotsPlayToTheEnd) {
    OnlineMatch m(2, 5);
    ASSERT_TRUE(m.StartTwoWithBots());
    // Both devices seat the same bots, published by the master, at the same actors.
    for (int d : {0, 1}) {
        EXPECT_EQ(m.Read<std::vector<int>>(d, [](MultiplayerController& mc, auto&) { return mc.seats().actors(); }),
                  (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(m.ShownAt(d, 3), "7");
        EXPECT_EQ(m.ShownAt(d, 4), "8");
    }
    const std::string bot7 = m.h.Get<std::string>(0, [] { return online::RoomsClient().RoomProperties().at("DummyPlayer7").asString(); });
    EXPECT_EQ(bot7.rfind("{\"NAME\":", 0), 0u);
    EXPECT_NE(bot7.find("\"IS_DUMMY\":1}"), std::string::npos);
    // The room takes nobody else: the bots hold their seats.
    EXPECT_EQ(m.h.Get<int>(0, [] { return online::RoomsClient().MaxPlayers(); }), 2);

    PlaceNearTheEnd(m);
    // A bot's throw comes 2 or 3 whole seconds after its turn start, and half a second of rolling.
    std::vector<double> botWaits;
    double botTurnAt = -1;
    for (double t = 0; t < 900 && !m.AllOver(); t += 2.0 / 60) {
        m.TapStep();
        const auto [botTurn, rolling, now] = m.h.Get<std::tuple<bool, bool, double>>(0, [] {
            GameController* gc = GameController::_instance;
            const int seat = gc->currentTurn;
            const bool bot = seat >= 0 && seat < 4 && MultiplayerController::_instance->isDummy[seat];
            return std::tuple{bot && gc->turnStage() == rules::TurnStage::AwaitingThrow,
                              bot && gc->turnStage() == rules::TurnStage::Rolling, engine::Time::time()};
        });
        if (botTurn && botTurnAt < 0) botTurnAt = now;
        if (rolling && botTurnAt >= 0) {
            botWaits.push_back(now - botTurnAt);
            botTurnAt = -1;
        }
        EXPECT_EQ(m.h.Get<std::uint64_t>(1, &OnlineMatch::Digest) == m.h.Get<std::uint64_t>(0, &OnlineMatch::Digest) ||
                      m.h.RunUntil([&] { return m.h.Get<std::uint64_t>(1, &OnlineMatch::Digest) == m.h.Get<std::uint64_t>(0, &OnlineMatch::Digest); }, 3),
                  true);
    }
    ASSERT_TRUE(m.AllOver());
    ASSERT_GE(botWaits.size(), 4u);
    for (double wait : botWaits) EXPECT_TRUE(std::abs(wait - 2.5) < 0.1 || std::abs(wait - 3.5) < 0.1) << wait;
    EXPECT_EQ(m.h.Get<Places>(0, &OnlineMatch::Places), m.h.Get<Places>(1, &OnlineMatch::Places));
}

TEST(TurnProtocol, ABotMoveComesOnlyFromTheMasterWhileABotSeatIsToMove) {
    OnlineMatch m(2, 5);
    ASSERT_TRUE(m.StartTwoWithBots());
    // At the master's own turn a bot move, even from the master, is dropped.
    ASSERT_TRUE(m.h.RunUntil([&] { return m.h.Get<bool>(0, [] { return OnlineMatch::OwnWaitingDie() != nullptr; }); }, 10));
    const std::uint64_t before = m.h.Get<std::uint64_t>(1, &OnlineMatch::Digest);
    m.h.On(0, [] {
        online::RoomsClient().Rpc(MultiplayerController::kViewId, "OnDummyPlayerMove", rooms::RpcTarget::All(),
                                  {engine::Value("DiceValue_6"), engine::Value(false)});
    });
    m.h.RunFor(0.5);
    for (int d : {0, 1}) EXPECT_EQ(m.h.Get<rules::TurnStage>(d, &Stage), rules::TurnStage::AwaitingThrow);
    EXPECT_EQ(m.h.Get<std::uint64_t>(1, &OnlineMatch::Digest), before);
}

namespace {

// The master's bot records and bot moves as its rooms client sends them.
bool IsBotRecord(const rooms::Message& msg) {
    if (msg.type != rooms::MsgType::SetProps) return false;
    const engine::ValueMap& props = msg.at(rooms::field::props).asMap();
    return std::any_of(props.begin(), props.end(), [](const auto& p) { return p.first.rfind("DummyPlayer", 0) == 0; });
}

bool IsBotMove(const rooms::Message& msg) {
    return msg.type == rooms::MsgType::RaiseEvent && msg.i32(rooms::field::code) == rooms::Client::kRpcEvent &&
           msg.at(rooms::field::content).asMap().at("m").asString() == "OnDummyPlayerMove";
}

}  // namespace

TEST(TurnProtocol, BotRecordsAndMovesTheServerRefusesReachNoDeviceUntilTheMasterSendsThemAgain) {
    // Device 0 opens the room and is its master. Its first bot record is refused for the rate; of its
    // bot moves sent, one in three is refused for the rate and one in three for good: every bot step
    // meets a refusal before it passes.
    int records = 0, moves = 0, refusedForRate = 0, refusedForGood = 0;
    OnlineMatch m(2, 5);
    m.h.network().RefuseRequests(rooms::testing::MultiDeviceHarness::Endpoint(0),
                                 [&](const rooms::Message& msg) -> std::optional<rooms::ResultCode> {
                                     if (IsBotRecord(msg) && records++ == 0) return rooms::ResultCode::RateLimited;
                                     if (!IsBotMove(msg)) return std::nullopt;
                                     switch (moves++ % 3) {
                                         case 0: ++refusedForRate; return rooms::ResultCode::RateLimited;
                                         case 1: return std::nullopt;
                                         default: ++refusedForGood; return rooms::ResultCode::InvalidState;
                                     }
                                 });
    ASSERT_TRUE(m.StartTwoWithBots());
    ASSERT_TRUE(m.h.Get<bool>(0, [] { return online::RoomsClient().IsMasterClient(); }));
    // The refused record went again: both devices seat both bots.
    EXPECT_EQ(records, 3);
    for (int d : {0, 1}) {
        EXPECT_EQ(m.ShownAt(d, 3), "7");
        EXPECT_EQ(m.ShownAt(d, 4), "8");
    }
    PlaceNearTheEnd(m);
    const int played = PlayToTheEnd(m, 900);
    EXPECT_TRUE(m.AllOver()) << played << " moves";
    EXPECT_GT(played, 8);
    EXPECT_GT(refusedForRate, 2);
    EXPECT_GT(refusedForGood, 2);
}
