// The photo pages of the detailed profile and of the guest login screen, by
// taps: the avatar grid, the confirmation with its file, preferences and
// upload, the remove alert, the back buttons and the back key, the source
// buttons' layouts.

#include "account/PhotoPagesFixture.h"

namespace {

using namespace photo_pages;

// Both passes go through one device and one server, so the state an earlier pass leaves behind has
// to be cleared or measured before the checks mean anything. Each pass confirms the grid three
// times: with no press, which saves avatar 0; with no new press, which is ignored; and with avatar
// 5 pressed, which saves 5.
TEST_F(PhotoPages, TheAvatarGridAssignsUploadsAndHighlightsOnBothPages) {
    for (const Twin* twin : {&kProfile, &kGuest}) {
        SCOPED_TRACE(twin->what);
        PlayerPrefs::SetInt("IsPhotoAssigned", 0);
        // Without this the guest pass would find the file that the profile pass had written, and
        // the check that the guest keeps no file would fail.
        std::filesystem::remove(File("avatarProfilePic.png"));
        OpenPage(*twin);
        // The server keeps counting through both passes, so the later checks compare with this
        // baseline: one more after the first confirmation, still one more after the ignored one,
        // two more after avatar 5.
        const std::size_t uploads = Uploads();
        Tap(twin->page + "sources/photoOptionAvatar");
        Settle(0.5);
        EXPECT_EQ(Inner(), twin->avatars);
        EXPECT_EQ(GameObj::screenName, twin->profile ? "AvatarScreen" : "GuestLoginScreen");
        // Paging by finger is off while an overlay covers the page and has to come back when it
        // closes, or the player would be stuck on this page.
        EXPECT_FALSE(CanSwipe(*twin));
        // Confirmed with no press: the first avatar.
        Tap(twin->overlay + "AvatarPanel/SaveButton");
        Settle(0.5);
        EXPECT_EQ(Inner(), twin->pageScreen);
        EXPECT_TRUE(CanSwipe(*twin));
        EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoAssigned"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "AVATAR");
        EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), 0);
        EXPECT_EQ(std::filesystem::exists(File("avatarProfilePic.png")), twin->profile) << "the guest keeps no file";
        EXPECT_EQ(Uploads(), uploads + 1);
        EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), 0) << "the upload's reply took it";

        // Opened again: the saved avatar is highlighted on the profile only;
        // the grid confirmed again without a new press changes nothing.
        Tap(twin->page + "sources/photoOptionAvatar");
        Settle(0.5);
        // The expected value is the twin itself: the profile marks the saved index 0 when its grid
        // opens, the guest opens with no mark on it.
        EXPECT_EQ(Highlighted(*twin, 0), twin->profile);
        Tap(twin->overlay + "AvatarPanel/SaveButton");
        Settle(0.5);
        EXPECT_EQ(Inner(), twin->avatars) << "ignored: the grid stays";
        EXPECT_EQ(Uploads(), uploads + 1);
        Tap(twin->overlay + "AvatarPanel/scrollRect/AvatarParent/avatar5");
        // A press moves the mark at once, before anything is saved; the preference changes with
        // the SaveButton below.
        EXPECT_TRUE(Highlighted(*twin, 5));
        EXPECT_FALSE(Highlighted(*twin, 0));
        Tap(twin->overlay + "AvatarPanel/SaveButton");
        Settle(0.5);
        EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), 5);
        // Both sides are pointers, so this holds because ConvertSpriteToTexture hands out the same
        // texture again for the same sprite. Returning a fresh copy with equal pixels would fail
        // here.
        EXPECT_EQ(Utility::_obj->userPic, Utility::_obj->ConvertSpriteToTexture(*Utility::_obj->AvatarSprites[5]));
        EXPECT_EQ(Uploads(), uploads + 2);
    }
}

