// The online screens' numbers and names, the prize table and the bot schedule.
#include <gtest/gtest.h>

#include "online/MultiplayerController.h"
#include "online/OnlineTexts.h"
#include "online/PrizeTable.h"

TEST(OnlineTexts, CoinsAreWholeWithGroupedThousands) {
    // 999.6 must round to 1000 before it is grouped, otherwise the comma would be missing.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {500, "500"}, {1000, "1,000"}, {12500, "12,500"}, {1234567, "1,234,567"}, {999.6, "1,000"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(online::CoinText(amount), text) << amount;
}

TEST(OnlineTexts, TheCountdownRoundsHalvesToEvenWithTwoDigits) {
    // 59.5 goes up to the even 60 but 58.5 goes down to the even 58, where rounding halves up
    // would give 59.
    const std::pair<float, const char*> cases[] = {{60, "60"}, {59.5f, "60"}, {58.5f, "58"}, {7.4f, "07"}, {0, "00"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(online::CountdownText(left), text) << left;
}

TEST(OnlineTexts, WinRateHasTwoDecimals) {
    EXPECT_EQ(online::WinRateText(0, 0), "0.00 %");
    // Wins over zero matches must not divide, or the text would show an infinity.
    EXPECT_EQ(online::WinRateText(5, 0), "0.00 %");
    EXPECT_EQ(online::WinRateText(1, 3), "33.33 %");
    EXPECT_EQ(online::WinRateText(12, 30), "40.00 %");
}

TEST(OnlineTexts, ANameLongerThanTheLimitIsCut) {
    EXPECT_EQ(MultiplayerController::TrimmedName("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP");    // 16
    // Fourteen characters stay and three dots follow, so the cut text is itself 17 long.
    EXPECT_EQ(MultiplayerController::TrimmedName("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMN...");  // 17
    // Characters, not bytes.
    EXPECT_EQ(MultiplayerController::TrimmedName("ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"), "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ");
}

TEST(PrizeTable, PrizesByTableSize) {
    EXPECT_EQ(online::Prizes(4, 500), (std::vector<double>{1500, 1000, 500, 0}));
    EXPECT_EQ(online::Prizes(3, 500), (std::vector<double>{1000, 500, 0}));
    // At three and four seats the winner gets one fee less than the seats; at two he gets two full
    // fees, 2 x 100.
    EXPECT_EQ(online::Prizes(2, 100), (std::vector<double>{200, 0}));
    EXPECT_EQ(online::Prizes(1, 100), (std::vector<double>{0}));
}

// The first bot of a master's random table: at the later of the two times.
TEST(BotSchedule, TheFirstBotComesOnceBothTimesAreReached) {
    struct Case {
        int botsFrom, nextBot;
        float firstDue;
    };
    for (const Case& c : {Case{40, 35, 35}, Case{32, 38, 32}}) {
        // Time counts down, so the later moment is the smaller number: min(40, 35) = 35.
        // Half-second steps are exact in a float, which lets EXPECT_EQ compare them.
        float left = 60;
        while (left > 0 && !MultiplayerController::BotDue(left, c.botsFrom, c.nextBot)) left -= 0.5f;
        EXPECT_EQ(left, c.firstDue) << c.botsFrom << "/" << c.nextBot;
    }
}
