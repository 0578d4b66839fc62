#include <string>

#include "frontend/MenuFixture.h"
#include "prefs/PlayerPrefs.h"

namespace {

// The game from its first scene, as a player drives it.
class StartUpRoad : public fixtures::MenuFixture {
protected:
    void ToTheIntroMenu() {
        host.LoadScene(scenes::kFirstScene);
        host.RunFor(3.9);
        ASSERT_EQ(ActiveScene(), "Loading");
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 0.2));
        host.Step();
        ASSERT_EQ(GameObj::screenName, "IntroScreen");
    }
    void Play() {
        Tap("Canvas/Menu/PlayButton");
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "GameSelection"; }, 1));
        host.Step();
        ASSERT_EQ(GameObj::screenName, "GameSelection");
    }
    // The fresh player's rules, read to the end, then into the board.
    void ThroughTheRules() {
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "InfoScreen"; }, 1));
        host.Step();
        for (int page = 1; page <= 9; ++page) Tap("Canvas/NextButton");
        Tap("Canvas/OkButton");
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "LudoBoard"; }, 1));
    }
};

TEST_F(StartUpRoad, AComputerMatchWithThreeOpponents) {
    ToTheIntroMenu();
    Play();
    Tap("Canvas/ModeButtons/ComputerMode");
    Tap("Canvas/ComputerScreen/ComP3");
    Tap("Canvas/ColorScheme/ColorGREEN");
    Tap("Canvas/ColorScheme/OkButton");
    Tap("Canvas/ComputerScreen/LetsPlayButton");
    ThroughTheRules();
    EXPECT_EQ(GameObj::modeSelected, "ComputerMode");
    EXPECT_TRUE(GameObj::isComputerMode);
    EXPECT_FALSE(GameObj::isOnline);
    EXPECT_EQ(GameObj::numOfComPlayers, 3);
    EXPECT_EQ(GameObj::numOfPlayers, 4);
    EXPECT_EQ(GameObj::SelectedColor, "GREEN");
    EXPECT_FALSE(GameObj::isFreshUser);
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("IsFreshUser"), 0);
}

TEST_F(StartUpRoad, APassAndPlayMatchOfFour) {
    ToTheIntroMenu();
    Play();
    Tap("Canvas/ModeButtons/LocalMode");
    Tap("Canvas/LocalScreen/LocalP4");
    const std::string panel = "Canvas/LocalScreen/LocalTxtPanel4/";
    Tap(panel + "txtPlayer3");
    Find(panel + "txtPlayer3")->GetComponent<ui::InputField>()->SetText("Meera");
    Tap(panel + "txtPlayer1");
    Tap("Canvas/LocalScreen/LetsPlayButton");
    ThroughTheRules();
    EXPECT_EQ(GameObj::modeSelected, "LocalMode");
    EXPECT_FALSE(GameObj::isComputerMode);
    EXPECT_EQ(GameObj::numOfPlayers, 4);
    ASSERT_EQ(GameObj::playerData.size(), 4u);
    EXPECT_EQ(GameObj::playerData[2].Name, "Meera");
    EXPECT_EQ(GameObj::playerData[0].Name, "Player 1");  // the default name comes back when left empty
}

}  // namespace
