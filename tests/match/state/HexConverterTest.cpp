/*
 * Checks the conversions between colour names, hex texts and colours, where input that is not
 * understood ends up as white.
 */
#include "match/state/HexConverter.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

TEST(HexConverter, ColourNamesAndTexts) {
    struct Case {
        const char* name;
        int r, g, b;
    };
    // Names are matched by case, so "blue" is as unknown as "PURPLE".
    for (const Case& c : {Case{"BLUE", 39, 175, 255}, Case{"RED", 237, 28, 36}, Case{"GREEN", 1, 161, 74},
                          Case{"YELLOW", 255, 222, 23}, Case{"WHITE", 255, 255, 255}, Case{"blue", 255, 255, 255},
                          Case{"PURPLE", 255, 255, 255}})
        EXPECT_EQ(HexConverter::ColorStringToColor(c.name), engine::Color::FromBytes(c.r, c.g, c.b)) << c.name;
    EXPECT_EQ(HexConverter::HexToColor("ED1C24FF"), HexConverter::HexToColor("ED1C24"));
    // The alpha of 10 is dropped: 1, 161 and 74 become 01, A1 and 4A, each padded to two digits.
    EXPECT_EQ(HexConverter::ColorToHex(engine::Color::FromBytes(1, 161, 74, 10)), "01A14A");
}

TEST(HexConverter, TextThatIsNoColourGivesWhite) {
    engine::LogCapture log;
    EXPECT_EQ(HexConverter::HexToColor("ED1C"), engine::Color::White());
    EXPECT_EQ(HexConverter::HexToColor("GG0000"), engine::Color::White());
    EXPECT_TRUE(log.Contains("HexToColor"));
}

}  // namespace
