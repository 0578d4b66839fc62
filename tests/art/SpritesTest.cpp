/*
 * Draws sprites by name and examines their pixels: that something is visible, that pictures meant
 * to differ do differ, and that token colours can be told apart by hue and by brightness. It also
 * fixes which names exist, which are refused with a null sprite, and that requests from several
 * threads end up with one shared picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "art/Sprites.h"
#include "engine/Log.h"

namespace {
// Counts the pixels that are not fully transparent. Pixels are four bytes with alpha last, so a
// picture of two pixels is read at indices 3 and 7.
int Visible(const media::Texture& t) {
    int n = 0;
    for (std::size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 0;
    return n;
}
}  // namespace

TEST(Sprites, EveryNameDrawsAVisiblePicture) {
    const auto names = art::Sprites::Names();
    ASSERT_GT(names.size(), 100u);
    for (const auto& name : names) {
        auto sprite = art::Sprites::Get(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->name(), name);
        ASSERT_TRUE(sprite->texture()) << name;
        // More visible pixels than one full row, so a stray dot or a single line does not pass as
        // a picture.
        EXPECT_GT(Visible(*sprite->texture()), sprite->texture()->width()) << name;
    }
}

TEST(Sprites, TheSceneNamesExist) {
    for (const char* colour : {"Red", "Green", "Yellow", "Blue"}) {
        for (int v = 1; v <= 6; ++v) EXPECT_TRUE(art::Sprites::Has(std::string("Dice_") + colour + "_" + std::to_string(v)));
        EXPECT_TRUE(art::Sprites::Has(std::string("Token_") + colour));
        EXPECT_TRUE(art::Sprites::Has(std::string("Token_") + colour + "_Highlight"));
        EXPECT_TRUE(art::Sprites::Has(std::string("Highlighter_") + colour));
        EXPECT_TRUE(art::Sprites::Has(std::string("DiceRoll_") + colour + "_1"));
    }
    for (int place = 1; place <= 4; ++place) EXPECT_TRUE(art::Sprites::Has("Trophy_" + std::to_string(place)));
    EXPECT_TRUE(art::Sprites::Has("Board"));
    EXPECT_TRUE(art::Sprites::Has("Avatar_12"));
}

TEST(Sprites, DiceFacesAndColoursDiffer) {
    std::vector<std::string> names{"Dice_Blue_1"};
    for (int v = 1; v <= 6; ++v) names.push_back("Dice_Red_" + std::to_string(v));
    // Compares each pair once: seven names make 21 pairs. Dice_Blue_1 is there to show that colour
    // changes the picture as well as the number of pips.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(art::Sprites::Get(names[i])->texture()->pixels() == art::Sprites::Get(names[j])->texture()->pixels())
                << names[i] << " and " << names[j];
    // A token's middle is in its colour.
    const auto& red = *art::Sprites::Get("Token_Red")->texture();
    const auto c = red.GetPixel(red.width() / 2, red.height() / 2);
    EXPECT_GT(c.r, c.g + 0.3f);
    EXPECT_GT(c.r, c.b + 0.3f);
}

TEST(Sprites, FlagsAreDrawnForAnyCountryCodeAndOnlyThose) {
    engine::LogCapture quiet;
    auto india = art::Sprites::Get("Flag_IN");
    ASSERT_TRUE(india);
    EXPECT_NE(india->texture()->pixels(), art::Sprites::Get("Flag_BR")->texture()->pixels());
    EXPECT_TRUE(art::Sprites::Get("Flag_USA"));
    // Two or three capital letters are drawn, as IN and USA above. Refused here are no letters,
    // small letters, four letters and a single one.
    for (const char* bad : {"Flag_", "Flag_in", "Flag_ABCD", "Flag_I", "Nothing", ""})
        EXPECT_FALSE(art::Sprites::Get(bad)) << bad;
}

TEST(Sprites, OneSharedPicturePerNameAcrossThreads) {
    std::vector<media::SpritePtr> got(4);
    std::vector<std::thread> threads;
    // The vector has its full size before the threads start and each thread writes its own slot,
    // so the test needs no lock. The index is captured by value because the loop goes on changing
    // it.
    for (int i = 0; i < 4; ++i) threads.emplace_back([&got, i] { got[i] = art::Sprites::Get("Avatar_3"); });
    for (auto& t : threads) t.join();
    // Pointer equality: threads that race on the first request must not end up with separate
    // copies.
    for (const auto& sprite : got) EXPECT_EQ(sprite, got[0]);
    EXPECT_EQ(art::Sprites::Get("Avatar_3"), got[0]);
}

// Each token reads as its own colour also to a player who cannot tell hues
// apart: the tokens' mean brightness differ, yellow and green included.
TEST(Sprites, TokensAreToldApartInGreyscale) {
    const char* colours[] = {"Red", "Green", "Yellow", "Blue"};
    double brightness[4];
    for (int c = 0; c < 4; ++c) {
        const auto& t = *art::Sprites::Get(std::string("Token_") + colours[c])->texture();
        double sum = 0, weight = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                const auto p = t.GetPixel(x, y);
                // Standard luma weights, scaled by alpha so that transparent surroundings do not
                // count. An opaque pure red gives 0.299 and an opaque pure green 0.587.
                sum += p.a * (0.299 * p.r + 0.587 * p.g + 0.114 * p.b);
                weight += p.a;
            }
        // Dividing by the summed alpha gives the mean over the visible part, whatever the size of
        // the token in its picture.
        brightness[c] = sum / weight;
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT(std::abs(brightness[a] - brightness[b]), 0.05) << colours[a] << " and " << colours[b];
}
