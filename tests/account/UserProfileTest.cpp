/*
 * Checks how whole numbers are grouped and what the menu's profile strip shows for a stored name,
 * balance and win count. The strip tests boot the menu, write the preferences and only then open
 * the intro scene, whose text objects they read back by path.
 */
#include <gtest/gtest.h>

#include "account/UserProfile.h"
#include "frontend/MenuFixture.h"
#include "frontend/NumberFormat.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Text.h"

namespace {

using prefs::PlayerPrefs;

TEST(NumberFormat, GroupsThousandsOfTheRoundedWholeNumber) {
    // Rounding comes before grouping, so 999.5 becomes 1000 and gains a comma. The minus sign
    // doesn't count as a digit: -1250 gives "-1,250".
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {999, "999"},       {1000, "1,000"},           {25000, "25,000"},
        {1234567, "1,234,567"}, {-1250, "-1,250"}, {999.5, "1,000"}, {12.4, "12"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(NumberFormat::Grouped(value), shown) << value;
}

class ProfileStrip : public fixtures::MenuFixture {
protected:
    static std::string Shown(const char* path) {
        return Find(std::string("Canvas/ProfileStrip/") + path)->GetComponent<ui::Text>()->text;
    }
};

TEST_F(ProfileStrip, ShowsTheNameTheBalanceAndTheLevel) {
    Boot();
    PlayerPrefs::SetString("m_pname", "priya sharma");
    PlayerPrefs::SetString("UserCoins", "25000");
    GameObj::winCount = 23;
    Open("IntroScreen");
    EXPECT_EQ(Shown("userName"), "Priya Sharma");
    EXPECT_EQ(Find("Canvas/CoinsCorner/MoreCoinsButton/UserCoins")->GetComponent<ui::Text>()->text, "25,000");
    EXPECT_EQ(Shown("Level/UserPhaseNumber"), "3");
    EXPECT_EQ(Utility::_obj->userPhase, 3);
    // The win count is static and would otherwise carry over into later tests.
    GameObj::winCount = 0;
}

TEST_F(ProfileStrip, WithoutANameShowsTheGuestNameAndNothingElse) {
    Boot();
    // Two letters are too short to count as a name, so the balance stays blank although coins are
    // stored.
    PlayerPrefs::SetString("m_pname", "ab");
    PlayerPrefs::SetString("UserCoins", "25000");
    Open("IntroScreen");
    const std::string name = Shown("userName");
    EXPECT_EQ(name.rfind("Guest", 0), 0u) << name;
    // "Guest" takes 5 of the 11 characters; the other 6 are left unchecked.
    EXPECT_EQ(name.size(), 11u) << name;
    EXPECT_EQ(Find("Canvas/CoinsCorner/MoreCoinsButton/UserCoins")->GetComponent<ui::Text>()->text, "");
    EXPECT_EQ(Shown("Level/UserPhaseNumber"), "");
}

}  // namespace
