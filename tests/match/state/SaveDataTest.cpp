/*
 * Saves the static game state to the preferences and loads it back, checking both the stored keys
 * and the fields. Each SaveData test begins with a MatchServices fixture, then sets fields or
 * preferences and calls the save or load. The fields are shared by the whole process, so expected
 * values depend on what the fixture or the test put there beforehand.
 */
#include "match/state/SaveData.h"

#include <gtest/gtest.h>

#include "fixtures/MatchServices.h"
#include "match/state/GameObj.h"

using prefs::PlayerPrefs;

namespace {

TEST(SaveData, SavedStateComesBack) {
    fixtures::MatchServices device;
    // Array slots count from 0 and keys from 1, so slot 1 is stored as "Player2" and "Color2".
    GameObj::playerData[1] = GameObj::player("Asha", "GREEN");
    GameObj::numOfPlayers = 3;
    GameObj::winCount = 7;
    GameObj::user4PWins = 2;
    GameObj::SelectedColor = "YELLOW";
    GameObj::isFreshUser = false;
    SaveData::SaveLocalData();
    EXPECT_EQ(PlayerPrefs::GetString("Player2"), "Asha");
    EXPECT_EQ(PlayerPrefs::GetString("Color2"), "GREEN");
    EXPECT_EQ(PlayerPrefs::GetInt("IsFreshUser"), 0);

    fixtures::MatchServices::ResetGameObj();
    // These differ from the saved 3 and false, so a load that did nothing could not pass.
    GameObj::numOfPlayers = 2;
    GameObj::isFreshUser = true;
    SaveData::LoadSavedData();
    EXPECT_EQ(GameObj::playerData[1].Name, "Asha");
    EXPECT_EQ(GameObj::playerData[1].Color, "GREEN");
    EXPECT_EQ(GameObj::numOfPlayers, 3);
    EXPECT_EQ(GameObj::winCount, 7);
    EXPECT_EQ(GameObj::user4PWins, 2);
    EXPECT_EQ(GameObj::SelectedColor, "YELLOW");
    EXPECT_FALSE(GameObj::isFreshUser);
}

TEST(SaveData, LoadTakesOnlyStoredKeys) {
    fixtures::MatchServices device;
    PlayerPrefs::SetString("Color2", "GREEN");  // no "Player2": slot 2 stays
    PlayerPrefs::SetInt("UserWins", 4);
    // No value is stored for this field, so the load must leave the 9 alone instead of putting 0
    // there.
    GameObj::loseCount = 9;
    SaveData::LoadSavedData();
    EXPECT_EQ(GameObj::playerData[1].Name, "Player 2");
    EXPECT_EQ(GameObj::playerData[1].Color, "RED");
    EXPECT_EQ(GameObj::winCount, 4);
    EXPECT_EQ(GameObj::loseCount, 9);
}

TEST(SaveData, StoredValuesThatWouldIndexOutOfRangeAreNotTaken) {
    fixtures::MatchServices device;
    PlayerPrefs::SetString("Player1", "Ravi");
    PlayerPrefs::SetString("Color1", "blue");
    PlayerPrefs::SetString("SelectedColor", "PURPLE");
    // Counts of 9 and 0 are both refused, which leaves the 4 and 3 set below in place.
    PlayerPrefs::SetInt("numOfPlayers", 9);
    PlayerPrefs::SetInt("numOfComPlayers", 0);
    GameObj::numOfPlayers = 4;
    GameObj::numOfComPlayers = 3;
    SaveData::LoadSavedData();
    EXPECT_EQ(GameObj::playerData[0].Name, "Ravi");
    // The colour must end in capitals: GetColorIndex gives -1 for "blue", which is no usable
    // index.
    EXPECT_EQ(GameObj::playerData[0].Color, "BLUE");
    EXPECT_EQ(GameObj::SelectedColor, "BLUE");
    EXPECT_EQ(GameObj::numOfPlayers, 4);
    EXPECT_EQ(GameObj::numOfComPlayers, 3);
}

TEST(GameObj, ColorIndexIsExact) {
    EXPECT_EQ(GameObj::GetColorIndex("BLUE"), 0);
    EXPECT_EQ(GameObj::GetColorIndex("YELLOW"), 3);
    EXPECT_EQ(GameObj::GetColorIndex("blue"), -1);
    EXPECT_EQ(GameObj::GetColorIndex(""), -1);
}

}  // namespace
