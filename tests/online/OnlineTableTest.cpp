// Game devices opening the board in an online mode: they find one room,
// build the same roster, and every device shows each player at the position
// its seat tables give; peers' bad records and pictures change nothing of that.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "account/ServerRequest.h"
#include "engine/Log.h"
#include "fixtures/TestHttpServer.h"
#include "match/state/BuildSettings.h"
#include "match/state/Utility.h"
#include "media/GuiSystem.h"
#include "media/PngCodec.h"
#include "online/NetworkManager.h"
#include "online/OnlineTableFixture.h"
#include "online/PlayerProperties.h"

using fixtures::OnlineTable;
using fixtures::Seat;

namespace {

// Device numbers by actor number, once every device is in its room.
std::map<int, int> DevicesByActor(OnlineTable& t, const std::vector<int>& devices) {
    std::map<int, int> byActor;
    for (int d : devices) byActor[t.Read<int>(d, [](auto&, rooms::Client& c) { return c.LocalActor(); })] = d;
    return byActor;
}

// The labels the immediate-mode GUI drew in the device's last frame.
std::vector<std::string> Labels(OnlineTable& t, int device) {
    return t.h.Get<std::vector<std::string>>(device, [] {
        std::vector<std::string> labels;
        for (const media::GuiCommand& c : media::GuiSystem::Current().commands())
            if (c.kind == media::GuiCommandKind::Label) labels.push_back(c.text);
        return labels;
    });
}

}  // namespace

TEST(OnlineTable, DevicesMeetInOneRoomAndShowTheSamePlayerAtEverySeat) {
    struct Case {
        int seats;
        std::vector<int> startFrames;  // per device: frames after the first device opened
    };
    for (const Case& c : {Case{2, {0, 0}}, Case{3, {0, 30, 60}}, Case{4, {0, 0, 30, 60}}}) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats");
        OnlineTable t(c.seats);
        std::vector<int> devices;
        for (int d = 0, frame = 0; d < c.seats; ++d) {
            for (; frame < c.startFrames[d]; ++frame) t.h.Step();
            t.Open(d, Seat{true, c.seats});
            devices.push_back(d);
        }
        ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated(devices, c.seats); }, 20.0));
        for (int d : devices) {
            EXPECT_EQ(t.RoomName(d), "Random_500_" + std::to_string(c.seats) + "_1");
            t.CompleteSearch(d);
        }
        const std::map<int, int> byActor = DevicesByActor(t, devices);
        ASSERT_EQ(byActor.size(), devices.size());
        for (int d : devices) {
            EXPECT_EQ(t.h.Get<int>(d, [] { return GameObj::numOfPlayers; }), c.seats);
            for (const auto& [actor, device] : byActor)
                EXPECT_EQ(t.ShownAt(d, actor), OnlineTable::Udid(device)) << "device " << d << ", actor " << actor;
            // This device's own record leads the roster under its actor number.
            EXPECT_EQ(t.Read<bool>(d, [](MultiplayerController& mc, rooms::Client& c) {
                return mc.playerList[0].PHOTON_ID == c.LocalActor() && mc.GetPopupIndexByPhotonId(c.LocalActor()) == 1;
            }), true);
        }
    }
}

TEST(OnlineTable, AGuestGoesByAFreshGuestNameAndPublishesItsRecord) {
    OnlineTable t(2);
    t.Open(0, Seat{true, 2}, [] { prefs::PlayerPrefs::SetString("m_pname", ""); });
    t.Open(1, Seat{true, 2});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    const std::string name = t.Read<std::string>(0, [](auto&, rooms::Client& c) { return c.Nickname(); });
    ASSERT_EQ(name.size(), 10u) << name;
    EXPECT_EQ(name.substr(0, 5), "Guest");
    const int number = std::stoi(name.substr(5));
    EXPECT_GE(number, 10000);
    EXPECT_LT(number, 50000);
    EXPECT_EQ(t.Read<std::string>(0, [](auto&, rooms::Client& c) { return c.UserId(); }), name + "_udid-0");
    // The other device reads the record with its types.
    const rooms::ValueMap props = t.Read<rooms::ValueMap>(1, [](auto&, rooms::Client& c) {
        return c.OtherPlayers().at(0).properties;
    });
    EXPECT_EQ(props.size(), 16u);
    EXPECT_EQ(props.at("playerName").asString(), name);
    EXPECT_TRUE(props.at("playerWin").isInt32());
    EXPECT_TRUE(props.at("playerCoins").isString());
    EXPECT_EQ(t.Read<std::string>(1, [](MultiplayerController& mc, auto&) { return mc.playerList.at(1).NAME; }), name);
    // The guest number is drawn again on every start.
    std::set<std::string> names;
    t.h.On(0, [&] {
        for (int i = 0; i < 20; ++i) names.insert(MultiplayerController::PlayerName());
    });
    EXPECT_GT(names.size(), 10u);
}

