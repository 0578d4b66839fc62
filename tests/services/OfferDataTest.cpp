// The more-games list, the app-install offers and the promoted games of the
// configuration document, with their pictures from the test server and the
// installed packages from the bridge's file.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fixtures/ServicesDevice.h"
#include "fixtures/TestHttpServer.h"
#include "media/PngCodec.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/AndroidBridge.h"
#include "services/GamePromotionManager.h"
#include "services/PackageId.h"

namespace {

using fixtures::ServicesDevice;
using fixtures::TestHttpServer;

// Encodes a blank square picture and returns its bytes as a string, the form in which a reply
// carries its body.
std::string Png(int side) {
    const auto bytes = media::PngCodec::Encode(media::Texture(side, side));
    return {bytes.begin(), bytes.end()};
}

// Serves the pictures and the configuration document, then builds a device that has already read
// both. The tests look at the lists that result and at which pictures were asked for.
class OfferData : public ::testing::Test {
protected:
    OfferData() {
        // The two good pictures differ in side and path, so a test can tell which one was used or
        // requested. The junk reply claims to be a PNG but has no picture data, and the huge one
        // is a real PNG with sides too large to be accepted.
        server.Serve("/good.png", {200, Png(8), "image/png"});
        server.Serve("/good2.png", {200, Png(16), "image/png"});
        server.Serve("/junk.png", {200, "not a picture", "image/png"});
        server.Serve("/huge.png", {200, Png(1200), "image/png"});
    }
    // A device whose configuration's "result" holds `members` besides
    // success; the document and every picture are delivered.
    std::unique_ptr<ServicesDevice> DeviceWith(const std::string& members, const std::vector<std::string>& installed = {},
                                               const std::vector<std::string>& rewarded = {}) {
        // The members go in after a comma, so the string must hold at least one member and must
        // not end in a comma.
        server.Serve("/config.json", {200, R"({"result": {"success": true, )" + members + "}}"});
        auto device = std::make_unique<ServicesDevice>(fixtures::OnlineWith(server.Url("/config.json")));
        promotion = device->services->AddComponent<GamePromotionManager>();
        Install(*device, installed);
        for (const std::string& package : rewarded) prefs::PlayerPrefs::SetInt(package, 1);
        // Set, like the installed and rewarded packages, before the first step, so the lists are
        // filtered against them when the document is read.
        device->record->app_id = "org.example.ludo";
        device->host.Step();
        // The first delivery brings the document, which leads to the picture requests; the second
        // brings the pictures.
        device->Deliver();
        device->Deliver();
        return device;
    }
    static void Install(ServicesDevice& device, const std::vector<std::string>& packages) {
        // Opening the file empties it, so an empty list leaves an empty file, meaning no installed
        // packages.
        std::ofstream file(device.host.dataDir() / sdk::AndroidBridge::kInstalledPackagesFile);
        for (const std::string& p : packages) file << p << "\n";
    }
    std::string Icon(const std::string& path) { return server.Url(path); }
    // The id serves as the name too. Nothing is escaped, and extra is appended as it stands, so it
    // must start with its own comma.
    std::string Entry(const char* idKey, const std::string& id, const char* iconKey, const std::string& icon,
                      const std::string& extra = "") {
        return R"({")" + std::string(idKey) + R"(": ")" + id + R"(", "name": ")" + id + R"(", ")" + iconKey + R"(": ")" +
               icon + "\"" + extra + "}";
    }

    // A member of the fixture, so it outlives the devices, which are locals of the tests.
    TestHttpServer server;
    // Points into the device DeviceWith made last and is of no use once that device is gone.
    GamePromotionManager* promotion = nullptr;
};

TEST(PackageIds, OnlyStoreIdsPass) {
    // An id needs at least two parts separated by dots, each starting with a letter and going on
    // with ASCII letters, digits or underscores. A slash, an ampersand or a space makes it
    // invalid, so an id can't add anything to a link it is put into.
    const std::pair<const char*, bool> cases[] = {
        {"org.example.game", true}, {"a.b", true}, {"com.Maker_2.app9", true}, {"single", false}, {"", false},
        {".a.b", false}, {"a..b", false}, {"a.b.", false}, {"a.9b", false}, {"a.b/../../x", false},
        {"a.b&x=1", false}, {"a.b c", false}, {"a.\xC3\xA9", false},
    };
    for (auto [id, valid] : cases) EXPECT_EQ(PackageId::IsValid(id), valid) << id;
    // Each character is allowed here, but "a." plus kMaxLength letters is two over the limit.
    EXPECT_FALSE(PackageId::IsValid("a." + std::string(PackageId::kMaxLength, 'b')));
}

