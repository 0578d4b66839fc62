// The intro's app-install offers by taps on the headless host: the grid from
// the offer list, the store page, the progress panel and its poll against
// the bridge's file of installed packages.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameObj.h"
#include "media/Sprite.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/AndroidBridge.h"
#include "sdk/EventLog.h"
#include "services/ThirdPartyController.h"
#include "ui/Text.h"

namespace {

const std::string kOfferRow = "Canvas/MoreCoinsScreen/Card/Space/Frame/BuyOptions/option8/Button";
// Rows are named "AppStripe_" plus the package name, so a test reaches a row by its package and
// not by its position in the grid.
const std::string kRows = "Canvas/AppInstallScreen/AppListScreen/AppList/ScrollView/Viewport/Content/";
const std::string kProgress = "Canvas/AppInstallProgressScreen/";

class AppInstall : public fixtures::MenuFixture {
protected:
    // The store page address ends where the package name is to be appended, which is how the tests
    // recognise the page that was opened.
    AppInstall()
        : MenuFixture(R"({"gameServerBaseAddress": "http://127.0.0.1:9/", "storePageAddress": "https://store.test/?id="})") {}

    // The intro with the coins panel open over two offers.
    void OpenPanelWithOffers(const std::string& reward = "5,000") {
        // The preferences are written after the boot and before the scene opens, so the intro
        // comes up with 1000 coins already in place.
        Boot();
        prefs::PlayerPrefs::SetInt("APP_RATED", 1);
        prefs::PlayerPrefs::SetString("UserCoins", "1000");
        Open("IntroScreen");
        Settle();
        // The offers are put into the service record by hand. This has to happen before the coins
        // panel is shown, because the panel is opened over the offers found there.
        ThirdPartyController& c = Record();
        c.isInstallAppPromotionOn = 1;
        c.installAppCoinReward = reward;
        auto icon = std::make_shared<const media::Sprite>("icon", std::make_shared<media::Texture>(4, 4));
        c.serverAppsList = {{"Kart Rush", "", "org.example.kart", icon, false},
                            {"Golf Pro", "", "org.example.golf", icon, false}};
        c.RefreshInstalledAppList();
        IntroController::_instance->ShowMoreCoinsScreen();
        Settle();
    }
    // Opening the file for writing empties it, so each call replaces the whole list: a test that
    // wants two packages installed passes both at once. The file is closed on return, before the
    // host runs another frame, so the poll does not meet a half-written list.
    void Install(const std::vector<std::string>& packages) {
        std::ofstream file(host.dataDir() / sdk::AndroidBridge::kInstalledPackagesFile);
        for (const std::string& p : packages) file << p << "\n";
    }
    void Choose(const std::string& package) {
        Tap(kRows + "AppStripe_" + package + "/installBtn");
        Settle();
    }
    static ThirdPartyController& Record() { return *ThirdPartyController::_instance; }
    // The balance is stored as text; a missing entry reads as 0.
    static double Coins() { return std::stod(prefs::PlayerPrefs::GetString("UserCoins", "0")); }
    static std::string TextOf(const std::string& path) { return Find(path)->GetComponent<ui::Text>()->text; }
    // The poll is a repeating call on the intro controller, so it is running exactly while that
    // call is scheduled.
    static bool Polling() { return IntroController::_instance->IsInvoking("CheckIsAppInstalled"); }
};

// The install row opens the grid; a chosen app opens its store page and the
// progress panel, and its install, found by the poll, pays once.
TEST_F(AppInstall, AnInstallFoundByThePollPaysOnceAndLeavesTheOffers) {
    OpenPanelWithOffers();
    ASSERT_TRUE(Shown(kOfferRow));
    Tap(kOfferRow);
    Settle();
    EXPECT_EQ(GameObj::screenName, "AppInstallScreen");
    EXPECT_EQ(TextOf(kRows + "AppStripe_org.example.kart/content/title"), "Kart Rush");
    EXPECT_EQ(TextOf(kRows + "AppStripe_org.example.kart/content/coinImage/coins"), "5,000");
    // Capturing starts here, so the toast found later can only come from the install and not from
    // opening the panel.
    engine::LogCapture log;
    Choose("org.example.kart");
    EXPECT_EQ(app::Application::Context().openedUrls.back(), "https://store.test/?id=org.example.kart");
    EXPECT_EQ(GameObj::screenName, "AppInstallProgressScreen");
    EXPECT_EQ(TextOf(kProgress + "Frame/RewardMessage"), "5,000");
    EXPECT_TRUE(Shown(kProgress + "appIconList/InstallAppIconScroller/Viewport/Content/org.example.kart"));
    // A search from the end limited to position 0 tests how the text starts. The number of dots
    // behind it changes with the ticks, so the full text is not compared.
    EXPECT_EQ(TextOf(kProgress + "appIconList/installingAppText").rfind("INSTALLING APP.", 0), 0u);
    Choose("org.example.kart");  // the same app again: added once
    EXPECT_EQ(Record().appInstallList, std::vector<std::string>{"org.example.kart"});

    Install({"org.example.kart"});
    // One and a half seconds is longer than the one-second tick, so at least one poll falls inside
    // it.
    Settle(1.5);
    // 1000 at the start plus 5,000: the comma in the reward text is read as a thousands separator.
    EXPECT_EQ(Coins(), 6000);
    // The mark that an app has been rewarded is a preference named after its package.
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("org.example.kart"), 1);
    EXPECT_TRUE(log.Contains("toast: App Installed. 5,000 Rewarded Coins"));
    EXPECT_TRUE(Record().appInstallList.empty());
    EXPECT_FALSE(Polling());
    EXPECT_EQ(GameObj::screenName, "PurchasePopup");
    ASSERT_EQ(Record().serverAppsList.size(), 1u);
    EXPECT_EQ(Record().serverAppsCount, 1);
    // The package is still listed as installed, so several more seconds show that it is not
    // rewarded again.
    Settle(5);
    EXPECT_EQ(Coins(), 6000) << "paid once";