// Device 1 publishes a hostile record, device 2 an uploaded picture that the
// server answers with 500, device 3 one that arrives, under an id that must
// be escaped in the address.
TEST(OnlineTable, BadRecordsAndPicturesLeaveEverySeatInPlace) {
    fixtures::TestHttpServer pictures;
    media::Texture photo(3, 2);
    const auto png = media::PngCodec::Encode(photo);
    pictures.Serve("/pictures/udid-2.png", {500, "", "image/png"});
    pictures.Serve("/pictures/udid?3.png", {200, std::string(png.begin(), png.end()), "image/png"});

    OnlineTable t(4);
    std::unique_ptr<engine::LogCapture> log;
    for (int d = 0; d < 4; ++d) {
        t.Open(d, Seat{true, 4}, [&, d] {
            ServerRequest::_obj->baseAddressAndroid = pictures.Url("");
            ServerRequest::_obj->imageLink = "/pictures";
            if (d == 0) log = std::make_unique<engine::LogCapture>();
            if (d == 1) {
                GameObj::isGuest = false;  // the record below is sent as it stands
                rooms::Client& c = online::RoomsClient();
                c.SetUserId("hostile");
                c.SetNickname("hostile");
                c.SetLocalPlayerProperties({{"playerName", std::string(300, 'h')},
                                            {"playerAvatarIndex", std::int32_t{99}},
                                            {"playerFlagIndex", std::int32_t{-5}},
                                            {"playerMatches", "abc"},
                                            {"playerWin", "abc"},
                                            {"playerPhotoAssigned", std::int32_t{1}},
                                            {"playerPhotoAssignedThrough", "AVATAR"},
                                            {"playerImageUrl", OnlineTable::Udid(0)},
                                            {"IS_DUMMY", std::int32_t{1}}});
            }
            if (d >= 2) {
                prefs::PlayerPrefs::SetInt("IsPhotoAssigned", 1);
                prefs::PlayerPrefs::SetString("PhotoAssignedThrough", "CUSTOM");
            }
            if (d == 3) GameObj::UDID = "udid?3";
        });
        t.h.RunFor(0.5);
    }
    const std::vector<int> all{0, 1, 2, 3};
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated(all, 4); }, 20.0));
    for (int d : all) {
        t.CompleteSearch(d);
        EXPECT_EQ(t.h.Get<int>(d, [] { return GameObj::numOfPlayers; }), 4) << d;
        EXPECT_EQ(t.Read<int>(d, [](MultiplayerController& mc, auto&) { return mc.totalRealPlayersCount; }), 4) << d;
    }
    const std::map<int, int> byActor = DevicesByActor(t, all);
    for (const auto& [actor, device] : byActor)
        EXPECT_EQ(t.ShownAt(0, actor), device == 1 ? OnlineTable::Udid(0) : device == 3 ? "udid?3" : OnlineTable::Udid(device));

    struct Shown {
        online::PlayerDataStruct record;
        bool noPhoto = false;
    };
    auto shownOnDevice0 = [&](int device) {
        const int actor = t.Read<int>(device, [](auto&, rooms::Client& c) { return c.LocalActor(); });
        return t.Read<Shown>(0, [actor](MultiplayerController& mc, auto&) {
            const auto& r = mc.playerList.at(mc.GetListIdByPhotonId(actor));
            return Shown{r, r.PROFILE_IMAGE && r.PROFILE_IMAGE->texture() == Utility::_obj->noPhotoSelected};
        });
    };
    const Shown hostile = shownOnDevice0(1);
    EXPECT_EQ(hostile.record.NAME.size(), online::PlayerProperties::kMaxNameLength);
    EXPECT_EQ(hostile.record.AVATAR_INDEX, -1);
    EXPECT_EQ(hostile.record.FLAG_INDEX, 0);
    EXPECT_EQ(hostile.record.MATCHES, 0);
    EXPECT_EQ(hostile.record.IS_DUMMY, 0);
    EXPECT_TRUE(hostile.noPhoto);
    EXPECT_TRUE(shownOnDevice0(2).noPhoto) << "a picture answered 500";
    const Shown uploaded = shownOnDevice0(3);
    EXPECT_FALSE(uploaded.noPhoto);
    ASSERT_TRUE(uploaded.record.PROFILE_IMAGE);
    EXPECT_EQ(uploaded.record.PROFILE_IMAGE->texture()->width(), 3);
    t.h.On(0, [&] {
        EXPECT_TRUE(log->Contains("bad \"playerAvatarIndex\""));
        EXPECT_TRUE(log->Contains("bad \"IS_DUMMY\""));
        log.reset();
    });
}

