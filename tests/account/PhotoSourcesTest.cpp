// The photo pages' picture sources: gallery and camera pictures through
// their permissions, the preview, the cut to a square, a bad file, and a
// picture that comes after its page has closed.

#include "account/PhotoPagesFixture.h"

namespace {

using namespace photo_pages;

// One picture is followed from the pick to the next start. The offline case comes last, so the
// restart finds a picture that was stored on the device without being uploaded; restoring it
// depends on the folder alone.
TEST_F(PhotoPages, AGalleryPictureIsPreviewedStoredUploadedAndComesBackAtTheNextStart) {
    struct Case {
        const Twin* twin;
        bool online;
    };
    for (const Case& c : {Case{&kProfile, true}, Case{&kGuest, true}, Case{&kProfile, false}}) {
        SCOPED_TRACE(std::string(c.twin->what) + (c.online ? " online" : " offline"));
        SetInternet(c.online);
        OpenPage(*c.twin);
        const std::size_t uploads = Uploads();
        Features().PickFile(PictureFile("picked.png", 512, 384));
        Tap(c.twin->page + "sources/photoOptionGallery");
        Deliver();
        ASSERT_EQ(Inner(), c.twin->previewScreen);
        EXPECT_FALSE(CanSwipe(*c.twin));
        // The pending source is cleared once its picture has arrived; the tests for failed,
        // refused and unreadable pictures expect the same.
        EXPECT_TRUE(ButtonController::_instance->imageOption.empty());
        ASSERT_TRUE(Considered(*c.twin));
        // The smaller side of 512 by 384 decides, so the square is 384 wide.
        EXPECT_EQ(Considered(*c.twin)->width(), 384);
        Tap(c.twin->preview + "SaveButton");
        Settle(0.5);
        EXPECT_EQ(Inner(), c.twin->pageScreen);
        EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "CUSTOM");
        EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_NAME"), "customProfilePic.png");
        auto stored = media::PngCodec::ReadFile(File("customProfilePic.png"));
        ASSERT_TRUE(stored);
        // Origin gives the place in the picked picture that a pixel came from. 512 - 384 leaves
        // 128 columns, half on each side, so the stored picture's first pixel comes from column 64
        // and row 0.
        EXPECT_EQ(Origin(*stored, 0, 0), (std::pair{64, 0})) << "the centred square";
        // The same texture object and not an equal one: the picture previewed is the one the rest
        // of the game shows.
        EXPECT_EQ(Utility::_obj->userPic, Considered(*c.twin));
        EXPECT_EQ(Uploads(), uploads + (c.online ? 1 : 0));
        // Offline the flag stays 1, which records that the picture has yet to go up.
        EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), c.online ? 0 : 1);
    }
    SetInternet(true);
    Features().PickFile("");

    // The next start, another device on the same folder.
    host.Step();
    std::shared_ptr<media::Texture> restored;
    // The second host is created and destroyed on its own thread, and the join follows at once, so
    // the two hosts never run side by side. The shared pointer keeps the restored texture alive
    // after that host is gone.
    std::thread([&] {
        host::HostOptions again;
        // The shared folder is all that links the two starts: preferences and picture must both be
        // read back from it.
        again.dataDir = host.dataDir();
        host::HeadlessHost next(again);
        scenes::RegisterAllScenes();
        next.LoadScene(scenes::kFirstScene);
        next.Step(2);
        restored = Utility::_obj->userPic;
    }).join();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->width(), 384);
    // The last pixel is checked against the same offset: column 383 + 64 = 447, and row 383
    // unchanged. A picture cut a second time or scaled would not match.
    EXPECT_EQ(Origin(*restored, 383, 383), (std::pair{447, 383}));
}