// Three confirmations, avatars 1, 4 and 7, must cost two uploads. Avatar 1 is on its way when 4
// and 7 are confirmed; when its reply arrives one more upload starts, with 7. Avatar 4 is never
// sent.
TEST_F(PhotoPages, PicturesConfirmedDuringAnUploadGoUpOnceItEndsTheNewestOnly) {
    OpenPage(kProfile);
    const std::size_t uploads = Uploads();
    // The first upload's reply takes 3 s of real time, far more than the
    // frames of the two confirmations that follow it.
    http.Queue(kUpload, TestHttpServer::Reply{200, R"({"result":true})", "application/json", 3.0});
    const auto confirm = [this](int avatar) {
        Tap(kProfile.page + "sources/photoOptionAvatar");
        Settle(0.5);
        Tap(kProfile.overlay + "AvatarPanel/scrollRect/AvatarParent/avatar" + std::to_string(avatar));
        Tap(kProfile.overlay + "AvatarPanel/SaveButton");
        Settle(0.5);
    };
    confirm(1);
    // Waits until the server has the first request, which is well before its delayed reply. If
    // avatar 4 were confirmed earlier, there might be no upload under way yet and the test would
    // prove nothing. The loop gives up after 400 waits and the ASSERT below reports it.
    for (int i = 0; i < 400 && http.receivedAt(kUpload).size() <= uploads; ++i) net::HttpClient::Current().Settle(0.05);
    ASSERT_EQ(http.receivedAt(kUpload).size(), uploads + 1);
    confirm(4);
    confirm(7);
    Deliver();  // the first reply
    EXPECT_EQ(Uploads(), uploads + 2) << "then the newest of those confirmed while it ran";
    Deliver();
    // The latest request is the one that matters here: its single file is decoded to see which
    // avatar it carries.
    const auto files = http.receivedAt(kUpload).back().formFiles;
    ASSERT_EQ(files.size(), 1u);
    auto sent = media::PngCodec::Decode(std::vector<std::uint8_t>(files[0].begin(), files[0].end()));
    ASSERT_TRUE(sent);
    // The expected picture goes through the same steps as the upload, converted from the sprite
    // and resized to 100 by 100. PNG loses nothing, so the pixels can be compared exactly.
    const auto newest = Utility::Resize(*Utility::_obj->ConvertSpriteToTexture(*Utility::_obj->AvatarSprites[7]), 100, 100);
    EXPECT_EQ(sent->pixels(), newest->pixels());
    EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), 7);
    // Had the first reply been the last word, the flag could be 0 with avatar 7 still unsent;
    // together with the upload count above, this shows that the flag fell after the newest picture
    // had gone.
    EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), 0) << "the newest went up";
}

// The answer is a function because the ways to answer differ in kind: a tap on a button, a press
// outside the card or the back key.
struct RemoveCase {
    const char* what;
    std::function<void()> answer;
    bool removed;
};

// Five answers on two pages, and just the positive button may change anything. Every case starts
// by confirming avatar 3, so a picture removed in one case is assigned again before the next.
TEST_F(PhotoPages, TheRemoveAlertRemovesOnlyWhenAnsweredYes) {
    const std::vector<RemoveCase> cases = {
        {"yes, remove", [this] { Tap("AlertPopup/Alert/Card/PositiveButton"); }, true},
        {"no", [this] { Tap("AlertPopup/Alert/Card/NegativeButton"); }, false},
        {"cancel", [this] { Tap("AlertPopup/Alert/Card/NeutralButton"); }, false},
        {"a press beside it", [this] { TapBesideTheAlert(); }, false},
        {"the back key", [this] { Back(); }, false},
    };
    for (const Twin* twin : {&kProfile, &kGuest}) {
        for (const RemoveCase& c : cases) {
            SCOPED_TRACE(std::string(twin->what) + ": " + c.what);
            OpenPage(*twin);
            Tap(twin->page + "sources/photoOptionAvatar");
            Settle(0.5);
            Tap(twin->overlay + "AvatarPanel/scrollRect/AvatarParent/avatar3");
            Tap(twin->overlay + "AvatarPanel/SaveButton");
            Settle(0.5);
            const std::size_t uploads = Uploads();
            // The upload's reply has cleared the flag by now, so it is set by hand. If removing
            // touched it, the check for 1 below would show it.
            PlayerPrefs::SetInt("IsPhotoChanged", 1);
            auto* remove = Find(twin->page + "removepic")->GetComponent<ui::Button>();
            // The button can be pressed only while a picture is assigned; after a removal it has
            // to be disabled, as checked further down.
            EXPECT_TRUE(remove->interactable);
            Tap(twin->page + "removepic");
            ASSERT_TRUE(sdk::AndroidBridge::AlertShown());
            // The flag marks an alert that the detailed profile raised; for the guest it stays
            // false. Whatever the answer, it must be false afterwards, or a later alert could be
            // taken for the profile's.
            EXPECT_EQ(ButtonController::_instance->isEditRemove, twin->profile);
            c.answer();
            EXPECT_FALSE(sdk::AndroidBridge::AlertShown());
            EXPECT_EQ(Inner(), twin->pageScreen) << "the back key went to the alert only";
            EXPECT_FALSE(ButtonController::_instance->isEditRemove);
            EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoAssigned"), c.removed ? 0 : 1);
            // An index of -1 stands for no avatar. It cannot be 0, because 0 is the first avatar
            // of the grid.
            EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), c.removed ? -1 : 3);
            EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), c.removed ? "" : "AVATAR");
            EXPECT_EQ(Utility::_obj->userPic == Utility::_obj->noPhotoSelected, c.removed);
            EXPECT_EQ(remove->interactable, !c.removed);
            EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), 1) << "left as it was";
            EXPECT_EQ(Uploads(), uploads) << "nothing sent";
            // Removing clears the preferences and the shown picture but not the stored file, so a
            // file in the folder is no proof that a picture is assigned.
            if (twin->profile) {
                EXPECT_TRUE(std::filesystem::exists(File("avatarProfilePic.png"))) << "the file stays";
            }
        }
    }
}

