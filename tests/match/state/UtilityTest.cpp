/*
 * Exercises the shared helper object and its static functions: name formatting, levels, displayed
 * player counts, picture files, the preloader and signatures. Pure text and number functions are
 * called directly, while tests that need the live object first build a board and then reach it
 * through Utility::_obj. Picture tests pass data through real files and preferences, so what one
 * call stores is what the next one reads.
 */
#include "match/state/Utility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "app/Application.h"
#include "fixtures/BoardFixture.h"
#include "media/PngCodec.h"
#include "media/Sprite.h"
#include "media/Texture.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {

using prefs::PlayerPrefs;

// TrimText puts names in title case and cuts those over the limit. The limit counts the kept
// letters without the two dots: "alexandrapetrova" at 8 keeps "Alexandr" and comes out ten
// characters long.
TEST(Utility, TitleCaseAndTrimming) {
    struct Case {
        const char* name;
        int length;
        const char* expected;
    };
    for (const Case& c : {Case{"john smith", 15, "John Smith"}, Case{"mARY ann", 15, "Mary Ann"},
                          Case{"NASA rocks", 15, "NASA Rocks"}, Case{"alexandrapetrova", 8, "Alexandr.."},
                          Case{"éva kiss", 15, "Éva Kiss"}, Case{"", 5, ""}})
        EXPECT_EQ(Utility::TrimText(c.name, c.length), c.expected) << c.name;
}

TEST(Utility, TitleCaseFollowsTheLettersOfLatinGreekAndCyrillicByCodePoint) {
    // Words are divided at spaces, not at hyphens or inner apostrophes, so "rydz" and "neil" stay
    // small, while a leading quote is passed over to reach the first letter. A word of mixed case
    // gets small letters after its first; one wholly in capitals is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"éVA kISS", "Éva Kiss"},
        {"ÉVA kiss", "ÉVA Kiss"},              // wholly in capitals: kept
        {"özil ÖZGÜR", "Özil ÖZGÜR"},
        {"иван ПЕТРОВ", "Иван ПЕТРОВ"},
        {"иВАН пЕТРОВ", "Иван Петров"},
        {"ёлка ЁЖ", "Ёлка ЁЖ"},
        {"γιώργος παπαδόπουλος", "Γιώργος Παπαδόπουλος"},
        {"łukasz śmigły-rydz", "Łukasz Śmigły-rydz"},
        {"ştefan ţuţea", "Ştefan Ţuţea"},
        {"राहुल sharma", "राहुल Sharma"},      // no case: unchanged
        {"李 wei", "李 Wei"},
        {"'ana' o'neil", "'Ana' O'neil"},
        {"a\xff\xfe" "b", "A\xff\xfe" "b"},  // stray bytes kept as they are
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Utility::FirstCharToUpper(input), expected) << input;
}

TEST(Utility, LevelsFromWins) {
    // The pairs sit on the edges of the steps: 49 wins still give 5, 50 give 6 and 99 stay there,
    // 100 give 7. A negative count gives 0.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 1},  {9, 1},  {10, 2},  {49, 5},
                                         {50, 6}, {99, 6}, {100, 7}, {250, 8}};
    for (auto [wins, phase] : cases) EXPECT_EQ(Utility::GetPhaseNumber(wins), phase) << wins;
}

TEST(Utility, DisplayedPlayerCountsStayInTheirModesRange) {
    fixtures::BoardFixture board("LocalMode", 2);
    const std::regex grouped(R"(\d{1,3}(,\d{3})*)");
    // The counts are drawn at random, so one call would say little about the range.
    for (int i = 0; i < 20; ++i) {
        const std::string comp = Utility::CompPlayerCount(12);  // 60 + 8 + [1000, 1500)
        ASSERT_TRUE(std::regex_match(comp, grouped)) << comp;
        std::string digits = comp;
        // std::stoi stops at the first comma and would read "1,068" as 1.
        std::erase(digits, ',');
        EXPECT_GE(std::stoi(digits), 1068);
        EXPECT_LT(std::stoi(digits), 1568);
        const std::string multi = Utility::MultiPlayerCount(0);
        EXPECT_GE(std::stoi(multi), 100);
        EXPECT_LT(std::stoi(multi), 200);
    }
    // The limits {3, 4} leave 3 as the one expected count, which is shown with two digits.
    ThirdPartyController::_instance->privateRoomLimit = {3, 4};
    EXPECT_EQ(Utility::PrivatePlayerCount(0), "03");
}

