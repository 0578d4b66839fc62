/*
 * Walks through the rules pager from both of its entrances and checks the page, the buttons and
 * the scene it leads to. Opened from the intro it returns there, while under the screen name of an
 * offline mode it acts as a tutorial and leads to the board. Tests read the page from the scene's
 * objects with ShownPage, not from the controller. The article link and the video guide button are
 * checked against settings, network and configuration.
 */
#include <string>

#include "app/Application.h"
#include "app/Toast.h"
#include "app/Settings.h"
#include "fixtures/ScratchFolder.h"
#include "frontend/ButtonController.h"
#include "frontend/InfoController.h"
#include "services/ThirdPartyController.h"
#include "frontend/MenuFixture.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

class RulesPager : public fixtures::MenuFixture {
protected:
    RulesPager() { Boot(); }
    static InfoController& Pager() { return *InfoController::_instance; }
    static std::string OkText() { return Pager().OkBtn->Find("Text")->GetComponent<ui::Text>()->text; }
    // The page shown; -1 unless exactly one page and its dot are marked.
    static int ShownPage() {
        // Pages and selected dots are counted over the whole range, so an old page left active or
        // a second selected dot gives -1 and not a believable index. Page3 alone with a single
        // selected dot gives 2.
        int page = -1, pages = 0, dots = 0;
        for (int n = 1; n <= InfoController::kPageCount; ++n) {
            if (Shown("Canvas/Pages/Page" + std::to_string(n))) page = n - 1, ++pages;
            dots += Find("Canvas/PaginationDots/dot" + std::to_string(n))->GetComponent<ui::Image>()->sprite ==
                    Pager().selectedDot;
        }
        return pages == 1 && dots == 1 ? page : -1;
    }
};

TEST_F(RulesPager, FromTheIntroItPagesThroughTheRulesAndClosesBackToTheIntro) {
    Open("IntroScreen");
    Tap("Canvas/Menu/RulesButton");
    ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "InfoScreen"; }, 1));
    host.Step();
    EXPECT_EQ(GameObj::screenName, "InfoScreen");
    EXPECT_FALSE(Pager().isTutorial);
    EXPECT_EQ(OkText(), "OK");
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(Shown("Canvas/PrevButton"));
    EXPECT_FALSE(Shown("Canvas/OkButton"));
    // The button is hidden on the first page, so the handler is called directly to show that it
    // stops at the lower end by itself.
    Pager().OnScreenHandler("PrevButton");
    EXPECT_EQ(ShownPage(), 0);
    // Page indexes start at 0, so nine steps lead from the first page to the last, the only one
    // with the OK button.
    for (int page = 1; page <= 9; ++page) {
        Tap("Canvas/NextButton");
        EXPECT_EQ(ShownPage(), page);
        EXPECT_EQ(Shown("Canvas/OkButton"), page == 9);
        EXPECT_EQ(Shown("Canvas/NextButton"), page != 9);
        EXPECT_TRUE(Shown("Canvas/PrevButton"));
    }
    Pager().OnScreenHandler("NextButton");
    EXPECT_EQ(ShownPage(), 9);
    Tap("Canvas/PrevButton");
    EXPECT_EQ(ShownPage(), 8);
    // A name the handler does not know leaves the page as it is.
    Pager().OnScreenHandler("SomethingElse");
    EXPECT_EQ(ShownPage(), 8);
    Tap("Canvas/SkipButton");
    EXPECT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 1));
}

TEST_F(RulesPager, AsTheTutorialItReadsPlayAndOpensTheBoard) {
    for (const char* mode : {"ComputerMode", "LocalMode"}) {
        SCOPED_TRACE(mode);
        // The name must be set before the scene opens, as it decides whether the pager is a
        // tutorial.
        GameObj::screenName = mode;
        Open("InfoScreen");
        EXPECT_TRUE(Pager().isTutorial);
        EXPECT_EQ(OkText(), "Play");
        for (int page = 1; page <= 9; ++page) Tap("Canvas/NextButton");
        Tap("Canvas/OkButton");
        EXPECT_TRUE(host.RunUntil([] { return ActiveScene() == "LudoBoard"; }, 1));
    }
}

TEST_F(RulesPager, TheArticleLinkNeedsTheNetwork) {
    fixtures::ScratchFolder folder;
    const std::string settings = folder.File("settings.json");
    fixtures::ScratchFolder::Write(settings, R"({"rulesArticleAddress": "https://encyclopedia.test/Ludo"})");
    ASSERT_TRUE(app::Settings::Current().Load(settings));
    Open("InfoScreen");
    auto& opened = app::Application::Context().openedUrls;
    SetInternet(false);
    Tap("Canvas/WikiButton");
    EXPECT_TRUE(opened.empty());
    SetInternet(true);
    Tap("Canvas/WikiButton");
    // A single entry also shows that the press made offline was not kept and carried out later.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://encyclopedia.test/Ludo"}));
}

TEST_F(RulesPager, WithoutAnArticleAddressTheLinkSaysThePageIsUnavailable) {
    Open("InfoScreen");
    // The network is on, so the toast can only come from the absent address.
    SetInternet(true);
    Tap("Canvas/WikiButton");
    EXPECT_TRUE(app::Application::Context().openedUrls.empty());
    ASSERT_FALSE(app::Toast::Current().shown().empty());
    EXPECT_EQ(app::Toast::Current().shown().back().text, ButtonController::kPageUnavailableText);
}

TEST_F(RulesPager, TheVideoGuideButtonShowsOnlyWhenTheConfigurationSaysSo) {
    for (const char* scene : {"InfoScreen", "GameSelection"}) {
        // The value 2 shows that the button needs exactly 1 and not just any value other than 0.
        for (int on : {0, 1, 2}) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(on));
            ThirdPartyController::_instance->isShowVideoGuideline = on;
            Open(scene);
            EXPECT_EQ(Shown("Canvas/VideoGuideButton"), on == 1);
        }
    }
}

}  // namespace
