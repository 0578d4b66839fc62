// A private room from the game selection on four devices: one creates a
// room, another joins it by typing its code and the match starts on both; a
// third typing another good code sits alone in that code's room, and letters
// get the no-room toast.
#include <gtest/gtest.h>

#include "app/Toast.h"
#include "engine/World.h"
#include "frontend/ButtonController.h"
#include "frontend/GameSelectionController.h"
#include "online/Matchmaking.h"
#include "online/NetworkManager.h"
#include "net/Reachability.h"
#include "online/OnlineTableFixture.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using fixtures::OnlineTable;

namespace {

std::string Screen(OnlineTable& t, int d) { return t.h.Get<std::string>(d, [] { return GameObj::screenName; }); }

// Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
void ToTheJoinOrCreateScreen(OnlineTable& t, int d, const char* button) {
    t.h.On(d, [d] {
        // The override makes the device count as connected whatever network the test machine has.
        net::Reachability::SetOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameObj::UDID = OnlineTable::Udid(d);
        prefs::PlayerPrefs::SetString("m_pname", "Friend" + std::to_string(d));
        prefs::PlayerPrefs::SetString("UserCoins", "5000");
    });
    // Loaded after the name, id and coins are stored, so the scene finds them when it starts.
    t.h.On(d, [&t, d] { t.h.host(d).LoadScene("GameSelection"); });
    t.h.RunFor(0.2);
    // The order matters: each tap brings up the screen that holds the next button, and the pause
    // after it lets that screen appear. ChallengeP2 picks two players, which is the _2 at the end
    // of the room names below.
    for (const std::string& path : {std::string("Canvas/ModeButtons/ChallengeMode"),
                                    std::string("Canvas/ChallengeModeScreen/ChallengeP2"),
                                    std::string("Canvas/ChallengeModeScreen/") + button}) {
        ASSERT_TRUE(t.h.Tap(d, path)) << path;
        t.h.RunFor(0.3);
    }
}

void TypeAndJoin(OnlineTable& t, int d, const std::string& code) {
    t.h.On(d, [code] {
        engine::GameObject* field = engine::GameObject::FindInScenes("Canvas/JoinRoomScreen/InputField");
        // Sets the field's text directly, without key presses; the join button is tapped
        // afterwards.
        field->GetComponent<ui::InputField>()->SetText(code);
    });
    t.h.RunFor(0.1);
    ASSERT_TRUE(t.h.Tap(d, "Canvas/JoinRoomScreen/playButton"));
    t.h.RunFor(0.3);
}

}  // namespace

TEST(PrivateRoomWalk, AFriendJoinsByTheTypedCodeAndAnotherCodeIsAnotherRoom) {
    OnlineTable t(4);
    ToTheJoinOrCreateScreen(t, 0, "CreateRoom");
    // The code is taken from the label on the screen, the same text a player would pass on to a
    // friend.
    const std::string code = t.h.Get<std::string>(0, [] {
        return engine::GameObject::FindInScenes("Canvas/CreateRoomScreen/RoomCodeBox/RoomCodeText")
            ->GetComponent<ui::Text>()
            ->text;
    });
    ASSERT_EQ(code.size(), 8u);
    ASSERT_TRUE(t.h.Tap(0, "Canvas/CreateRoomScreen/playButton"));
    // Gives the creator time to enter its room before the friend types the code.
    t.h.RunFor(1);

    ToTheJoinOrCreateScreen(t, 1, "JoinRoom");
    TypeAndJoin(t, 1, code);
    // Two seats make the room full, so both devices have to reach the loading screen.
    ASSERT_TRUE(t.h.RunUntil([&] { return Screen(t, 0) == "GameLoading" && Screen(t, 1) == "GameLoading"; }, 15.0));
    // A room's name is built from the code and the player count, so devices meet only if both
    // agree.
    EXPECT_EQ(t.RoomName(0), "Room_" + code + "_2");
    EXPECT_EQ(t.RoomName(1), t.RoomName(0));

    // The drawn code could happen to be 87654321. The third device would then ask for the first
    // room's name, so the test switches to 12345678.
    const std::string other = code == "87654321" ? "12345678" : "87654321";
    ToTheJoinOrCreateScreen(t, 2, "JoinRoom");
    TypeAndJoin(t, 2, other);
    t.h.RunFor(2);
    EXPECT_EQ(t.RoomName(2), "Room_" + other + "_2");
    // With one of two seats taken the device keeps waiting on the connecting screen.
    EXPECT_EQ(Screen(t, 2), "ConnectingPlayerScreen");

    ToTheJoinOrCreateScreen(t, 3, "JoinRoom");
    // Eight letters have the right length, so it is their not being digits that gets them refused.
    TypeAndJoin(t, 3, "abcdefgh");
    EXPECT_EQ(t.h.Get<std::string>(3, [] { return engine::World::Current().activeSceneName(); }), "GameSelection");
    EXPECT_EQ(t.h.Get<std::string>(3, [] { return app::Toast::Current().shown().back().text; }), "No Room Available");
}

