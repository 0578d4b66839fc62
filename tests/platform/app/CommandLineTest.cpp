/*
 * Feeds argument lists straight to the command line parser and checks both of its outcomes. A good
 * list yields a filled object whose optional numbers are read through a dereference; a bad one
 * yields an empty result and puts the reason in the caller's error string. The reasons are
 * compared as whole strings, so rewording a message in the parser means changing the table here as
 * well.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using app::CommandLine;

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto cl = CommandLine::Parse({"--headless", "--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/d",
                                  "--settings", "s.json", "--screenshot", "out.png", "--redraw-always"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_DOUBLE_EQ(*cl->seconds, 2.5);
    EXPECT_EQ(*cl->seed, 42u);
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->settingsFile, "s.json");
    EXPECT_EQ(cl->screenshot, "out.png");
    EXPECT_TRUE(cl->redrawAlways);
}

TEST(CommandLine, SeedsKeepEveryBitOfTheirSixtyFour) {
    // The first seed is 2^53 + 1, the smallest whole number a double cannot hold: parsed through a
    // double it would come back as 9007199254740992. The second is the largest value the type
    // takes, so it also checks the upper end of the range.
    for (std::uint64_t seed : {std::uint64_t{9007199254740993u}, UINT64_MAX}) {
        std::string error;
        auto cl = CommandLine::Parse({"--seed", std::to_string(seed)}, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(*cl->seed, seed);
    }
}

TEST(CommandLine, RefusesBadArgumentsWithAClearReason) {
    // Each row holds one faulty argument list and the full message expected. The last seed is one
    // above the 64-bit maximum, so it must be refused and not wrap round to 0.
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "soon"}, "--seconds needs a number of seconds from 0 to 1.5e17, not \"soon\""},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 1.5e17, not \"nan\""},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds from 0 to 1.5e17, not \"-1\""},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds from 0 to 1.5e17, not \"inf\""},
        {{"--seconds", "1e300"}, "--seconds needs a number of seconds from 0 to 1.5e17, not \"1e300\""},
        {{"--seed", "1.5"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"1.5\""},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
        {{"--settings", ""}, "--settings needs a file name, not an empty name"},
        {{"--screenshot", ""}, "--screenshot needs a file name, not an empty name"},
        {{"--fast"}, "unknown option \"--fast\""},
    };
    for (auto& c : cases) {
        // A new string for each case keeps a message left by the previous row from passing for
        // this one.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error));
        EXPECT_EQ(error, c.reason);
    }
}
