#ifdef LUDO_HAVE_DESKTOP

#include <gtest/gtest.h>

#include "art/Sounds.h"
#include "engine/GameObject.h"
#include "fixtures/ScopedEnv.h"
#include "host/HeadlessHost.h"
#include "host/desktop/MixerAudioDevice.h"
#include "media/AudioSource.h"
#include "media/AudioSystem.h"

// SDL's dummy audio driver mixes without sound hardware, so the channels
// can be watched.
TEST(MixerAudioDevice, SourcesPlayStopAndPauseOnMixerChannels) {
    fixtures::ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "dummy");
    host::HeadlessHost headless;
    auto mixer = host::MixerAudioDevice::Open();
    if (!mixer) GTEST_SKIP() << "SDL's dummy audio driver did not open";
    media::AudioSystem::Current().SetDevice(std::move(mixer));

    auto* object = engine::GameObject::Create("Audio");
    auto* music = object->AddComponent<media::AudioSource>();
    music->clip = art::Sounds::Get("BackgroundMusic");
    music->loop = true;
    auto* effects = object->AddComponent<media::AudioSource>();
    headless.Step();

    music->Play();
    effects->PlayOneShot(art::Sounds::Get("Click"));
    effects->PlayOneShot(art::Sounds::Get("Dice"));
    EXPECT_EQ(Mix_Playing(-1), 3);
    // A clip without samples (a headless one) sounds nowhere.
    effects->PlayOneShot(std::make_shared<const media::AudioClip>("Silent", 1.f));
    EXPECT_EQ(Mix_Playing(-1), 3);

    effects->Stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    music->Pause();
    EXPECT_EQ(Mix_Paused(-1), 1);
    music->UnPause();
    EXPECT_EQ(Mix_Paused(-1), 0);
    music->SetMute(true);
    object->SetActive(false);  // a source that stops being live stops its voices
    EXPECT_EQ(Mix_Playing(-1), 0);
    media::AudioSystem::Current().SetDevice(nullptr);
}

#endif