TEST(Utility, PicturesStayInTheDataFolder) {
    fixtures::BoardFixture board("LocalMode", 2);
    media::Texture picture(4, 3);
    picture.SetPixel(1, 1, engine::Color::White());
    ASSERT_TRUE(Utility::_obj->SaveImageToResource("SAVED_IMAGE_PATH", picture, "customProfilePic"));
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_NAME"), "customProfilePic.png");
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::GetString("SAVED_IMAGE_PATH")));
    auto back = Utility::_obj->GetImageFromResource("customProfilePic.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->GetPixel(1, 1).r, 1.f);
    // A name that leads out of the folder is refused and its preference stays unset. Reading is
    // bound in the same way: an absolute path gives null.
    EXPECT_FALSE(Utility::_obj->SaveImageToResource("SAVED_FLAG_PATH", picture, "../outside"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVED_FLAG_PATH"));
    EXPECT_EQ(Utility::_obj->GetImageFromResource("/etc/passwd"), nullptr);
}

// The picture of a restart, from the stored photo choice.
TEST(Utility, TheStoredPhotoChoiceGivesThePictureOfTheNextStart) {
    fixtures::BoardFixture board("LocalMode", 2);
    Utility& utility = *Utility::_obj;
    utility.UseCatalogueArt();
    media::Texture custom(3, 3);
    custom.SetPixel(0, 0, engine::Color(0, 1, 0));
    ASSERT_TRUE(utility.SaveImageToResource("SAVED_IMAGE_PATH", custom, "customProfilePic"));
    // The expected avatar is made by the same conversion and later compared by pixels, so the test
    // does not depend on getting the same texture object. The default picture, in contrast, is
    // recognised by its address.
    const auto avatar = utility.ConvertSpriteToTexture(*utility.AvatarSprites.at(2));
    struct Case {
        int assigned;
        const char* through;
        int avatarIndex;
        const char* file;
        std::function<bool(const media::Texture&)> is;
    };
    auto isDefault = [&](const media::Texture& t) { return &t == utility.noPhotoSelected.get(); };
    auto isAvatar = [&](const media::Texture& t) { return t.pixels() == avatar->pixels(); };
    auto isCustom = [&](const media::Texture& t) { return t.width() == 3 && t.GetPixel(0, 0).g == 1.f; };
    // The default stands in whenever the choice cannot be met: an avatar index of 999 or -1, a
    // missing file, or no source named. An assigned flag of 0 wins even over a file that exists.
    // FACEBOOK and CUSTOM both read the saved file.
    for (const Case& c : {Case{1, "AVATAR", 2, "", isAvatar}, Case{1, "AVATAR", 999, "", isDefault},
                          Case{1, "AVATAR", -1, "", isDefault}, Case{1, "CUSTOM", 0, "customProfilePic.png", isCustom},
                          Case{1, "FACEBOOK", 0, "customProfilePic.png", isCustom},
                          Case{1, "CUSTOM", 0, "missing.png", isDefault}, Case{0, "CUSTOM", 0, "customProfilePic.png", isDefault},
                          Case{1, "", 0, "", isDefault}}) {
        SCOPED_TRACE(std::string(c.through) + " " + std::to_string(c.avatarIndex) + " " + c.file);
        PlayerPrefs::SetInt("IsPhotoAssigned", c.assigned);
        PlayerPrefs::SetString("PhotoAssignedThrough", c.through);
        PlayerPrefs::SetInt("AvatarIndex", c.avatarIndex);
        PlayerPrefs::SetString("SAVED_IMAGE_NAME", c.file);
        // Cleared so that the picture of the case before cannot pass for this one's.
        utility.userPic = nullptr;
        utility.FetchUserStoredDetails();
        ASSERT_NE(utility.userPic, nullptr);
        EXPECT_TRUE(c.is(*utility.userPic));
    }
}

TEST(Utility, AFailedPictureWriteKeepsThePreferencesOnTheEarlierPicture) {
    fixtures::BoardFixture board("LocalMode", 2);
    media::Texture picture(2, 2);
    ASSERT_TRUE(Utility::_obj->SaveImageToResource("SAVED_IMAGE_PATH", picture, "avatarProfilePic"));
    const std::string earlier = PlayerPrefs::GetString("SAVED_IMAGE_PATH");
    // A folder where the file should go makes the write fail.
    std::filesystem::create_directories(std::filesystem::path(earlier).parent_path() / "customProfilePic.png");
    EXPECT_FALSE(Utility::_obj->SaveImageToResource("SAVED_IMAGE_PATH", picture, "customProfilePic"));
    // Path and name must stay a matching pair. If either moved on before the write had succeeded,
    // the next start would look for a picture that is not there.
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_PATH"), earlier);
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_NAME"), "avatarProfilePic.png");
    EXPECT_NE(Utility::_obj->GetImageFromResource("avatarProfilePic.png"), nullptr);
}

// The first frame names the data folder; the room's share picture lands there
// once and is never replaced.
TEST(Utility, TheRoomSharePictureGoesToTheDataFolderOnceAndIsNeverReplaced) {
    fixtures::BoardFixture board("LocalMode", 2);
    Utility& utility = *Utility::_obj;
    ASSERT_EQ(utility.rootPath, app::Application::persistentDataPath());
    const std::string path = utility.rootPath + "/roomShare.png";
    // A file left from an earlier run would stop the first save from writing.
    std::filesystem::remove(path);
    auto first = std::make_shared<media::Texture>(3, 2);
    first->SetPixel(2, 1, engine::Color(1, 0, 0));
    utility.roomShareImage = first;
    utility.SaveRoomShareImageToLocal();
    auto written = media::PngCodec::ReadFile(path);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->pixels(), first->pixels());

    // The other size tells the two pictures apart: a width of 5 in the file would mean it was
    // overwritten.
    utility.roomShareImage = std::make_shared<media::Texture>(5, 5);
    utility.SaveRoomShareImageToLocal();
    written = media::PngCodec::ReadFile(path);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->width(), 3) << "the file already there stays";
}