TEST(OnlineTable, ARejoinOrAStartedMatchKeepsTheRoster) {
    OnlineTable t(2);
    t.Open(0, Seat{true, 2});
    t.h.RunFor(0.5);
    t.Open(1, Seat{true, 2});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    struct Case {
        bool rejoin, started;
        int roster;  // after the room-joined callback on the master
    };
    for (const Case& c : {Case{true, false, 2}, Case{false, true, 2}, Case{false, false, 1}}) {
        EXPECT_EQ(t.Read<int>(0, [&c](MultiplayerController& mc, auto&) {
            mc.rejoin = c.rejoin;
            GameManager::_obj->isGameStarted = c.started;
            mc.OnJoinedRoom();
            return static_cast<int>(mc.playerList.size());
        }), c.roster) << c.rejoin << c.started;
    }
}

TEST(OnlineTable, LeavingTheRoomDisconnects) {
    OnlineTable t(2);
    t.Open(0, Seat{false, 2});
    t.Open(1, Seat{false, 2});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    EXPECT_EQ(t.RoomName(0), "Room_12345678_2");
    EXPECT_TRUE(Labels(t, 1).empty()) << "a player's build shows no connection state";
    t.h.Get<bool>(1, [&] { return t.h.services(1).services->AddComponent<BuildSettings>()->enableLogViewer = true; });
    t.h.Step();
    EXPECT_EQ(Labels(t, 1), std::vector<std::string>{"Joined"}) << "a developer's build shows it, top left";
    t.Read<bool>(1, [](auto&, rooms::Client& c) { return c.LeaveRoom(); });
    EXPECT_TRUE(t.h.RunUntil([&] {
        return t.Read<bool>(1, [](auto&, rooms::Client& c) { return c.State() == rooms::ClientState::Disconnected; });
    }, 5.0));
    t.h.Step();
    EXPECT_EQ(Labels(t, 1), std::vector<std::string>{"Disconnected"});
}

// Two devices reach a room with one free seat in the same frame: the one
// refused asks at once for the next room of the table.
TEST(OnlineTable, AFailedJoinDecidesAgainWithoutThatRoom) {
    OnlineTable t(3);
    t.Open(0, Seat{true, 2});
    ASSERT_TRUE(t.h.RunUntil([&] { return !t.RoomName(0).empty(); }, 5.0));
    t.Open(1, Seat{true, 2});
    t.Open(2, Seat{true, 2});
    ASSERT_TRUE(t.h.RunUntil([&] { return !t.RoomName(1).empty() && !t.RoomName(2).empty(); }, 5.0));
    std::multiset<std::string> rooms{t.RoomName(0), t.RoomName(1), t.RoomName(2)};
    EXPECT_EQ(rooms, (std::multiset<std::string>{"Random_500_2_1", "Random_500_2_1", "Random_500_2_2"}));
}

