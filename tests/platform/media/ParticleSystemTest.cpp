/*
 * Checks how particle effects start, stop and keep time within an object hierarchy. The fixture
 * builds a one-second root effect that does not loop, an active child and a child on an inactive
 * object, and Run steps the world frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "media/ParticleSystem.h"

using namespace engine;

namespace {
class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        fireworks = GameObject::Create("fireworks");
        root = fireworks->AddComponent<media::ParticleSystem>();
        root->loop = false;
        root->duration = 1;
        GameObject* sparks = GameObject::Create("sparks", fireworks);
        child = sparks->AddComponent<media::ParticleSystem>();
        GameObject* smoke = GameObject::Create("smoke", fireworks);
        hidden = smoke->AddComponent<media::ParticleSystem>();
        smoke->SetActive(false);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame();
    }
    World world;
    GameObject* fireworks = nullptr;
    media::ParticleSystem* root = nullptr;
    media::ParticleSystem* child = nullptr;
    media::ParticleSystem* hidden = nullptr;
};
}  // namespace

TEST_F(Effects, PlayAndStopWithChildren) {
    root->Play();
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());  // an effect that is not shown does not play
    root->Stop();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());

    // With false, each call touches one system only, so stopping the root leaves the child
    // playing.
    child->Play(false);
    root->Play(false);
    root->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    fireworks->SetActive(false);  // hiding stops it
    fireworks->SetActive(true);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(Effects, APassRunsItsDurationOnScaledTime) {
    root->Play(false);
    Run(30);
    root->Play(false);  // already playing: goes on
    // 30 frames are 0.5 s; a restart by the second Play would have put the time back to 0.
    EXPECT_FLOAT_EQ(root->time(), 0.5f);
    Time::SetTimeScale(0);
    Run(100);
    Time::SetTimeScale(1);
    // The 100 frames at scale 0 add nothing. 30 + 29 = 59 frames fall just short of one second,
    // and the 60th ends the pass and resets the time.
    Run(29);
    EXPECT_TRUE(root->isPlaying());
    Run(1);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FLOAT_EQ(root->time(), 0.f);

    child->duration = 0.5f;  // loops by default
    child->Play(false);
    // 45 frames are 0.75 s: one full loop of 0.5 s and 0.25 s into the next.
    Run(45);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FLOAT_EQ(child->time(), 0.25f);
}