    Tap(kOfferRow);
    Settle();
    EXPECT_FALSE(Shown(kRows + "AppStripe_org.example.kart")) << "a grid opened later leaves the installed app out";
    EXPECT_TRUE(Shown(kRows + "AppStripe_org.example.golf"));
}

// The dots run one to five; with two apps awaited the text says APPS. Two
// installs in one second are found on two ticks. A row of a grid built before
// the list shrank still finds its own app.
TEST_F(AppInstall, TwoAwaitedAppsAreFoundOnConsecutiveTicks) {
    OpenPanelWithOffers();
    Tap(kOfferRow);
    Settle();
    Choose("org.example.kart");
    const std::string one = "INSTALLING APP";
    std::vector<std::size_t> dots;
    for (int tick = 0; tick < 6; ++tick) {
        const std::string text = TextOf(kProgress + "appIconList/installingAppText");
        ASSERT_EQ(text.rfind(one, 0), 0u) << text;
        // Only dots may follow the singular wording, so "INSTALLING APPS" would already fail here
        // while one app is awaited.
        ASSERT_EQ(text.find_first_not_of('.', one.size()), std::string::npos) << text;
        dots.push_back(text.size() - one.size());
        host.RunFor(1);
    }
    // One dot more each second, and from five back to one: 4 gives 4 % 5 + 1 = 5, and 5 gives 5 %
    // 5 + 1 = 1. Six readings make five steps, so the wrap is crossed once wherever the count
    // began.
    for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_EQ(dots[i], dots[i - 1] % 5 + 1) << i;
    Tap(kProgress + "Frame/CloseButton");
    EXPECT_EQ(GameObj::screenName, "PurchasePopup");
    EXPECT_TRUE(Polling()) << "closing the panel leaves the poll running";
    Tap(kOfferRow);
    Settle();
    Choose("org.example.golf");
    EXPECT_EQ(TextOf(kProgress + "appIconList/installingAppText").rfind("INSTALLING APPS", 0), 0u);

    engine::LogCapture log;
    // Both packages appear in one write, so the first tick has two installs to choose from and
    // must leave one for the next.
    Install({"org.example.golf", "org.example.kart"});
    host.RunFor(1);
    EXPECT_EQ(Record().appInstallList.size(), 1u) << "one install a tick";
    host.RunFor(1);
    EXPECT_TRUE(Record().appInstallList.empty());
    // 1000 plus two rewards of 5,000.
    EXPECT_EQ(Coins(), 11000);
    const auto events = sdk::EventLog::Read();
    // Whole lines are compared, spacing included. The choice of an offer is logged with the app's
    // title, its install with the package name.
    for (const char* event : {"session\tevent Velora : App Install - Golf Pro",
                              "session\tevent Velora :  App Installed => org.example.kart",
                              "session\tevent Velora :  App Installed => org.example.golf"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;
}

// The dot is not taken as a thousands separator, and the text is not cut down to 5 either: the
// balance stays at 1000. The app is still dropped from the awaited list, so the poll does not try
// it again and again.
TEST_F(AppInstall, ARewardThatIsNoWholeNumberPaysAndMarksNothing) {
    OpenPanelWithOffers("5.000");
    Tap(kOfferRow);
    Settle();
    Choose("org.example.kart");
    Install({"org.example.kart"});
    Settle(1.5);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("org.example.kart"), 0) << "never marked rewarded unpaid";
    EXPECT_TRUE(Record().appInstallList.empty());
}

// Twelve minutes count from each poll's start: a second poll of the same
// visit gets its own, then times out with the toast.
TEST_F(AppInstall, ASecondPollOfOneVisitTimesOutTwelveMinutesAfterItsStart) {
    OpenPanelWithOffers();
    Tap(kOfferRow);
    Settle();
    Choose("org.example.kart");
    // Uses up 300 seconds of the first poll before its app is found and it stops.
    host.RunFor(300);
    Install({"org.example.kart"});
    host.RunFor(1);
    ASSERT_FALSE(Polling());

    Tap(kOfferRow);
    Settle();
    Choose("org.example.golf");
    engine::LogCapture log;
    // 715 seconds is just short of the 720 allowed. Had the first poll's 300 seconds been counted
    // as well, this one would have ended after about 420.
    host.RunFor(715);
    EXPECT_TRUE(Polling()) << "still within its own twelve minutes";
    // Now about 725 seconds in, past the limit.
    host.RunFor(10);
    EXPECT_FALSE(Polling());
    EXPECT_TRUE(log.Contains("toast: App Install Timeout. Try again later."));
    EXPECT_TRUE(Record().appInstallList.empty());
    // The timeout also takes the app's icon off the progress panel.
    EXPECT_FALSE(Shown(kProgress + "appIconList/InstallAppIconScroller/Viewport/Content/org.example.golf"));
}

TEST_F(AppInstall, LeavingTheIntroStopsThePollAndForgetsTheAwaitedApps) {
    OpenPanelWithOffers();
    Tap(kOfferRow);
    Settle();
    Choose("org.example.kart");
    Open("GameSelection");
    EXPECT_TRUE(Record().appInstallList.empty());
    // The install comes only after the scene has changed, so a poll that had outlived the intro
    // would find it and pay.
    Install({"org.example.kart"});
    Settle(2);
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(AppInstall, BackKeysCloseTheProgressPanelThenTheGrid) {
    OpenPanelWithOffers();
    Tap(kOfferRow);
    Settle();
    // With no app chosen the grid itself is on top, so this press closes it.
    Back();
    Settle();
    EXPECT_EQ(GameObj::screenName, "PurchasePopup");
    EXPECT_FALSE(Shown("Canvas/AppInstallScreen"));
    Tap(kOfferRow);
    Settle();
    Choose("org.example.golf");
    // With an app chosen the progress panel is on top, and the press leads back to the coins
    // panel, not to the grid.
    Back();
    EXPECT_EQ(GameObj::screenName, "PurchasePopup");
    EXPECT_FALSE(Shown("Canvas/AppInstallProgressScreen"));
    // The connection is cut while the offer row is still on screen; the tap lands but must open
    // nothing.
    SetInternet(false);
    Tap(kOfferRow);
    Settle();
    EXPECT_EQ(GameObj::screenName, "PurchasePopup") << "offline: nothing opens";
}

// An install found while the grid shows shrinks the offer list under it: a
// row pressed then still opens its own app, and the row of the app already
// paid opens nothing.
TEST_F(AppInstall, ARowOfAGridBuiltBeforeTheListShrankFindsItsOwnApp) {
    OpenPanelWithOffers();
    Tap(kOfferRow);
    Settle();
    Choose("org.example.kart");
    // Closes the progress panel but leaves kart awaited, so the poll goes on while the grid is
    // opened again.
    Back();
    Tap(kOfferRow);
    Settle();
    Install({"org.example.kart"});
    Settle(1.5);
    ASSERT_EQ(Record().serverAppsList.size(), 1u);
    ASSERT_TRUE(Shown(kRows + "AppStripe_org.example.golf")) << "the grid is still the one built with both";
    // Kart's row is still on the old grid although its offer is gone. If rows looked up their app
    // by position, this tap would open golf, which has moved into first place.
    Choose("org.example.kart");
    EXPECT_EQ(GameObj::screenName, "AppInstallScreen") << "the paid app's row opens nothing";
    EXPECT_TRUE(Record().appInstallList.empty());
    // Golf was second when the grid was built and is now first in a list of one, so its old
    // position would point past the end.
    Choose("org.example.golf");
    EXPECT_EQ(GameObj::screenName, "AppInstallProgressScreen");
    EXPECT_EQ(Record().appInstallList, std::vector<std::string>{"org.example.golf"});
    EXPECT_EQ(app::Application::Context().openedUrls.back(), "https://store.test/?id=org.example.golf");
}

}  // namespace
