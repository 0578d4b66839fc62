/*
 * Checks when the background and reel music start and stop as scenes open and the IsMusic setting
 * changes, with 0 for on and 1 for off. isPlaying() tells the state at the moment, while Started
 * counts the starts, which is how a restart is told from music that simply went on.
 */
#include "match/state/AudioSources.h"

#include <gtest/gtest.h>

#include "frontend/MenuFixture.h"
#include "media/AudioSource.h"
#include "media/SilentAudioDevice.h"
#include "prefs/PlayerPrefs.h"

namespace {

using prefs::PlayerPrefs;

class Music : public fixtures::MenuFixture {
protected:
    // The menus are booted before each test, so that Player() finds its instance.
    Music() { Boot(); }
    static AudioSources& Player() { return *AudioSources::_instance; }
    static int Started(const char* clip) {
        return media::SilentAudioDevice::Current()->Count(media::AudioAction::Play, clip);
    }
};

TEST_F(Music, TheBackgroundMusicPlaysOnTheIntroAndTheSelectionOnceAndOnlyWithMusicOn) {
    Open("IntroScreen");
    ASSERT_NE(Player()._bgMusic, nullptr);
    EXPECT_TRUE(Player()._bgMusic->isPlaying());
    EXPECT_TRUE(Player()._bgMusic->loop);
    Open("GameSelection");
    EXPECT_TRUE(Player()._bgMusic->isPlaying()) << "the music goes on across the menus";
    EXPECT_EQ(Started("BackgroundMusic"), 1);

    PlayerPrefs::SetInt("IsMusic", 1);
    Open("IntroScreen");
    // The changed setting takes effect when the next scene opens, not when it is written.
    EXPECT_FALSE(Player()._bgMusic->isPlaying());
    PlayerPrefs::SetInt("IsMusic", 0);
    Open("GameSelection");
    EXPECT_TRUE(Player()._bgMusic->isPlaying());
    EXPECT_EQ(Started("BackgroundMusic"), 2) << "switched back on: from the beginning";
}

TEST_F(Music, TheBoardStopsTheMusicOnItsFirstFrameAndPlaysOnlyItsIntroTwoSecondsAfterTheLoad) {
    Open("IntroScreen");
    ASSERT_TRUE(Player()._bgMusic->isPlaying());
    GameObj::modeSelected = "LocalMode";
    Open("LudoBoard");
    EXPECT_FALSE(Player()._bgMusic->isPlaying());
    auto& device = *media::SilentAudioDevice::Current();
    // Forgets the menu music's start, so the zero for BackgroundMusic below covers the board
    // alone.
    device.Clear();
    host.RunFor(1.5);
    EXPECT_EQ(Started("Intro"), 0);
    host.RunFor(0.6);
    EXPECT_EQ(Started("Intro"), 1);
    EXPECT_EQ(Started("BackgroundMusic"), 0);
    EXPECT_FALSE(Player().reelMusic->isPlaying());
}

TEST_F(Music, TheReelMusicFollowsTheMusicSwitchAndStops) {
    AudioSources& player = Player();
    ASSERT_NE(player.reelMusic, nullptr);
    // The method is found by its text, so renaming it means changing this string too.
    player.Invoke("PlayReelMusic", 0.5f);
    host.RunFor(0.6);
    EXPECT_TRUE(player.reelMusic->isPlaying()) << "started by name";
    EXPECT_EQ(Started("SearchMusic"), 1);
    player.StopReelMusic();
    EXPECT_FALSE(player.reelMusic->isPlaying());

    player.PlayReelMusic();
    PlayerPrefs::SetInt("IsMusic", 1);
    player.PlayReelMusic();
    EXPECT_FALSE(player.reelMusic->isPlaying()) << "music off stops a reel that plays";
    // Three direct or delayed calls gave two starts, since the one with music off counts none.
    EXPECT_EQ(Started("SearchMusic"), 2);
}

}  // namespace