// The own game counts but is never listed; a picture that is no picture, or
// too large, drops its entry, and the list's flag stays down.
TEST_F(OfferData, MoreGamesSkipTheOwnGameAndBadPictures) {
    auto device = DeviceWith(R"("androidMoreGames": [)" + Entry("app_id", "org.example.ludo", "icon", Icon("/good.png")) +
                             "," + Entry("app_id", "org.example.chess", "icon", Icon("/good.png")) + "," +
                             Entry("app_id", "org.example.junk", "icon", Icon("/junk.png")) + "," +
                             Entry("app_id", "org.example.huge", "icon", Icon("/huge.png")) + "," +
                             Entry("app_id", "not an id", "icon", Icon("/good2.png")) + "]");
    const ThirdPartyController& c = *device->record;
    ASSERT_EQ(c.moreGameList.size(), 1u);
    EXPECT_EQ(c.moreGameList[0].APP_ID, "org.example.chess");
    EXPECT_EQ(c.moreGameList[0].APP_NAME, "org.example.chess");
    ASSERT_TRUE(c.moreGameList[0].APP_ICON);
    EXPECT_EQ(c.moreGameList[0].APP_ICON->size().x, 8);
    // The total takes in all five entries, even the own game and the malformed id. Just the own
    // game and chess reach the icon count, so 2 of 5 keeps the flag down.
    EXPECT_EQ(c.totalMoreGameList, 5);
    EXPECT_EQ(c.moreGameIconCount, 2);
    EXPECT_FALSE(c.isMoreGamesImagesFetched);
    EXPECT_TRUE(server.receivedAt("/good2.png").empty()) << "no download for an id that is no package id";
}

TEST_F(OfferData, MoreGamesFlagWhenEveryPictureArrived) {
    // Nothing is served at /x.png, yet the flag goes up: the own game counts as done without its
    // picture, which makes 2 of 2.
    auto device = DeviceWith(R"("androidMoreGames": [)" + Entry("app_id", "org.example.ludo", "icon", Icon("/x.png")) +
                             "," + Entry("app_id", "org.example.chess", "icon", Icon("/good.png")) + "]");
    EXPECT_EQ(device->record->moreGameList.size(), 1u);
    EXPECT_TRUE(device->record->isMoreGamesImagesFetched);
}

// Installed and rewarded packages are not offered; the count comes only once
// every offered picture is in.
TEST_F(OfferData, InstallOffersLeaveOutInstalledAndRewardedPackages) {
    const std::string offers = R"("isInstallAppPromotionOn": 1, "installApps": [)" +
                               Entry("pkg_id", "org.example.kart", "icon", Icon("/good.png")) + "," +
                               Entry("pkg_id", "org.example.there", "icon", Icon("/good.png")) + "," +
                               Entry("pkg_id", "org.example.paid", "icon", Icon("/good.png")) + "," +
                               Entry("pkg_id", "org.example.golf", "icon", Icon("/good2.png")) + "]";
    // Of the four offers one is in the installed file and one has its reward stored under the
    // package name, so kart and golf remain.
    auto device = DeviceWith(offers, {"org.example.there"}, {"org.example.paid"});
    const ThirdPartyController& c = *device->record;
    EXPECT_EQ(c.serverAppsCount, 2);
    ASSERT_EQ(c.serverAppsList.size(), 2u);
    // Either picture may arrive first, so the check accepts the two offers in any order.
    for (const auto& offer : c.serverAppsList) {
        EXPECT_TRUE(offer.PACKAGE_NAME == "org.example.kart" || offer.PACKAGE_NAME == "org.example.golf");
        EXPECT_FALSE(offer.IS_APP_INSTALLED);
        EXPECT_TRUE(offer.APP_ICON);
    }
    EXPECT_TRUE(c.isAppInstallImagesFetched);
    EXPECT_EQ(c._phoneInstalledApps, std::vector<std::string>{"org.example.there"});
}