TEST(Utility, TheBoardsToastObjectIsNotHeldPastItsScene) {
    fixtures::BoardFixture board("LocalMode", 2);
    ASSERT_NE(Utility::_obj->ToastMessageObject.get(), nullptr);
    board.host.LoadScene("IntroScreen");
    // The helper object outlives the scene change, but the toast belongs to the board, so the
    // handle must read null and not point at a destroyed object.
    board.RunFor(0.2);
    ASSERT_NE(Utility::_obj, nullptr);
    EXPECT_EQ(Utility::_obj->ToastMessageObject.get(), nullptr);
}

TEST(Utility, ASpriteBecomesATextureOfItsOwnPixels) {
    fixtures::BoardFixture board("LocalMode", 2);
    auto sheet = std::make_shared<media::Texture>(8, 4);
    sheet->SetPixel(5, 2, engine::Color::White());
    const Utility& utility = *Utility::_obj;
    // A region is copied out only if it has whole-number sizes, lies inside the sheet and is
    // narrower than it. Otherwise the sheet itself comes back, uncopied: {6, 0, 4, 2} would end at
    // column 10 of 8, and {0, 0, 8, 2} spans the full width, so even its height of 2 is not
    // applied.
    const struct {
        const char* name;
        engine::Rect region;
        bool whole;
        int width, height;
    } cases[] = {
        {"spans the width", {0, 0, 8, 2}, true, 8, 4},
        {"a block", {4, 1, 3, 2}, false, 3, 2},
        {"past the edge", {6, 0, 4, 2}, true, 8, 4},
        {"fractional size", {4, 1, 2.5f, 2}, true, 8, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const media::Sprite sprite("part", sheet, c.region);
        const auto texture = utility.ConvertSpriteToTexture(sprite);
        EXPECT_EQ(texture == sheet, c.whole);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        if (!c.whole) {
            // The block starts at (4, 1), so its pixel (1, 1) is the sheet's (4 + 1, 1 + 1), the
            // one painted white.
            EXPECT_EQ(texture->GetPixel(1, 1).r, 1.f) << "the sheet's (5, 2)";
        }
    }
}

TEST(Utility, ThePreloaderBlocksEveryTapAndGoesFifteenSecondsAfterItsFirstShow) {
    fixtures::BoardFixture board("LocalMode", 2);
    Utility& utility = *Utility::_obj;
    int taps = 0;
    engine::GameObject* canvas = engine::GameObject::Create("Probe");
    canvas->transform().StretchToParent();
    canvas->AddComponent<ui::Image>();
    canvas->AddComponent<ui::Button>()->onClick.AddListener([&] { ++taps; });
    board.Step();
    utility.ShowPreloader("Login", "Signing in");
    board.RunFor(10);
    // A second show while the first is up changes the message but not the deadline. At 10 + 5.1 =
    // 15.1 s the overlay is gone; a restarted clock would have kept it until 25 s.
    utility.ShowPreloader("Login", "Fetching your photo");
    EXPECT_EQ(utility.preloader().message(), "Fetching your photo");
    // Tap reports true although the button gets nothing, so the counter is what shows who received
    // it.
    EXPECT_TRUE(board.host.Tap("Probe"));
    EXPECT_EQ(taps, 0) << "the overlay takes the tap";
    board.RunFor(5.1);
    EXPECT_FALSE(utility.preloader().shown()) << "the first show's 15 s";
    EXPECT_TRUE(board.host.Tap("Probe"));
    EXPECT_EQ(taps, 1);

    utility.ShowPreloader("", "Signing in");
    board.host.LoadScene("IntroScreen");
    // Half a second is far below the time limit, so the overlay could be missing here only because
    // of the scene change.
    board.RunFor(0.5);
    EXPECT_TRUE(utility.preloader().shown()) << "above every scene";
    utility.HidePreloader();
    EXPECT_FALSE(utility.preloader().shown());
}

TEST(Utility, TheSignatureIsTheDigestOfScoreAndKey) {
    // The known digest fixes both the order, score before key, and the form, hexadecimal in small
    // letters.
    EXPECT_EQ(Utility::GetHashKey("ab", "c"), "a9993e364706816aba3e25717850c26c9cd0d89d");  // SHA-1 of "abc"
    // A character outside ASCII is digested as a single question mark, although "é" takes two
    // bytes in UTF-8.
    EXPECT_EQ(Utility::GetHashKey("é", ""), Utility::GetHashKey("?", ""));
}

}  // namespace