// The failed capture comes first and the scripted one second, on the same page, so the test also
// shows that a failure leaves the button usable.
TEST_F(PhotoPages, TheCameraFailsOnADesktopAndAScriptedCaptureIsCutAndDeleted) {
    OpenPage(kProfile);
    // Capturing starts before the tap, since a message logged earlier would be missed.
    engine::LogCapture log;
    const std::size_t toasts = app::Toast::Current().shown().size();
    Tap(kProfile.page + "sources/photoOptionCamera");
    Deliver();
    EXPECT_EQ(Inner(), "PhotoEditScreen") << "a failed capture opens nothing";
    EXPECT_TRUE(ButtonController::_instance->imageOption.empty());
    EXPECT_TRUE(log.Contains("Filed:  this device has no camera"));
    EXPECT_EQ(app::Toast::Current().shown().size(), toasts) << "and says nothing";

    Features().CaptureFile(PictureFile("portrait.png", 768, 1024));
    Tap(kProfile.page + "sources/photoOptionCamera");
    Deliver();
    ASSERT_EQ(Inner(), "ExternalImageScreen") << "a later press works";
    const auto& square = *UserProfile::_obj->passedTexture;
    EXPECT_EQ(square.width(), 768);
    EXPECT_EQ(square.height(), 768);
    // 1024 - 768 leaves 256 rows, 128 on either side, so row 767 of the square is row 767 + 128 =
    // 895 of the capture.
    EXPECT_EQ(Origin(square, 0, 767), (std::pair{0, 895})) << "128 rows up from the bottom";
    std::string captured;
    // The prefix with its tab is 23 characters long, so the rest of the line is the path. The loop
    // runs to the end and keeps the latest capture.
    for (const std::string& line : sdk::EventLog::Read())
        if (line.starts_with("native\tcamera captured ")) captured = line.substr(23);
    // Without this stop, a missing log line would leave the path empty, and the check that no such
    // file exists would pass for the wrong reason.
    ASSERT_FALSE(captured.empty());
    EXPECT_FALSE(std::filesystem::exists(captured)) << "deleted once handed on";
    Back();
    Settle(0.5);
    EXPECT_EQ(Inner(), "PhotoEditScreen");
    EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "") << "backed out: nothing stored";
}

