/*
 * Checks which clips the board's AudioController sends to the silent device, which records each
 * play and stop instead of sounding it. The IsSound setting works the other way round from its
 * name: 0 or a missing key means sound on, 1 means off.
 */
#include "match/state/AudioController.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures/BoardFixture.h"
#include "media/SilentAudioDevice.h"
#include "prefs/PlayerPrefs.h"

namespace {

using media::AudioAction;
using prefs::PlayerPrefs;

int Heard(const char* clip) { return media::SilentAudioDevice::Current()->Count(AudioAction::Play, clip); }

TEST(AudioController, EffectsFollowIsSoundAtEachCall) {
    fixtures::BoardFixture board("LocalMode", 2);
    AudioController& audio = *AudioController::_instance;
    auto& device = *media::SilentAudioDevice::Current();
    struct Case {
        const char* setting;  // nullptr: the key is missing
        bool sounds;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"0", true}, Case{"1", false}}) {
        if (c.setting == nullptr)
            PlayerPrefs::DeleteKey("IsSound");
        else
            PlayerPrefs::SetInt("IsSound", std::atoi(c.setting));
        // The device goes on counting until it is cleared, so without this the plays of one case
        // would be added to the next.
        device.Clear();
        audio.PlayKillSound();
        audio.PlayJumpSound();  // in the same frame: both sound
        EXPECT_EQ(Heard("Kill"), c.sounds ? 1 : 0) << (c.setting ? c.setting : "missing");
        EXPECT_EQ(Heard("Jump"), c.sounds ? 1 : 0);
        audio.StopKillSound();
        EXPECT_EQ(device.Count(AudioAction::Stop, "Kill"), c.sounds ? 1 : 0) << "sound off leaves the source alone";
    }
}

TEST(AudioController, TheBoardSoundsItsIntroAndTheDieOnlyWithSoundOn) {
    for (int isSound : {0, 1}) {
        fixtures::BoardFixture board("LocalMode", 2);
        // A fresh board is made for each value, and the setting is written before the wait so that
        // the intro already obeys it.
        PlayerPrefs::SetInt("IsSound", isSound);
        ASSERT_TRUE(board.WaitForTheBoard());
        board.RunFor(0.1);
        EXPECT_EQ(Heard("Intro"), isSound == 0 ? 1 : 0) << "2 s after the load";
        board.TapDie(1);
        EXPECT_EQ(Heard("Dice"), isSound == 0 ? 1 : 0);
    }
}

}  // namespace
