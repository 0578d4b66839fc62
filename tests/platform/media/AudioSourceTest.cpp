/*
 * Plays clips through AudioSource and checks what reaches the audio device. In most tests that is
 * the world's SilentAudioDevice, which makes no sound but records each play, stop, pause and
 * resume with its frame and time. Voices end by the world's clock at 1/60 s a frame, so lengths
 * become frame counts and tests step the world to just before and just after an end. One test
 * installs its own device to see voice ids and volumes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "media/AudioSource.h"
#include "media/AudioSystem.h"
#include "media/SilentAudioDevice.h"

using namespace engine;
using media::AudioAction;

namespace {
// A clip with a length but no samples, which is enough for the device to time it.
media::AudioClipPtr Clip(const std::string& name, float seconds) {
    return std::make_shared<const media::AudioClip>(name, seconds);
}

// A source on "Canvas/Sound", as the scenes place their effect players.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        object = GameObject::Create("Sound", canvas);
        source = object->AddComponent<media::AudioSource>();
        silent = media::SilentAudioDevice::Current();
        // A fatal failure in SetUp keeps the test body from running, so records() is never called
        // on a null device.
        ASSERT_NE(silent, nullptr);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame();
    }
    // Returns the device's own list, which grows as sounds play; take a reference to an element
    // only while nothing new is recorded.
    const std::vector<media::AudioRecord>& records() const { return silent->records(); }

    World world;
    GameObject* object = nullptr;
    media::AudioSource* source = nullptr;
    media::SilentAudioDevice* silent = nullptr;
};
}  // namespace

TEST_F(AudioFixture, PlayIsRecordedAndEndsAfterTheClipLength) {
    Run(3);
    source->clip = Clip("dice", 0.5f);  // 30 ticks
    source->Play();
    ASSERT_EQ(records().size(), 1u);
    const media::AudioRecord& r = records()[0];
    EXPECT_EQ(r.action, AudioAction::Play);
    EXPECT_EQ(r.clip, "dice");
    EXPECT_EQ(r.source, "Canvas/Sound");
    EXPECT_FALSE(r.loop);
    EXPECT_FALSE(r.oneShot);
    EXPECT_EQ(r.frame, 3);
    // Started in frame 3, at 0.05 s, the 0.5 s clip ends at 0.55 s, which is frame 33. The 29
    // frames below stop at 32, the last one in which it plays.
    EXPECT_NEAR(r.time, 3.0 / 60, 1e-6);

    Run(29);
    EXPECT_TRUE(source->isPlaying());
    Run(1);  // the frame whose time reaches start + length
    EXPECT_FALSE(source->isPlaying());
    // A voice that ran out is not stopped again.
    source->Stop();
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(AudioFixture, LoopingPlaysUntilStoppedAndPlayRestarts) {
    source->clip = Clip("music", 0.1f);
    source->loop = true;
    source->Play();
    // 600 frames are 10 s, a hundred times the clip's length.
    Run(600);
    EXPECT_TRUE(source->isPlaying());
    source->Play();  // restarts: the old voice stops first
    source->Stop();
    source->Stop();  // nothing left to stop
    // Play, then Stop and Play from the restart, then one Stop; the second Stop call finds no
    // voice and adds no record.
    ASSERT_EQ(records().size(), 4u);
    const AudioAction expected[] = {AudioAction::Play, AudioAction::Stop, AudioAction::Play, AudioAction::Stop};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(records()[i].action, expected[i]) << i;
    EXPECT_TRUE(records()[0].loop);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, OneShotsOverlapAndStopCutsOnlyTheOnesStillSounding) {
    // This clip is never played; it is here to show that one-shots do not replace it.
    source->clip = Clip("music", 10);
    source->PlayOneShot(Clip("click", 0.1f));
    source->PlayOneShot(Clip("kill", 1.0f));  // the same frame: both sound
    EXPECT_EQ(silent->Count(AudioAction::Play, "click"), 1);
    EXPECT_EQ(silent->Count(AudioAction::Play, "kill"), 1);
    EXPECT_TRUE(records()[1].oneShot);
    EXPECT_EQ(source->clip->name(), "music");  // a one-shot leaves the clip alone

    // In 0.5 s the 0.1 s click has run out while the 1 s kill sound is half done. isPlaying counts
    // one-shots too.
    Run(30);  // the click is over, the kill sound still plays
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_EQ(silent->Count(AudioAction::Stop, "kill"), 1);
    EXPECT_EQ(silent->Count(AudioAction::Stop, "click"), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, PauseKeepsWhatIsLeftAndSoundIgnoresTimeScale) {
    source->clip = Clip("win", 1.0f);
    source->Play();
    Time::SetTimeScale(0);  // a paused game still sounds
    Run(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Run(600);
    source->UnPause();
    // 30 frames sounded before the pause and the 600 paused ones do not count, so 30 of the clip's
    // 60 are left: still playing after 29, over after one more.
    Run(29);
    EXPECT_TRUE(source->isPlaying());
    Run(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(silent->Count(AudioAction::Pause, "win"), 1);
    EXPECT_EQ(silent->Count(AudioAction::Resume, "win"), 1);
}

TEST_F(AudioFixture, ASourceThatIsNotLivePlaysNothingAndDeactivationStopsIt) {
    source->clip = Clip("music", 5);
    source->Play();
    object->SetActive(false);
    EXPECT_EQ(silent->Count(AudioAction::Stop, "music"), 1);
    EXPECT_FALSE(source->isPlaying());

    LogCapture log;
    source->Play();
    source->PlayOneShot(Clip("click", 0.1f));
    // The two records are the first Play and the Stop from deactivation; the refused calls add
    // only log lines.
    EXPECT_EQ(records().size(), 2u);
    EXPECT_TRUE(log.Contains("not active"));

    source->clip = nullptr;  // no clip: silence, and no complaint
    object->SetActive(true);
    source->Play();
    EXPECT_EQ(records().size(), 2u);
}

TEST_F(AudioFixture, PlayOnAwakePlaysEachTimeTheSourceBecomesLive) {
    GameObject* music = GameObject::Create("Music");
    music->SetActive(false);
    // Set up while inactive, so that clip, loop and playOnAwake are in place before the source
    // first becomes live.
    auto* bg = music->AddComponent<media::AudioSource>();
    bg->clip = Clip("bg", 30);
    bg->loop = true;
    bg->playOnAwake = true;
    music->SetActive(true);
    EXPECT_TRUE(bg->isPlaying());
    music->SetActive(false);
    music->SetActive(true);
    EXPECT_EQ(silent->Count(AudioAction::Play, "bg"), 2);
    EXPECT_EQ(silent->Count(AudioAction::Stop, "bg"), 1);
}

namespace {
// A device as a host would install it: it only counts what it is told.
class CountingDevice : public media::AudioDevice {
public:
    // The list belongs to the test, since the device itself is handed over to the audio system. It
    // must outlive the device.
    explicit CountingDevice(std::vector<std::string>* calls) : calls_(calls) {}
    void Start(const media::AudioVoice& v) override { Note("start", v); }
    void Stop(const media::AudioVoice& v) override { Note("stop", v); }
    void SetPaused(const media::AudioVoice& v, bool paused) override { Note(paused ? "pause" : "resume", v); }
    void SetVolume(const media::AudioVoice& v) override { Note("volume", v); }

private:
    void Note(const std::string& what, const media::AudioVoice& v) {
        // std::to_string writes six decimals, hence "0.500000" in the expected calls.
        calls_->push_back(what + " " + std::to_string(v.id) + " " + std::to_string(v.volume));
    }
    std::vector<std::string>* calls_;
};
}  // namespace

TEST_F(AudioFixture, AReplacedDeviceGetsVoicesWithTheirVolume) {
    std::vector<std::string> calls;
    media::AudioSystem::Current().SetDevice(std::make_unique<CountingDevice>(&calls));
    // Current() is null while another kind of device is installed, so the fixture's silent pointer
    // must not be used from here on.
    EXPECT_EQ(media::SilentAudioDevice::Current(), nullptr);

    source->clip = Clip("music", 5);
    source->SetVolume(0.5f);
    source->Play();
    source->SetMute(true);
    // The volume is clamped to 1, which the source reports afterwards, while the device is told
    // the muted 0. The first SetVolume came before any voice existed and so made no call.
    source->SetVolume(2);  // clamped; still muted
    source->Stop();
    const std::vector<std::string> expected = {"start 1 0.500000", "volume 1 0.000000", "volume 1 0.000000",
                                               "stop 1 0.000000"};
    EXPECT_EQ(calls, expected);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);

    // Null brings back a silent device. It has to happen here: the fixture's world outlives this
    // body, and the counting device writes into calls, which does not.
    media::AudioSystem::Current().SetDevice(nullptr);
    ASSERT_NE(media::SilentAudioDevice::Current(), nullptr);
}

TEST(AudioClip, LengthFromSamplesAndBadLengths) {
    auto samples = std::make_shared<media::AudioSamples>();
    samples->sampleRate = 100;
    samples->channels = 2;
    // 300 values over 2 channels are 150 frames, and at 100 frames a second that is 1.5 s.
    samples->data.assign(300, 0);  // 150 frames
    EXPECT_FLOAT_EQ(media::AudioClip("a", samples).length(), 1.5f);
    // Zero channels would mean dividing by zero; the length is 0 instead, as it is for negative
    // and NaN lengths.
    samples->channels = 0;
    EXPECT_FLOAT_EQ(media::AudioClip("b", samples).length(), 0.f);
    EXPECT_FLOAT_EQ(media::AudioClip("c", -1.f).length(), 0.f);
    EXPECT_FLOAT_EQ(media::AudioClip("d", std::nanf("")).length(), 0.f);
}

TEST(AudioSystem, EachWorldHasItsOwnDevice) {
    World first;
    GameObject::Create("A")->AddComponent<media::AudioSource>()->PlayOneShot(Clip("x", 1));
    media::SilentAudioDevice* a = media::SilentAudioDevice::Current();
    {
        World second;
        // The inner world is now the current one and has its own device, so the sound played in
        // the first world does not show in its records.
        EXPECT_NE(media::SilentAudioDevice::Current(), a);
        EXPECT_TRUE(media::SilentAudioDevice::Current()->records().empty());
    }
    // Read through the saved pointer after the inner world is gone: the first device kept its one
    // record and gained none.
    EXPECT_EQ(a->records().size(), 1u);
}