TEST_F(OfferData, AFailedOfferPictureOrTheSwitchOffShowsNoOffer) {
    const std::string list = R"("installApps": [)" + Entry("pkg_id", "org.example.kart", "icon", Icon("/good.png")) +
                             "," + Entry("pkg_id", "org.example.golf", "icon", Icon("/junk.png")) + "]";
    auto failed = DeviceWith(R"("isInstallAppPromotionOn": 1, )" + list);
    // The kart picture did arrive and its entry stays in the list, so the list alone doesn't tell
    // whether offers may be shown; the count does.
    EXPECT_EQ(failed->record->serverAppsList.size(), 1u);
    EXPECT_EQ(failed->record->serverAppsCount, 0) << "one picture failed: no offer this run";
    // Ends the first device before DeviceWith builds the next, so two devices don't exist at once.
    failed.reset();
    auto off = DeviceWith(R"("isInstallAppPromotionOn": 0, )" + list);
    EXPECT_TRUE(off->record->serverAppsList.empty());
    EXPECT_EQ(off->record->serverAppsCount, 0);
}

TEST_F(OfferData, InstallRewardIsAWholeNumberWithThousandsCommas) {
    ServicesDevice device(fixtures::Offline());
    // Either plain digits or a first group of one to three digits followed by groups of exactly
    // three. Zero is a valid reward and differs from no value.
    const std::pair<const char*, int> good[] = {{"5,000", 5000}, {"500", 500}, {"0", 0}, {"1,234,567", 1234567}, {"25000", 25000}};
    for (auto [text, value] : good) {
        device.record->installAppCoinReward = text;
        EXPECT_EQ(device.record->InstallAppReward(), value) << text;
    }
    // These yield no value at all, not a partly read number: "5,00" has a short group, "5,0000" a
    // long one, "1234,567" a long first one, and the last is too large for a 32-bit int.
    for (const char* text : {"", "5.000", "5,00", "-500", "5,0000", ",500", "500,", "1234,567", "5 000", "abc",
                             "99999999999"}) {
        device.record->installAppCoinReward = text;
        EXPECT_FALSE(device.record->InstallAppReward().has_value()) << text;
    }
}

// The own game and games with "active" 0 are neither counted nor fetched;
// a failed picture leaves the list one short.
TEST_F(OfferData, PromotedGamesFromTheDocument) {
    const std::string games = R"("isGamePromotionOn": 1, "isGamePromotionPopupCounter": 4, "remainderCounter": 1,
        "androidPromotionalGames": [)" +
                              Entry("app_id", "org.example.ludo", "imageLink", Icon("/good.png"), R"(, "active": 1)") +
                              "," + Entry("app_id", "org.example.chess", "imageLink", Icon("/good.png"), R"(, "active": 1)") +
                              "," + Entry("app_id", "org.example.off", "imageLink", Icon("/good2.png"), R"(, "active": 0)") +
                              "," + Entry("app_id", "org.example.junk", "imageLink", Icon("/junk.png"), R"(, "active": "1")") +
                              "]";
    auto device = DeviceWith(games);
    EXPECT_EQ(promotion->isGamePromotionOn, 1);
    EXPECT_EQ(promotion->isGamePromotionPopupCounter, 4);
    EXPECT_EQ(promotion->remainderCounter, 1);
    // Four entries less the own game and the inactive one leave chess and junk. With one picture
    // of two in, the flag below stays down.
    EXPECT_EQ(promotion->totalPromotionGameList, 2);
    ASSERT_EQ(promotion->promotionGameList.size(), 1u);
    EXPECT_EQ(promotion->promotionGameList[0].APP_ID, "org.example.chess");
    EXPECT_TRUE(promotion->promotionGameList[0].GAME_IMAGE);
    EXPECT_EQ(promotion->promotionGameCount, 1);
    EXPECT_FALSE(promotion->isPromotionGameImagesFetched);
    EXPECT_TRUE(server.receivedAt("/good2.png").empty()) << "inactive: not fetched";
    // Two entries name this picture, so a single request shows that only the chess entry asked for
    // it.
    EXPECT_EQ(server.receivedAt("/good.png").size(), 1u) << "the own game: not fetched";
}

TEST_F(OfferData, PromotionSwitchedOffKeepsTheRest) {
    const auto device = DeviceWith(R"("isGamePromotionOn": 0, "isGamePromotionPopupCounter": 9, "androidPromotionalGames": [)" +
               Entry("app_id", "org.example.chess", "imageLink", Icon("/good.png"), R"(, "active": 1)") + "]");
    EXPECT_EQ(promotion->isGamePromotionOn, 0);
    // With the switch at 0 the document's 9 is not taken over, and its valid game entry is not
    // listed either.
    EXPECT_EQ(promotion->isGamePromotionPopupCounter, 5);
    EXPECT_TRUE(promotion->promotionGameList.empty());
}

}  // namespace