TEST(PrivateRoomWalk, ASavedCodeWhoseRoomIsListedIsNeitherDrawnNorStarted) {
    OnlineTable t(2);
    // A private seat for four; its room name shows that the fixture uses the code 12345678.
    t.Open(0, fixtures::Seat{false, 4});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.RoomName(0) == "Room_12345678_4"; }, 5.0));
    // The other device on the game selection, in the rooms service's lobby.
    t.h.On(1, [&t] {
        prefs::PlayerPrefs::SetString("UserCoins", "5000");
        t.h.host(1).LoadScene("GameSelection");
    });
    t.h.RunFor(0.2);
    // Connects this device by hand, under its own user id, so that it receives the room list
    // without sitting in a room.
    t.h.On(1, [] {
        rooms::ConnectSettings s;
        s.appId = NetworkManager::kAppId;
        online::RoomsClient().SetUserId("browser");
        online::RoomsClient().Connect(s, NetworkManager::kGameVersion);
    });
    // The list must have arrived first: with an empty one the saved code would look free and the
    // checks below would prove nothing.
    ASSERT_TRUE(t.h.RunUntil([&] { return t.h.Get<bool>(1, [] { return !online::RoomsClient().RoomList().empty(); }); },
                             5.0));
    t.h.On(1, [] {
        // Saved code and player count together give Room_12345678_4, the room the first device
        // holds.
        prefs::PlayerPrefs::SetString("LastCreatedRoomCode", "12345678");
        GameObj::numOfPlayers = 4;
        GameSelectionController& selection = *GameSelectionController::_instance;
        // The saved code is taken, so a different one has to be drawn. It comes back as a double
        // and goes through Decimal before IsRoomCode checks its form.
        const double drawn = selection.GetRoomCode(false);
        EXPECT_NE(drawn, 12345678);
        EXPECT_TRUE(GameSelectionController::IsRoomCode(online::Matchmaking::Decimal(drawn)));
        // Starting the own room is refused with a toast while the first device still holds it.
        ButtonController::_instance->OnJoinOwnRoom();
        EXPECT_EQ(app::Toast::Current().shown().back().text, "No Room Available");
        // The same code at another player count is another, free room.
        GameObj::numOfPlayers = 2;
        // Room_12345678_2 is not in the list, so the saved code comes back as it is. This also
        // shows that the draw above did not overwrite it.
        EXPECT_EQ(selection.GetRoomCode(false), 12345678);
    });
    // Some time passes before the scene is read, so a start that was wrongly under way would show.
    t.h.RunFor(0.2);
    EXPECT_EQ(t.h.Get<std::string>(1, [] { return engine::World::Current().activeSceneName(); }), "GameSelection");
}