TEST(OnlineTable, PrivateRoomsByCodeAndSizeAndTheNameTest) {
    OnlineTable t(3);
    t.Open(0, Seat{false, 4});
    ASSERT_TRUE(t.h.RunUntil([&] { return !t.RoomName(0).empty(); }, 5.0));
    EXPECT_EQ(t.RoomName(0), "Room_12345678_4");
    EXPECT_EQ(t.h.Get<bool>(0, [] { return NetworkManager::checkForRoomExists("12345678_4"); }), true)
        << "nothing is listed outside the lobby";

    // A device in the lobby, as the game selection scene has it.
    t.h.On(1, [] {
        rooms::ConnectSettings s;
        s.appId = NetworkManager::kAppId;
        online::RoomsClient().SetUserId("browser");
        online::RoomsClient().Connect(s, NetworkManager::kGameVersion);
    });
    ASSERT_TRUE(t.h.RunUntil([&] {
        return t.h.Get<bool>(1, [] { return !online::RoomsClient().RoomList().empty(); });
    }, 5.0));
    t.h.On(1, [] {
        EXPECT_FALSE(NetworkManager::checkForRoomExists("12345678_4"));
        EXPECT_TRUE(NetworkManager::checkForRoomExists("12345678_2"));
        EXPECT_TRUE(NetworkManager::checkForRoomExists("87654321_4"));
    });

    // The same code with another size is another room; a full one is asked for once.
    t.Open(2, Seat{false, 2});
    ASSERT_TRUE(t.h.RunUntil([&] { return !t.RoomName(2).empty(); }, 5.0));
    EXPECT_EQ(t.RoomName(2), "Room_12345678_2");
}

// A full private room: the refused device stays in the lobby and asks no more.
TEST(OnlineTable, AFullPrivateRoomIsAskedForOnce) {
    OnlineTable t(3);
    t.Open(0, Seat{false, 2});
    t.Open(1, Seat{false, 2});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    std::unique_ptr<engine::LogCapture> log;
    t.Open(2, Seat{false, 2}, [&] { log = std::make_unique<engine::LogCapture>(); });
    t.h.RunFor(3.0);
    t.h.On(2, [&] {
        EXPECT_TRUE(online::RoomsClient().InLobby());
        EXPECT_EQ(std::count_if(log->lines().begin(), log->lines().end(),
                                [](const std::string& l) { return l.find("JoinOrCreate failed") != std::string::npos; }),
                  1);
        log.reset();
    });
}

// Input reaches only the device it is given to: the back key opens one
// device's quit popup, and its Yes takes that device alone back to game selection.
TEST(OnlineTable, KeysAndTapsReachOneDevice) {
    OnlineTable t(3);
    for (int d = 0; d < 3; ++d) t.Open(d, Seat{true, 4});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1, 2}, 3); }, 10.0));
    auto scene = [&](int d) { return t.h.Get<std::string>(d, [] { return engine::World::Current().activeSceneName(); }); };
    // The back key and the search screen's back button cancel the search of their own device.
    t.h.PressBack(1);
    EXPECT_TRUE(t.h.RunUntil([&] { return scene(1) == "GameSelection"; }, 2.0));
    EXPECT_EQ(scene(0), "LudoBoard");
    EXPECT_EQ(scene(2), "LudoBoard");
    ASSERT_TRUE(t.h.Tap(2, "Canvas/ConnectingPlayerScreen/BackButton"));
    EXPECT_TRUE(t.h.RunUntil([&] { return scene(2) == "GameSelection"; }, 2.0));
    EXPECT_EQ(scene(0), "LudoBoard");
}

// A master with one real opponent and two bots at four seats: both devices
// address the first bot as actor 3.
TEST(OnlineTable, BotSeatsFollowTheRealPlayersOnEveryDevice) {
    OnlineTable t(2);
    t.Open(0, Seat{true, 4});
    t.h.RunFor(0.5);
    t.Open(1, Seat{true, 4});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    struct Tables {
        std::vector<int> roster, photonIds, listIds;
    };
    auto withBots = [&](int d) {
        return t.Read<Tables>(d, [](MultiplayerController& mc, auto&) {
            for (int bot : {7, 8}) {
                MultiplayerController::PlayerDataStruct r;
                r.PHOTON_ID = bot;
                r.IS_DUMMY = 1;
                mc.playerList.push_back(r);
            }
            mc.SortPlayers();
            mc.ConstructIdSequence();
            Tables tables{{}, mc.photonIdSequence, mc.idSequence};
            for (const auto& r : mc.playerList) tables.roster.push_back(r.PHOTON_ID);
            return tables;
        });
    };
    const Tables master = withBots(0), other = withBots(1);
    EXPECT_EQ(master.roster, (std::vector<int>{1, 2, 7, 8}));
    EXPECT_EQ(master.photonIds, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(master.listIds, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(other.roster, (std::vector<int>{2, 1, 7, 8}));
    EXPECT_EQ(other.photonIds, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(other.listIds, (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(t.Read<int>(1, [](MultiplayerController& mc, auto&) { return mc.totalDummyPlayersCount; }), 2);
}
