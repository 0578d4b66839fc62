/*
 * Checks the composed sounds at two levels: the raw samples that SoundArt produces by name, and
 * the finished clips that Sounds hands out for the same kind of name. Lengths are worked out from
 * the sample count and the synth's rate, so the two levels are measured alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "art/SoundArt.h"
#include "art/Sounds.h"
#include "engine/Log.h"
#include "art/Synth.h"

TEST(SoundArt, EveryClipIsAudibleUnclippedAndOfItsKindsLength) {
    const auto& all = art::SoundArt::All();
    EXPECT_EQ(all.size(), 16u);
    for (const auto& [name, compose] : all) {
        const auto samples = compose();
        const float seconds = static_cast<float>(samples.size()) / art::Synth::kRate;
        // The name alone picks the limits: a clip with "Music" in its name must last between 5 and
        // 30 seconds, any other between 0.05 and 3.
        const bool music = name.find("Music") != std::string::npos;
        EXPECT_GT(seconds, music ? 5.f : 0.05f) << name;
        EXPECT_LT(seconds, music ? 30.f : 3.f) << name;
        int peak = 0;
        for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << name;
        // 32767 is the top of the 16-bit range, so a peak that reaches it is taken as clipped.
        EXPECT_LT(peak, 32767) << name;
    }
}

TEST(SoundArt, LoopsEndWhereTheyStart) {
    // A music loop wraps its ringing tail round, so its length is whole bars
    // and it starts and ends without a jump.
    for (const char* name : {"BackgroundMusic", "SearchMusic"}) {
        const auto samples = art::SoundArt::All().at(name)();
        // On repeat the last sample is followed by the first, so a large difference between them
        // would be heard as a click.
        const int jump = std::abs(samples.front() - samples.back());
        EXPECT_LT(jump, 4000) << name;
    }
}

TEST(Sounds, ClipsCarryTheirSamplesAndAreSharedPerName) {
    for (const auto& name : art::Sounds::Names()) {
        auto clip = art::Sounds::Get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        ASSERT_TRUE(clip->samples());
        EXPECT_NEAR(clip->length(), static_cast<float>(clip->samples()->data.size()) / art::Synth::kRate, 1e-3f);
        // Compares pointers: a second request must return the same clip, not an equal copy.
        EXPECT_EQ(art::Sounds::Get(name), clip);
    }
    engine::LogCapture quiet;
    EXPECT_FALSE(art::Sounds::Get("Trumpet"));
}
