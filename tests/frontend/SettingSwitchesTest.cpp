/*
 * Checks the settings switches of the intro popup and of the board's pause panel and quit popup,
 * following each change from the toggle through its handler to the stored key, the event log and
 * the sound device. The intro tests share one booted menu and mostly work by taps, while the board
 * tests build their own board and set the toggles from code. The stored values do not all point
 * the same way: 1 means off for sound, music, chat, smileys and vibration, but on for fast move.
 * Many checks therefore ask whether a key exists at all, since showing a switch must not write it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "fixtures/BoardFixture.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "media/SilentAudioDevice.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"
#include "ui/Toggle.h"

using prefs::PlayerPrefs;

namespace {

// Ends with a slash, so a test adds the toggle's name and "/Background", the part that takes the
// tap.
const std::string kOptions = "Canvas/SettingScreen/OptionGroup/";

class SettingSwitches : public fixtures::MenuFixture {
protected:
    void SetUp() override {
        Boot();
        // No start popup comes: the intro ends its chain at once.
        PlayerPrefs::SetInt("APP_RATED", 1);
        Open("IntroScreen");
        Settle();
    }
    // Found also while the popup is parked.
    static ui::Toggle& Switch(const std::string& name) {
        // Goes through the controller's own pointer, because a hidden object is not found by its
        // path.
        return *IntroController::_instance->SettingScreen->Find("OptionGroup/" + name)->GetComponent<ui::Toggle>();
    }
    // Counts the session lines that end in " : " and the name. With the separator in the suffix, a
    // longer event name that merely ends in the same words is not counted.
    int Events(const std::string& name) {
        const auto lines = sdk::EventLog::Read(host.dataDir().string());
        const std::string suffix = " : " + name;
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with("session\t") && line.ends_with(suffix);
        }));
    }
    // Sound and music are left out because their switches log no event, as the null entries in the
    // cases below show.
    int SwitchEvents() {
        int n = 0;
        for (const char* e : {"Fast Move - Enabled", "Fast Move - Disabled", "Game Chat - Enabled", "Game Chat - Disabled",
                              "Smileys/Emojis - Enabled", "Smileys/Emojis - Disabled", "Vibration - Enabled",
                              "Vibration - Disabled"})
            n += Events(e);
        return n;
    }
    void OpenSettings() {
        Tap("Canvas/SettingButton");
        Settle();
    }
};

// Two taps bring each switch back to where it began. Sound starts on, so its key goes to 1 and
// then 0; fast move starts off, so its key also goes to 1 and then 0, with the opposite meaning.
TEST_F(SettingSwitches, EachIntroSwitchStoresItsKeyLogsItsEventAndComesBack) {
    OpenSettings();
    ASSERT_EQ(GameObj::screenName, "SettingPopup");
    struct Case {
        const char* toggle;
        const char* key;
        int storedOff, storedOn;
        const char* offEvent;
        const char* onEvent;
    };
    const Case cases[] = {
        {"SoundCheckBox", "IsSound", 1, 0, nullptr, nullptr},
        {"MusicCheckBox", "IsMusic", 1, 0, nullptr, nullptr},
        {"GameChatCheckBox", "IsGameChat", 1, 0, "Game Chat - Disabled", "Game Chat - Enabled"},
        {"SmileysCheckBox", "IsSmileys", 1, 0, "Smileys/Emojis - Disabled", "Smileys/Emojis - Enabled"},
        {"VibrationCheckBox", "IsVibration", 1, 0, "Vibration - Disabled", "Vibration - Enabled"},
        // Off on a fresh install: its first tap turns it on.
        {"FastMoveCheckBox", "IsFastMove", 0, 1, "Fast Move - Disabled", "Fast Move - Enabled"},
    };
    for (const Case& c : cases) {
        // Read before the first tap, as it decides which stored value each tap should leave.
        const bool initiallyOn = Switch(c.toggle).isOn();
        EXPECT_EQ(initiallyOn, std::string(c.key) != "IsFastMove") << c.toggle << ": a fresh install's switch";
        Tap(kOptions + c.toggle + "/Background");
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), initiallyOn ? c.storedOff : c.storedOn) << c.toggle;
        Tap(kOptions + c.toggle + "/Background");
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), initiallyOn ? c.storedOn : c.storedOff) << c.toggle;
        EXPECT_EQ(Switch(c.toggle).isOn(), initiallyOn) << c.toggle;
        if (c.offEvent != nullptr) {
            // One tap each way, so each event is logged exactly once; a handler that ran twice
            // would show here.
            EXPECT_EQ(Events(c.offEvent), 1) << c.toggle;
            EXPECT_EQ(Events(c.onEvent), 1) << c.toggle;
        }
    }
}

TEST_F(SettingSwitches, MusicStopsAndStartsAtOnceAndSoundOffSilencesTheClick) {
    auto* audio = media::SilentAudioDevice::Current();
    ASSERT_NE(audio, nullptr);
    // The music has to be running already, or the first tap would have nothing to stop.
    ASSERT_TRUE(GameManager::_obj->isBgMusicRunning);
    OpenSettings();
    // Forgets the sounds made while the popup opened. The log is not cleared between the two music
    // taps, so it holds one stop and one start.
    audio->Clear();
    Tap(kOptions + "MusicCheckBox/Background");
    EXPECT_FALSE(GameManager::_obj->isBgMusicRunning);
    EXPECT_EQ(audio->Count(media::AudioAction::Stop, "BackgroundMusic"), 1);
    Tap(kOptions + "MusicCheckBox/Background");
    EXPECT_TRUE(GameManager::_obj->isBgMusicRunning);
    EXPECT_EQ(audio->Count(media::AudioAction::Play, "BackgroundMusic"), 1);

    Tap(kOptions + "SoundCheckBox/Background");
    // Cleared after the tap on the switch, so that only the back key's sound could be counted.
    audio->Clear();
    Back();
    EXPECT_EQ(audio->Count(media::AudioAction::Play, "Click"), 0) << "sound off: the back key is silent";
}

// The popup is parked at x 1200 and inactive, and slides to 0 when opened. Closing has to restore
// both, and the scale of 1 as well.
TEST_F(SettingSwitches, PopupOpensOverTheIntroAndTheBackKeyParksIt) {
    engine::GameObject* popup = IntroController::_instance->SettingScreen;
    EXPECT_EQ(popup->transform().anchoredPosition.x, 1200) << "parked off screen";
    EXPECT_FALSE(popup->activeSelf());
    Tap("Canvas/SettingButton");
    EXPECT_EQ(GameObj::screenName, "SettingPopup") << "at once";
    Settle();
    EXPECT_EQ(popup->transform().anchoredPosition.x, 0);
    Back();
    // The name is empty while the popup slides out and becomes "IntroScreen" only when the slide
    // has ended.
    EXPECT_EQ(GameObj::screenName, "");
    Settle();
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    EXPECT_EQ(popup->transform().anchoredPosition.x, 1200);
    EXPECT_EQ(popup->transform().localScale.x, 1);
    EXPECT_FALSE(popup->activeSelf()) << "nothing of it left beside a wide screen";

    OpenSettings();
    // The popup's own button must lead to the same end as the back key.
    Tap("Canvas/SettingScreen/Frame/BackButton");
    Settle();
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
}

// Setting a switch from code runs no handler: the refresh after a write and
// the intro's load store nothing and log nothing.
TEST_F(SettingSwitches, SwitchesSetFromCodeStoreAndLogNothing) {
    // The same number means opposite things: 1 turns game chat off and fast move on.
    PlayerPrefs::SetInt("IsGameChat", 1);
    PlayerPrefs::SetInt("IsFastMove", 1);
    IntroController::_instance->UpdateSettingScreen();
    EXPECT_FALSE(Switch("GameChatCheckBox").isOn());
    EXPECT_TRUE(Switch("FastMoveCheckBox").isOn());
    EXPECT_FALSE(PlayerPrefs::HasKey("IsSmileys")) << "nothing written";
    EXPECT_EQ(SwitchEvents(), 0);

    // A handler run elsewhere logs its event but stores nothing there.
    Open("GameSelection");
    // A toggle that belongs to no scene, set without notifying, so the handlers below run only
    // when called by name.
    ui::Toggle off;
    off.SetIsOnWithoutNotify(false);
    ButtonController::_instance->OnVibrationClicked(off);
    ButtonController::_instance->OnFastMoveClicked(off);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsVibration"));
    // Still the 1 written at the top of the test, although the handler was given a toggle that is
    // off.
    EXPECT_EQ(PlayerPrefs::GetInt("IsFastMove"), 1);
    EXPECT_EQ(Events("Vibration - Disabled"), 1);
    EXPECT_EQ(Events("Fast Move - Disabled"), 1) << "against the stored value";
}

// Takes the screen as an object instead of a path, so the same lookup serves the pause panel and
// the quit popup, which lay out their options alike.
ui::Toggle& BoardSwitch(engine::GameObject* screen, const char* name) {
    return *screen->Find(std::string("settingOption/OptionGroup/") + name)->GetComponent<ui::Toggle>();
}

TEST(BoardSwitches, ThePauseSwitchesStoreThroughTheHandlers) {
    fixtures::BoardFixture board("LocalMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    GameController& gc = board.gc();
    // Stored as on before the panel opens, so that switching it off is a real change and the 0
    // below has to come from the handler.
    PlayerPrefs::SetInt("IsFastMove", 1);
    gc.ShowPauseScreen();
    // SetIsOn runs the toggle's handler, unlike SetIsOnWithoutNotify, so this stands in for a tap.
    BoardSwitch(gc.pauseScreen, "FastMoveCheckBox").SetIsOn(false);
    BoardSwitch(gc.pauseScreen, "VibrationCheckBox").SetIsOn(false);
    BoardSwitch(gc.pauseScreen, "SoundCheckBox").SetIsOn(false);
    EXPECT_EQ(PlayerPrefs::GetInt("IsFastMove"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("IsVibration"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsSound"), 1);
    // The board has one sound switch for two keys: turning it off stores 1 for the music too.
    EXPECT_EQ(PlayerPrefs::GetInt("IsMusic"), 1);
    BoardSwitch(gc.pauseScreen, "SoundCheckBox").SetIsOn(true);
    EXPECT_EQ(PlayerPrefs::GetInt("IsSound") + PlayerPrefs::GetInt("IsMusic"), 0) << "effects and music together";

    // The quit popup's vibration switch was bound to nothing.
    ui::Toggle& quitVibration = BoardSwitch(gc.removePlayerPopup, "VibrationCheckBox");
    quitVibration.SetIsOnWithoutNotify(false);  // as the popup shows the stored value
    quitVibration.SetIsOn(true);
    // The pause panel left 1 here, so the 0 can only have been stored through the quit popup's
    // switch.
    EXPECT_EQ(PlayerPrefs::GetInt("IsVibration"), 0);
}

// In a mode's first match the board shows fast move on and both sounds on
// when either is: opening the pause panel stores neither.
TEST(BoardSwitches, OpeningThePausePanelStoresNothingAndTheBoardsFastMoveAppliesAtOnce) {
    fixtures::BoardFixture board("ComputerMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    GameController& gc = board.gc();
    ASSERT_TRUE(gc.IsFirstTime());
    // Effects are off while the music key is absent and counts as on, so the joint switch has to
    // show on without correcting either key.
    PlayerPrefs::SetInt("IsSound", 1);
    gc.ShowPauseScreen();
    EXPECT_TRUE(BoardSwitch(gc.pauseScreen, "FastMoveCheckBox").isOn());
    EXPECT_TRUE(BoardSwitch(gc.pauseScreen, "SoundCheckBox").isOn());
    EXPECT_FALSE(PlayerPrefs::HasKey("IsFastMove"));
    EXPECT_EQ(PlayerPrefs::GetInt("IsSound"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsMusic"));
    // Opening the panel alone does not end the first-match state; moving the fast move switch
    // does.
    EXPECT_TRUE(gc.IsFirstTime());

    // Turned off on the board, fast move stops for the rest of this match.
    BoardSwitch(gc.pauseScreen, "FastMoveCheckBox").SetIsOn(false);
    EXPECT_EQ(PlayerPrefs::GetInt("IsFastMove"), 0);
    EXPECT_FALSE(gc.IsFirstTime()) << "the switch governs from now on";
}

// The player's turn vibrates for 250 ms against the computer, never in
// pass-and-play and never with the switch off.
TEST(BoardSwitches, ThePlayersTurnVibratesOnlyWithTheSwitchOnAndNotInPassAndPlay) {
    struct Case {
        const char* mode;
        int isVibration;
        bool vibrates;
    };
    // A stored 0 means vibration is on. The last case has it on as well, so there only the mode
    // keeps the device still.
    for (const Case& c : {Case{"ComputerMode", 0, true}, Case{"ComputerMode", 1, false}, Case{"LocalMode", 0, false}}) {
        fixtures::BoardFixture board(c.mode, 2, 1, [&] { PlayerPrefs::SetInt("IsVibration", c.isVibration); });
        ASSERT_TRUE(board.WaitForTheBoard());
        const auto lines = sdk::EventLog::Read(board.host.dataDir().string());
        // Compares the whole line, so another duration would not count. Exactly one is expected by
        // the time the board is ready.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("android\tvibrate 250 ms")), c.vibrates ? 1 : 0)
            << c.mode << " " << c.isVibration;
    }
}

}  // namespace