// Avatar 2 is assigned first so that there is something to lose. The gallery picture that follows
// cannot be written, and the picture, the preferences and the upload count must all look as they
// did before it.
TEST_F(PhotoPages, AFailedWriteKeepsTheEarlierPictureAndItsPreferences) {
    OpenPage(kProfile);
    Tap(kProfile.page + "sources/photoOptionAvatar");
    Settle(0.5);
    Tap(kProfile.overlay + "AvatarPanel/scrollRect/AvatarParent/avatar2");
    Tap(kProfile.overlay + "AvatarPanel/SaveButton");
    Settle(0.5);
    const auto earlier = Utility::_obj->userPic;
    const std::size_t uploads = Uploads();
    // The directory takes the very name the gallery picture is stored under, so the failure comes
    // from the write itself and not from picking or decoding.
    std::filesystem::create_directory(File("customProfilePic.png"));  // nothing can be written there
    Features().PickFile(PictureFile("picked.png", 100, 80));
    Tap(kProfile.page + "sources/photoOptionGallery");
    Deliver();
    Tap(kProfile.preview + "SaveButton");
    Settle(0.5);
    EXPECT_EQ(LastToast(), PhotoPage<UserProfile>::kNotSavedText);
    EXPECT_EQ(Inner(), "ExternalImageScreen") << "the preview stays for another try";
    // A gallery picture that was stored would turn this into CUSTOM and the saved name into
    // customProfilePic.png. The earlier values show that a failed write leaves the preferences
    // alone.
    EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "AVATAR");
    EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_NAME"), "avatarProfilePic.png");
    EXPECT_EQ(Utility::_obj->userPic, earlier);
    EXPECT_EQ(Uploads(), uploads);
}

TEST_F(PhotoPages, BackButtonsAndTheBackKeyCloseTheOverlaysThenThePage) {
    // The back key, the panels' own back buttons, the overlay's.
    for (const Twin* twin : {&kProfile, &kGuest}) {
        // Copying each entry into a std::string makes the comparisons below compare text; on the
        // bare literals they would compare addresses.
        for (const std::string how : {"key", "panel", "header"}) {
            SCOPED_TRACE(std::string(twin->what) + ": " + how);
            OpenPage(*twin);
            Tap(twin->page + "sources/photoOptionAvatar");
            Settle(0.5);
            if (how == "key") Back();
            if (how == "panel") Tap(twin->overlay + "AvatarPanel/BackButton");
            if (how == "header") Tap(twin->overlay + "BackButton");
            Settle(0.5);
            EXPECT_EQ(Inner(), twin->pageScreen);
            EXPECT_TRUE(CanSwipe(*twin));
            // The preview is opened by handing over a picture directly, so no permission or file
            // pick takes part in this test.
            ButtonController::_instance->ApplyImageToGUI(Gradient(20, 20));
            EXPECT_EQ(Inner(), twin->previewScreen);
            // The preview has a single back button, so the panel and header passes both use it.
            how == "key" ? Back() : Tap(twin->preview + "BackButton");
            Settle(0.5);
            EXPECT_EQ(Inner(), twin->pageScreen);
            EXPECT_TRUE(CanSwipe(*twin));
            // Only the key pass goes on to close the photo page itself. The other two leave it
            // open, and the next OpenPage starts from there.
            if (how != "key") continue;
            Back();
            Settle(0.5);
            EXPECT_EQ(Inner(), twin->profile ? "DetailProfileScreen" : "GuestLoginScreen");
        }
    }
}