// The side is the smaller dimension and the offset half of what is left over. For 768 by 1025 that
// is 257 rows, which cannot be halved: the square starts at row 129 of the source, with 129 rows
// before it and 128 after.
TEST_F(PhotoPages, APictureIsCutToItsCentredSquareWithTheOddRowOnTop) {
    struct Case {
        int width, height, side;
        std::pair<int, int> topLeft;
    };
    OpenPage(kProfile);
    for (const Case& c : {Case{512, 384, 384, {64, 0}}, Case{768, 1024, 768, {0, 128}}, Case{768, 1025, 768, {0, 129}},
                          Case{300, 300, 300, {0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ButtonController::_instance->ApplyImageToGUI(Gradient(c.width, c.height));
        ASSERT_EQ(Inner(), "ExternalImageScreen");
        const auto& square = *UserProfile::_obj->passedTexture;
        EXPECT_EQ(square.width(), c.side);
        EXPECT_EQ(square.height(), c.side);
        EXPECT_EQ(Origin(square, 0, 0), c.topLeft);
        // Checking the opposite corner as well proves a plain cut: a scaled picture could match at
        // the first pixel but not here. For 512 by 384 this corner is (447, 383).
        EXPECT_EQ(Origin(square, c.side - 1, c.side - 1),
                  (std::pair{c.topLeft.first + c.side - 1, c.topLeft.second + c.side - 1}));
        // The preview is closed after each size, so the next picture again opens it from the page.
        Back();
        Settle(0.5);
    }
}

// Four files that cannot be used are picked one after another on the same open page: text under a
// picture's name, half a PNG, a PNG with a false width and a path where nothing was written. Each
// must leave the page as if nothing had been pressed.
TEST_F(PhotoPages, ABadPictureFileOpensAndStoresNothing) {
    const std::string notPicture = settingsFolder.File("notes.png");
    fixtures::ScratchFolder::Write(notPicture, "just some text, no picture");
    const std::string whole = PictureFile("whole.png", 64, 64);
    const std::string truncated = settingsFolder.File("truncated.png");
    const std::string bytes = fixtures::ScratchFolder::Read(whole);
    fixtures::ScratchFolder::Write(truncated, bytes.substr(0, bytes.size() / 2));
    // A header saying 20,000 pixels wide over a small picture's data.
    std::string wide = bytes;
    // Bytes 16 to 19 of a PNG hold its width, highest byte first, and 0x4e20 is 20,000. The data
    // behind the header is still that of the 64 by 64 picture.
    wide[16] = 0, wide[17] = 0, wide[18] = 0x4e, wide[19] = 0x20;
    const std::string tooWide = settingsFolder.File("wide.png");
    fixtures::ScratchFolder::Write(tooWide, wide);
    OpenPage(kGuest);
    for (const std::string& file : {notPicture, truncated, tooWide, settingsFolder.File("missing.png")}) {
        SCOPED_TRACE(file);
        Features().PickFile(file);
        Tap(kGuest.page + "sources/photoOptionGallery");
        Deliver();
        EXPECT_EQ(Inner(), "GuestPhotoEditScreen");
        EXPECT_FALSE(GuestLogin::_obj->passedTexture);
        EXPECT_TRUE(ButtonController::_instance->imageOption.empty());
        EXPECT_FALSE(std::filesystem::exists(File("customProfilePic.png")));
        EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoAssigned"), 0);
    }
}

// SetPermission gives the present state and SetAnswer what the player will reply when asked, so
// both have to be false for a refusal. The second half changes the reply alone, and the same
// button then works.
TEST_F(PhotoPages, APermissionOfTheSetRefusedToastsAndOpensNothing) {
    OpenPage(kProfile);
    struct Case {
        const char* button;
        const char* refused;
        const char* toast;
    };
    // For the gallery it is the write permission that is refused, which shows that one refusal
    // within the set is enough to stop the source.
    for (const Case& c : {Case{"photoOptionCamera", PermissionManager::kCamera, "Allow permission to load Camera Image"},
                          Case{"photoOptionGallery", PermissionManager::kWriteStorage,
                               "Allow permission to load Gallery Image"}}) {
        SCOPED_TRACE(c.button);
        Features().SetPermission(c.refused, false);
        Features().SetAnswer(c.refused, false);
        // Both sources have a good picture ready, so the permission is the only thing that can
        // stop them.
        Features().CaptureFile(PictureFile("any.png", 40, 40));
        Features().PickFile(PictureFile("any.png", 40, 40));
        Tap(kProfile.page + "sources/" + c.button);
        Deliver();
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(Inner(), "PhotoEditScreen");
        EXPECT_TRUE(ButtonController::_instance->imageOption.empty());
        // Allowed when asked the next time: the source opens.
        Features().SetAnswer(c.refused, true);
        Tap(kProfile.page + "sources/" + c.button);
        Deliver();
        EXPECT_EQ(Inner(), "ExternalImageScreen");
        Back();
        Settle(0.5);
    }
    const auto log = sdk::EventLog::Read();
    // The log proves that the player was really asked, and that the button did not give up on the
    // missing permission alone.
    EXPECT_NE(std::find(log.begin(), log.end(), "native\task CAMERA refused"), log.end());
}

// There is one waiting place for a callback. The gallery request fills it, the camera request
// replaces it, the gallery's yes goes to the camera's callback, and the camera's own no finds
// nobody waiting. A caller sure of its permission has to ask IsCameraGranted or IsGalleryGranted.
TEST_F(PhotoPages, ASecondPermissionRequestTakesTheWaitingPlaceAndTheFirstAnswer) {
    Boot();
    PermissionManager& permissions = *ThirdPartyController::_instance->_permissionManager;
    EXPECT_EQ(&permissions, PermissionManager::_instance);
    Features().SetPermission(PermissionManager::kCamera, false);
    Features().SetAnswer(PermissionManager::kCamera, false);
    Features().SetPermission(PermissionManager::kReadStorage, false);
    std::vector<std::string> answers;
    // No frame is run between the two requests, so the first is still unanswered when the second
    // arrives.
    permissions.AskForGalleryPermission([&](bool granted) { answers.push_back(granted ? "gallery yes" : "gallery no"); });
    permissions.AskForCameraPermission([&](bool granted) { answers.push_back(granted ? "camera yes" : "camera no"); });
    host.Step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"camera yes"})) << "the gallery's answer, to the newer caller";
    EXPECT_FALSE(permissions._permissionResult);
    EXPECT_TRUE(permissions.IsGalleryGranted());
    EXPECT_FALSE(permissions.IsCameraGranted());
}

// The order is the point: the pick starts, the profile closes, and only then does Deliver bring
// the picture. With no photo page open it must be dropped with a log message, and neither page's
// passedTexture may be set.
TEST_F(PhotoPages, APickedPictureGoesToTheOpenPageAndIsDroppedWhenItIsGone) {
    OpenPage(kProfile);
    Features().PickFile(PictureFile("picked.png", 50, 50));
    ButtonController::_instance->OnGalleryButtonClicked();
    ButtonController::_instance->HideDetailProfile();  // closed before the picture comes
    engine::LogCapture log;
    Deliver();
    EXPECT_TRUE(log.Contains("the picked picture's screen is not open"));
    EXPECT_FALSE(UserProfile::_obj->passedTexture);
    EXPECT_FALSE(GuestLogin::_obj->passedTexture) << "not to the guest screen, which is not open";
    EXPECT_EQ(Utility::_obj->currentScreen, "IntroScreen");
}

}  // namespace
