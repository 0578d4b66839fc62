// Private rooms by taps: the create screen's drawn code, the join screen's
// typed codes, the last saved room on the virtual clock, the back keys and
// the version gate.
#include <string>
#include <vector>

#include "app/Toast.h"
#include "frontend/ButtonController.h"
#include "frontend/GameSelectionController.h"
#include "frontend/MenuFixture.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;

namespace {

const std::string kCreate = "Canvas/CreateRoomScreen";
const std::string kJoin = "Canvas/JoinRoomScreen";

class PrivateRoom : public fixtures::MenuFixture {
protected:
    PrivateRoom() {
        PlayerPrefs::SetString("UserCoins", "100000");  // the board takes the room's fee
        Boot();
        Open("GameSelection");
    }
    // The button is the object's name under the challenge page, "CreateRoom" or "JoinRoom". The
    // player count is chosen first, on the same page.
    void OpenRoomScreen(const char* button, int players = 4) {
        Tap("Canvas/ModeButtons/ChallengeMode");
        Tap("Canvas/ChallengeModeScreen/ChallengeP" + std::to_string(players));
        Tap(std::string("Canvas/ChallengeModeScreen/") + button);
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o != nullptr ? o->GetComponent<ui::Text>()->text : "<none>";
    }
    // Sets the text in code instead of sending keys. The join button's visibility is expected to
    // follow it at once, with no frame in between.
    static void Type(const std::string& code) { Find(kJoin + "/InputField")->GetComponent<ui::InputField>()->SetText(code); }
    std::string NextScene() {
        host.Step();
        return ActiveScene();
    }
    // The newest toast's text, or an empty string when none has been shown.
    static std::string LastToast() {
        const auto& shown = app::Toast::Current().shown();
        return shown.empty() ? "" : shown.back().text;
    }
};

// The drawn code lives in three places that must agree: the label, the saved string and
// GameObj::roomCode.
TEST_F(PrivateRoom, CreatingDrawsAnEightDigitCodeShownAndSavedAsItsDigits) {
    OpenRoomScreen("CreateRoom");
    EXPECT_EQ(GameObj::screenName, "CreateRoomScreen");
    EXPECT_FALSE(Shown("Canvas/ChallengeModeScreen"));
    EXPECT_EQ(Text(kCreate + "/playerNumberTitle"), "4 PLAYERS");
    const std::string code = Text(kCreate + "/RoomCodeBox/RoomCodeText");
    EXPECT_TRUE(GameSelectionController::IsRoomCode(code)) << code;
    EXPECT_EQ(PlayerPrefs::GetString("LastCreatedRoomCode"), code);
    // The cast makes std::to_string print whole digits; a floating value would come out with six
    // decimals, as in 12345678.000000.
    EXPECT_EQ(std::to_string(static_cast<long long>(GameObj::roomCode)), code);
    Tap(kCreate + "/playButton");
    EXPECT_TRUE(GameObj::isOnline && GameObj::isGuest);
    // This flag separates a private room from a lobby table, which sets it along with the other
    // two.
    EXPECT_FALSE(GameObj::isWorldWide);
    EXPECT_EQ(NextScene(), "LudoBoard");
}

// A refused code leaves the saved one alone, except that an empty field overwrites it with an
// empty string.
TEST_F(PrivateRoom, OnlyATypedCodeOfEightDigitsWithoutALeadingZeroJoins) {
    struct Case {
        const char* typed;
        bool joins;
        const char* stored;  // "LastCreatedRoomCode" after the press; null: as before
    };
    const Case cases[] = {{"", false, ""},          {"1234567", false, nullptr}, {"123456789", false, nullptr},
                          {"12ab5678", false, nullptr}, {"01234567", false, nullptr}, {"87654321", true, "87654321"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        Open("GameSelection");
        // The saved code and the number in memory differ on purpose. Opening the join screen
        // copies 55555555 over 99999999, so a refused case must end with 55555555 in roomCode.
        PlayerPrefs::SetString("LastCreatedRoomCode", "55555555");
        GameObj::roomCode = 99999999;
        OpenRoomScreen("JoinRoom");
        EXPECT_EQ(GameObj::screenName, "JoinRoomScreen");
        EXPECT_EQ(Text(kJoin + "/previousRoomDetail/savedRoom/roomCode"), "55555555");
        // The field's own limit and digits would keep most of these out; the code checks them all the same.
        Find(kJoin + "/InputField")->GetComponent<ui::InputField>()->characterLimit = 0;
        Find(kJoin + "/InputField")->GetComponent<ui::InputField>()->contentType = ui::InputField::ContentType::Standard;
        Type(c.typed);
        // The button goes by length alone: "12ab5678" and "01234567" bring it up too and are
        // refused only after the tap.
        EXPECT_EQ(Shown(kJoin + "/playButton"), std::string(c.typed).size() == 8);
        if (!Shown(kJoin + "/playButton")) {
            // With no button to tap, the handler is called directly, so its own check of the code
            // is tested for the wrong lengths as well.
            ButtonController::_instance->OnJoinFriendsRoom();
            host.Step();
        } else {
            Tap(kJoin + "/playButton");
        }
        EXPECT_EQ(NextScene(), c.joins ? "LudoBoard" : "GameSelection");
        // For "1234567" stored is null, so the value set at the top of the round, 55555555, is
        // expected back.
        EXPECT_EQ(PlayerPrefs::GetString("LastCreatedRoomCode"), c.stored != nullptr ? c.stored : "55555555");
        if (c.joins) {
            EXPECT_EQ(GameObj::roomCode, 87654321);
        } else {
            EXPECT_EQ(GameObj::roomCode, 55555555);
            EXPECT_EQ(LastToast(), "No Room Available");
        }
    }
}

// Saved text is held to the same form as a typed code: an exponent, a decimal part, seven digits
// and letters all fail. The join screen still opens, but without its saved room.
TEST_F(PrivateRoom, ABadSavedCodeIsIgnored) {
    for (const char* saved : {"1e+07", "12345678.000000", "0000001", "abc"}) {
        SCOPED_TRACE(saved);
        Open("GameSelection");
        PlayerPrefs::SetString("LastCreatedRoomCode", saved);
        GameObj::roomCode = 99999999;
        OpenRoomScreen("JoinRoom");
        // Still the number set above, so the bad text was neither parsed in part nor turned into
        // zero.
        EXPECT_EQ(GameObj::roomCode, 99999999);
        EXPECT_FALSE(Shown(kJoin + "/previousRoomDetail"));
    }
}

TEST_F(PrivateRoom, TheSavedRoomStartsHalfASecondLaterUnlessThePlayerBacksOut) {
    PlayerPrefs::SetString("LastCreatedRoomCode", "24681357");
    OpenRoomScreen("JoinRoom", 2);
    Tap(kJoin + "/previousRoomDetail/savedRoom");
    // The code is in place from the tap on; only the start of the board waits.
    EXPECT_EQ(GameObj::roomCode, 24681357);
    // The two runs of 0.3 s fall on either side of the half second: the scene is unchanged after
    // the first and has changed after the second, at 0.6 s.
    host.RunFor(0.3);
    EXPECT_EQ(ActiveScene(), "GameSelection");
    host.RunFor(0.3);
    EXPECT_EQ(NextScene(), "LudoBoard");
    EXPECT_TRUE(GameObj::isOnline && GameObj::isGuest);

    // Backing out inside the half second starts nothing.
    Open("GameSelection");
    // The saved code outlives the first start, so the saved room is offered again without being
    // stored anew.
    OpenRoomScreen("JoinRoom", 2);
    Tap(kJoin + "/previousRoomDetail/savedRoom");
    Back();
    EXPECT_EQ(GameObj::screenName, "ChallengeMode");
    EXPECT_TRUE(Shown("Canvas/ChallengeModeScreen"));
    EXPECT_FALSE(Shown(kJoin));
    // Well past the half second, so a start that was still pending would show as a change of
    // scene.
    host.RunFor(1);
    EXPECT_EQ(ActiveScene(), "GameSelection");
}

// Stricter than the lobby: a newer version is enough here even with the block off, a pair of flags
// that still starts a lobby table.
TEST_F(PrivateRoom, ANewerVersionGatesEveryPrivateStartButNotTheScreens) {
    ThirdPartyController::_instance->isNewVersionAvailable = true;
    ThirdPartyController::_instance->blockOldVersionGame = false;
    PlayerPrefs::SetString("LastCreatedRoomCode", "24681357");
    for (const char* screen : {"CreateRoom", "JoinRoom"}) {
        SCOPED_TRACE(screen);
        Open("GameSelection");
        OpenRoomScreen(screen);
        EXPECT_EQ(GameObj::screenName, std::string(screen) + "Screen");
        if (std::string(screen) == "JoinRoom") {
            // A valid code, so the button appears and the version is the only reason left to
            // refuse.
            Type("87654321");
            Tap(kJoin + "/playButton");
        } else {
            Tap(kCreate + "/playButton");
        }
        Settle(0.5);
        EXPECT_EQ(NextScene(), "GameSelection");
        EXPECT_TRUE(Shown("Canvas/GameSelectUpdateScreen"));
        // The update popup replaces whichever room screen was open.
        EXPECT_FALSE(Shown(kCreate));
        EXPECT_FALSE(Shown(kJoin));
    }
}

}  // namespace