// The fourth button shows when the social login is on and the present picture did not come from
// it. With the login on and a FACEBOOK picture, its object stays active but is transparent and
// takes no presses, and the other three are laid out as if it were not there.
TEST_F(PhotoPages, TheProfilesSourceButtonsFollowTheSocialLogin) {
    struct Case {
        int fbLoginOn;
        const char* through;
        bool four;
    };
    for (const Case& c : {Case{0, "", false}, Case{0, "FACEBOOK", false}, Case{1, "FACEBOOK", false}, Case{1, "", true},
                          Case{1, "AVATAR", true}}) {
        SCOPED_TRACE(std::to_string(c.fbLoginOn) + " " + c.through);
        PlayerPrefs::SetString("PhotoAssignedThrough", c.through);
        OpenPage(kProfile);
        ThirdPartyController::_instance->isFbLoginOn = c.fbLoginOn;
        // The switch was set after the page had opened, so the profile is closed and shown again
        // for the layout to follow it.
        ButtonController::_instance->HideDetailProfile();
        Settle();
        ButtonController::_instance->ShowDetailProfile();
        Settle();
        UserProfile& profile = *UserProfile::_obj;
        const std::vector<engine::GameObject*> buttons = {profile.photoOptionAvatar, profile.photoOptionGallery,
                                                          profile.photoOptionCamera, profile.photoOptionFB};
        // Four buttons stand 120 apart at 0.8 of their size, three stand 150 apart at full size.
        // In the second case the loop ends before the social button, whose place does not matter
        // while it is hidden.
        const std::vector<float> xs = c.four ? std::vector<float>{-180, -60, 60, 180} : std::vector<float>{-150, 0, 150};
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_EQ(buttons[i]->transform().anchoredPosition.x, xs[i]) << i;
            EXPECT_EQ(buttons[i]->transform().anchoredPosition.y, 15);
            EXPECT_FLOAT_EQ(buttons[i]->transform().localScale.x, c.four ? 0.8f : 1.0f);
        }
        auto* social = profile.photoOptionFB->GetComponent<ui::CanvasGroup>();
        EXPECT_EQ(profile.photoOptionFB->activeSelf(), c.fbLoginOn == 1);
        EXPECT_EQ(social->alpha, c.four ? 1 : 0);
        EXPECT_EQ(social->blocksRaycasts, c.four);
    }
    // The avatar list is as high as its rows of four.
    UserProfile& profile = *UserProfile::_obj;
    // The height is 110 for each begun row of four, plus 10. Forty avatars fill 10 rows, so 1110;
    // the 41st begins another, so 1220; an empty list keeps the 10.
    for (const auto& [avatars, height] : {std::pair{40, 1110.f}, std::pair{41, 1220.f}, std::pair{0, 10.f}}) {
        engine::GameObject* list = engine::GameObject::Create("list");
        for (int i = 0; i < avatars; ++i) engine::GameObject::Create("avatar", list);
        // The real list is put back before the substitute is destroyed, so the profile never
        // points at a destroyed object.
        engine::GameObject* saved = std::exchange(profile.AvatarParent, list);
        profile.AdjustAvatarScrollArea();
        EXPECT_EQ(list->transform().sizeDelta.y, height) << avatars;
        profile.AvatarParent = saved;
        engine::Destroy(list);
    }
}

TEST_F(PhotoPages, AnAlertAnsweredYesOpensTheStorePageAndAnyOtherAnswerNothing) {
    Boot();
    OpenIntro();
    ThirdPartyController::_instance->app_id = "org.ludo.game";
    auto& opened = app::Application::Context().openedUrls;
    struct Case {
        const char* press;
        bool opens;
    };
    // A case without a path presses beside the alert, which answers it with none of its labels.
    for (const Case& c : {Case{"AlertPopup/Alert/Card/PositiveButton", true}, Case{"AlertPopup/Alert/Card/NegativeButton", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.press);
        const std::size_t before = opened.size();
        sdk::AndroidBridge::ShowAlert("Enjoying the game?", "Rate us in the store", {"Yes", "Later", ""},
                                      [](const sdk::AlertAnswer& answer) {
                                          IntroController::_instance->alertButtonClicked(answer.label);
                                      });
        EXPECT_EQ(Find("AlertPopup/Alert/Card/NeutralButton"), nullptr) << "no label, no button";
        *c.press ? Tap(c.press) : TapBesideTheAlert();
        // ASSERT and not EXPECT, because reading the last entry of a list that may be empty would
        // be undefined.
        ASSERT_EQ(opened.size(), before + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(opened.back(), "https://store.example/app?id=org.ludo.game");
        }
    }
    const std::size_t before = opened.size();
    // The label has to match exactly: "yes" in small letters opens nothing, and neither does
    // "Positive", which is the log's name for the button and not its label.
    for (const char* answer : {"yes", "No", "Positive", ""}) IntroController::_instance->alertButtonClicked(answer);
    EXPECT_EQ(opened.size(), before);
    const auto log = sdk::EventLog::Read();
    EXPECT_NE(std::find(log.begin(), log.end(), "android\talert answer Positive"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "android\talert answer dismissed"), log.end());
}

}  // namespace
