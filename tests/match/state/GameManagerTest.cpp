/*
 * Checks the coin balance and the start values of GameManager, with MatchServices set up first in
 * every test. The balance is kept as text under UserCoins, so CoinTransaction has to read it, add
 * the change and write it back, and the tests compare the stored text. IsEnoughCoins and
 * IsValidLobby measure an amount against that balance.
 */
#include "match/state/GameManager.h"

#include <gtest/gtest.h>

#include "app/Toast.h"
#include "engine/Log.h"
#include "fixtures/MatchServices.h"

using prefs::PlayerPrefs;

namespace {

TEST(GameManager, CoinTransactionAddsToTheStoredBalance) {
    fixtures::MatchServices device;
    struct Case {
        const char* stored;
        double change;
        const char* expected;
    };
    // Whole results are written without decimals, as in 24900, and fractions are kept, as in
    // 100.75.
    for (const Case& c : {Case{"25000", -100, "24900"}, Case{"25000", 0, "25000"}, Case{"100.5", 0.25, "100.75"},
                          Case{"0", 500, "500"}}) {
        PlayerPrefs::SetString("UserCoins", c.stored);
        GameManager::_obj->CoinTransaction(c.change);
        EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), c.expected) << c.stored << " + " << c.change;
    }
}

TEST(GameManager, AnEmptyOrMalformedBalanceReadsAsZeroAndIsLogged) {
    fixtures::MatchServices device;
    // The whole text must be a number: "12x" does not count as 12, and a leading space spoils "
    // 5".
    for (const char* bad : {"", "abc", "12x", "1e", " 5"}) {
        engine::LogCapture log;
        PlayerPrefs::SetString("UserCoins", bad);
        EXPECT_EQ(GameManager::ReadBalance(), 0) << bad;
        EXPECT_TRUE(log.Contains("UserCoins")) << bad;
        // The change is added to zero, so the bad text is replaced by a readable balance.
        GameManager::_obj->CoinTransaction(500);
        EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), "500") << bad;
    }
}

TEST(GameManager, IsEnoughCoinsComparesAndToastsWhenShort) {
    fixtures::MatchServices device;
    PlayerPrefs::SetString("UserCoins", "100");
    {
        engine::LogCapture log;
        // Having exactly the amount is enough; 99 against 100 falls short.
        EXPECT_TRUE(GameManager::_obj->IsEnoughCoins(100));
        EXPECT_FALSE(log.Contains("No Enough Coins"));
    }
    EXPECT_TRUE(app::Toast::Current().shown().empty());
    PlayerPrefs::SetString("UserCoins", "99");
    engine::LogCapture log;
    EXPECT_FALSE(GameManager::_obj->IsEnoughCoins(100));
    EXPECT_TRUE(log.Contains("No Enough Coins"));
    ASSERT_EQ(app::Toast::Current().shown().size(), 1u);
    EXPECT_EQ(app::Toast::Current().shown()[0].text, "No Enough Coins") << "on screen, not only in the log";
}

TEST(GameManager, IsValidLobbyUsesTheOneBasedLobbyAndRefusesUnknownOnes) {
    fixtures::MatchServices device;
    GameManager::_obj->lobbyEntryAmount = {500, 2500};
    PlayerPrefs::SetString("UserCoins", "1000");
    // Lobby 1 is the first entry, 500, and 1000 covers it; lobby 2 costs 2500. With two entries, 0
    // and 3 lie just outside the list.
    EXPECT_TRUE(GameManager::_obj->IsValidLobby(1));
    EXPECT_FALSE(GameManager::_obj->IsValidLobby(2));
    engine::LogCapture log;
    EXPECT_FALSE(GameManager::_obj->IsValidLobby(0));
    EXPECT_FALSE(GameManager::_obj->IsValidLobby(3));
}

TEST(GameManager, FirstFrameValuesAndFreshInstallFlag) {
    fixtures::MatchServices device;
    GameManager* gm = GameManager::_obj;
    EXPECT_TRUE(gm->isDataCleared);
    EXPECT_EQ(gm->userDefaultCoins, 25000);
    EXPECT_EQ(gm->_phaseColor[0], engine::Color::FromBytes(33, 195, 242));
    EXPECT_EQ(PlayerPrefs::GetInt("RATE_OCCURANCE"), 2);
}

}  // namespace
