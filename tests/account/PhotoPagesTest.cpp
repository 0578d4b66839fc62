// The photo pages of the detailed profile and of the guest login screen, by
// taps on the headless host against the test HTTP server: the avatar grid,
// gallery and camera pictures through their permissions, the preview, the
// confirmation with its file, preferences and upload, the remove alert, the
// back buttons and the back key, the source buttons' layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <thread>

#include "account/GuestLogin.h"
#include "account/PermissionManager.h"
#include "account/PhotoPage.h"
#include "account/ServerRequest.h"
#include "account/UserProfile.h"
#include "app/AppContext.h"
#include "app/Application.h"
#include "app/Toast.h"
#include "engine/Log.h"
#include "fixtures/FingerDrag.h"
#include "fixtures/TestHttpServer.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/Utility.h"
#include "media/PngCodec.h"
#include "net/HttpClient.h"
#include "sdk/AndroidBridge.h"
#include "sdk/EventLog.h"
#include "sdk/NativeFeatures.h"
#include "services/ThirdPartyController.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

using fixtures::TestHttpServer;
using prefs::PlayerPrefs;

namespace {

const std::string kProfilePage = "Canvas/DetailProfile/Frame/pages/";
const std::string kGuestFrame = "Canvas/LoginContainer/GuestLoginScreen/Frame/";
const std::string kUpload = "/uploadProfilePic.php";

// A picture whose every pixel tells where it is: red and green the low bits
// of x and y, blue their high bits.
std::shared_ptr<media::Texture> Gradient(int width, int height) {
    auto picture = std::make_shared<media::Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->SetPixel(x, y, engine::Color::FromBytes(x & 255, y & 255, (x >> 8) << 4 | (y >> 8), 255));
    return picture;
}
// The source pixel a pixel of `picture` came from.
std::pair<int, int> Origin(const media::Texture& picture, int x, int y) {
    const engine::Color p = picture.GetPixel(x, y);
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return {byte(p.r) | (byte(p.b) >> 4) << 8, byte(p.g) | (byte(p.b) & 15) << 8};
}

// One of the two photo pages: where its parts are and its inner screens.
struct Twin {
    const char* what;
    bool profile;
    std::string page;     // the photo page
    std::string overlay;  // the overlay's header
    std::string preview;
    const char* pageScreen;
    const char* avatars;
    const char* previewScreen;
};
const Twin kProfile{"profile",
                    true,
                    kProfilePage + "photo_options/",
                    kProfilePage + "photo_options/PhotoEdit/header/",
                    kProfilePage + "photo_options/PhotoEdit/ExternalImageScreen/",
                    "PhotoEditScreen",
                    "AvatarScreen",
                    "ExternalImageScreen"};
const Twin kGuest{"guest",
                  false,
                  kGuestFrame + "pages/photo_options/",
                  kGuestFrame + "PhotoOption/header/",
                  kGuestFrame + "PhotoOption/header/ExternalImageScreen/",
                  "GuestPhotoEditScreen",
                  "GuestAvatarScreen",
                  "GuestExternalImageScreen"};

struct WithServer {
    TestHttpServer http;
    std::string Settings() const {
        return R"({"gameServerBaseAddress": ")" + http.Url("/") + R"(", "registerUserAddress": ")" +
               http.Url("/register.php") + R"(", "storePageAddress": "https://store.example/app?id="})";
    }
};

class PhotoPages : protected WithServer, public fixtures::MenuFixture {
protected:
    PhotoPages() : MenuFixture(Settings()) {
        http.Serve("/register.php", {200, R"({"result":true,"data":{"key":"k","dId":"7","name":""}})"});
        http.Serve("/updateEntry.php", {200, R"({"result":true})"});
        http.Serve(kUpload, {200, R"({"result":true})"});
    }

    void Deliver() {
        net::HttpClient::Current().Settle(5.0);
        host.Step(3);
    }
    void OpenIntro() {
        ServerRequest::_obj->CancelInvoke("GetCount");
        Open("IntroScreen");
        Deliver();
    }
    void OpenPage(const Twin& twin) {
        if (twin.profile) {
            PlayerPrefs::SetString("m_pname", "Priya");
            Boot();
            OpenIntro();
            Tap("Canvas/ProfileStrip");
            Settle();
            Tap(kProfilePage + "language_country/userProfilePic");
        } else {
            PlayerPrefs::SetString("m_pname", "");
            Boot();
            UserChecker::_instance->showRegisterScreen = true;
            OpenIntro();
            Tap("Canvas/LoginContainer/RegisterScreen/GuestButton");
            fixtures::DragAcross(host, true, 1240);
        }
        Settle(0.5);
        ASSERT_EQ(Inner(), twin.pageScreen);
    }
    static std::string Inner() { return Utility::_obj->currentScreen; }
    static sdk::NativeFeatures& Features() { return sdk::NativeFeatures::Current(); }
    static bool CanSwipe(const Twin& twin) {
        return twin.profile ? UserProfile::_obj->canSwipe : GuestLogin::_obj->canSwipe;
    }
    static std::shared_ptr<media::Texture> Considered(const Twin& twin) {
        return twin.profile ? UserProfile::_obj->passedTexture : GuestLogin::_obj->passedTexture;
    }
    // The uploads the server has had, their replies taken.
    std::size_t Uploads() {
        Deliver();
        return http.receivedAt(kUpload).size();
    }
    // A finger beside the alert's card.
    void TapBesideTheAlert() {
        host.input().TouchBegin(0, {60, 200});
        host.Step();
        host.input().TouchEnd(0, {60, 200});
        host.Step(3);
    }
    std::string File(const char* name) const { return (host.dataDir() / name).string(); }
    std::string PictureFile(const char* name, int width, int height) {
        const std::string path = settingsFolder.File(name);
        EXPECT_TRUE(media::PngCodec::WriteFile(*Gradient(width, height), path));
        return path;
    }
    static engine::GameObject* Avatar(const Twin& twin, int index) {
        return Find(twin.overlay + "AvatarPanel/scrollRect/AvatarParent/avatar" + std::to_string(index));
    }
    static bool Highlighted(const Twin& twin, int index) { return Avatar(twin, index)->GetComponent<ui::Image>()->enabled(); }
    std::string LastToast() const {
        const auto& shown = app::Toast::Current().shown();
        return shown.empty() ? "" : shown.back().text;
    }
};

TEST_F(PhotoPages, TheAvatarGridAssignsUploadsAndHighlightsOnBothPages) {
    for (const Twin* twin : {&kProfile, &kGuest}) {
        SCOPED_TRACE(twin->what);
        PlayerPrefs::SetInt("IsPhotoAssigned", 0);
        std::filesystem::remove(File("avatarProfilePic.png"));
        OpenPage(*twin);
        const std::size_t uploads = Uploads();
        Tap(twin->page + "sources/photoOptionAvatar");
        Settle(0.5);
        EXPECT_EQ(Inner(), twin->avatars);
        EXPECT_EQ(GameObj::screenName, twin->profile ? "AvatarScreen" : "GuestLoginScreen");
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
        EXPECT_EQ(Highlighted(*twin, 0), twin->profile);
        Tap(twin->overlay + "AvatarPanel/SaveButton");
        Settle(0.5);
        EXPECT_EQ(Inner(), twin->avatars) << "ignored: the grid stays";
        EXPECT_EQ(Uploads(), uploads + 1);
        Tap(twin->overlay + "AvatarPanel/scrollRect/AvatarParent/avatar5");
        EXPECT_TRUE(Highlighted(*twin, 5));
        EXPECT_FALSE(Highlighted(*twin, 0));
        Tap(twin->overlay + "AvatarPanel/SaveButton");
        Settle(0.5);
        EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), 5);
        EXPECT_EQ(Utility::_obj->userPic, Utility::_obj->ConvertSpriteToTexture(*Utility::_obj->AvatarSprites[5]));
        EXPECT_EQ(Uploads(), uploads + 2);
    }
}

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
    for (int i = 0; i < 400 && http.receivedAt(kUpload).size() <= uploads; ++i) net::HttpClient::Current().Settle(0.05);
    ASSERT_EQ(http.receivedAt(kUpload).size(), uploads + 1);
    confirm(4);
    confirm(7);
    Deliver();  // the first reply
    EXPECT_EQ(Uploads(), uploads + 2) << "then the newest of those confirmed while it ran";
    Deliver();
    const auto files = http.receivedAt(kUpload).back().formFiles;
    ASSERT_EQ(files.size(), 1u);
    auto sent = media::PngCodec::Decode(std::vector<std::uint8_t>(files[0].begin(), files[0].end()));
    ASSERT_TRUE(sent);
    const auto newest = Utility::Resize(*Utility::_obj->ConvertSpriteToTexture(*Utility::_obj->AvatarSprites[7]), 100, 100);
    EXPECT_EQ(sent->pixels(), newest->pixels());
    EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), 0) << "the newest went up";
}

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
        EXPECT_TRUE(ButtonController::_instance->imageOption.empty());
        ASSERT_TRUE(Considered(*c.twin));
        EXPECT_EQ(Considered(*c.twin)->width(), 384);
        Tap(c.twin->preview + "SaveButton");
        Settle(0.5);
        EXPECT_EQ(Inner(), c.twin->pageScreen);
        EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "CUSTOM");
        EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_NAME"), "customProfilePic.png");
        auto stored = media::PngCodec::ReadFile(File("customProfilePic.png"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(Origin(*stored, 0, 0), (std::pair{64, 0})) << "the centred square";
        EXPECT_EQ(Utility::_obj->userPic, Considered(*c.twin));
        EXPECT_EQ(Uploads(), uploads + (c.online ? 1 : 0));
        EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), c.online ? 0 : 1);
    }
    SetInternet(true);
    Features().PickFile("");

    // The next start, another device on the same folder.
    host.Step();
    std::shared_ptr<media::Texture> restored;
    std::thread([&] {
        host::HostOptions again;
        again.dataDir = host.dataDir();
        host::HeadlessHost next(again);
        scenes::RegisterAllScenes();
        next.LoadScene(scenes::kFirstScene);
        next.Step(2);
        restored = Utility::_obj->userPic;
    }).join();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->width(), 384);
    EXPECT_EQ(Origin(*restored, 383, 383), (std::pair{447, 383}));
}

TEST_F(PhotoPages, TheCameraFailsOnADesktopAndAScriptedCaptureIsCutAndDeleted) {
    OpenPage(kProfile);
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
    EXPECT_EQ(Origin(square, 0, 767), (std::pair{0, 895})) << "128 rows up from the bottom";
    std::string captured;
    for (const std::string& line : sdk::EventLog::Read())
        if (line.starts_with("native\tcamera captured ")) captured = line.substr(23);
    ASSERT_FALSE(captured.empty());
    EXPECT_FALSE(std::filesystem::exists(captured)) << "deleted once handed on";
    Back();
    Settle(0.5);
    EXPECT_EQ(Inner(), "PhotoEditScreen");
    EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "") << "backed out: nothing stored";
}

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
        EXPECT_EQ(Origin(square, c.side - 1, c.side - 1),
                  (std::pair{c.topLeft.first + c.side - 1, c.topLeft.second + c.side - 1}));
        Back();
        Settle(0.5);
    }
}

TEST_F(PhotoPages, ABadPictureFileOpensAndStoresNothing) {
    const std::string notPicture = settingsFolder.File("notes.png");
    fixtures::ScratchFolder::Write(notPicture, "just some text, no picture");
    const std::string whole = PictureFile("whole.png", 64, 64);
    const std::string truncated = settingsFolder.File("truncated.png");
    const std::string bytes = fixtures::ScratchFolder::Read(whole);
    fixtures::ScratchFolder::Write(truncated, bytes.substr(0, bytes.size() / 2));
    // A header saying 20,000 pixels wide over a small picture's data.
    std::string wide = bytes;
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

TEST_F(PhotoPages, APermissionOfTheSetRefusedToastsAndOpensNothing) {
    OpenPage(kProfile);
    struct Case {
        const char* button;
        const char* refused;
        const char* toast;
    };
    for (const Case& c : {Case{"photoOptionCamera", PermissionManager::kCamera, "Allow permission to load Camera Image"},
                          Case{"photoOptionGallery", PermissionManager::kWriteStorage,
                               "Allow permission to load Gallery Image"}}) {
        SCOPED_TRACE(c.button);
        Features().SetPermission(c.refused, false);
        Features().SetAnswer(c.refused, false);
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
    EXPECT_NE(std::find(log.begin(), log.end(), "native\task CAMERA refused"), log.end());
}

TEST_F(PhotoPages, ASecondPermissionRequestTakesTheWaitingPlaceAndTheFirstAnswer) {
    Boot();
    PermissionManager& permissions = *ThirdPartyController::_instance->_permissionManager;
    EXPECT_EQ(&permissions, PermissionManager::_instance);
    Features().SetPermission(PermissionManager::kCamera, false);
    Features().SetAnswer(PermissionManager::kCamera, false);
    Features().SetPermission(PermissionManager::kReadStorage, false);
    std::vector<std::string> answers;
    permissions.AskForGalleryPermission([&](bool granted) { answers.push_back(granted ? "gallery yes" : "gallery no"); });
    permissions.AskForCameraPermission([&](bool granted) { answers.push_back(granted ? "camera yes" : "camera no"); });
    host.Step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"camera yes"})) << "the gallery's answer, to the newer caller";
    EXPECT_FALSE(permissions._permissionResult);
    EXPECT_TRUE(permissions.IsGalleryGranted());
    EXPECT_FALSE(permissions.IsCameraGranted());
}

struct RemoveCase {
    const char* what;
    std::function<void()> answer;
    bool removed;
};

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
            PlayerPrefs::SetInt("IsPhotoChanged", 1);
            auto* remove = Find(twin->page + "removepic")->GetComponent<ui::Button>();
            EXPECT_TRUE(remove->interactable);
            Tap(twin->page + "removepic");
            ASSERT_TRUE(sdk::AndroidBridge::AlertShown());
            EXPECT_EQ(ButtonController::_instance->isEditRemove, twin->profile);
            c.answer();
            EXPECT_FALSE(sdk::AndroidBridge::AlertShown());
            EXPECT_EQ(Inner(), twin->pageScreen) << "the back key went to the alert only";
            EXPECT_FALSE(ButtonController::_instance->isEditRemove);
            EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoAssigned"), c.removed ? 0 : 1);
            EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), c.removed ? -1 : 3);
            EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), c.removed ? "" : "AVATAR");
            EXPECT_EQ(Utility::_obj->userPic == Utility::_obj->noPhotoSelected, c.removed);
            EXPECT_EQ(remove->interactable, !c.removed);
            EXPECT_EQ(PlayerPrefs::GetInt("IsPhotoChanged"), 1) << "left as it was";
            EXPECT_EQ(Uploads(), uploads) << "nothing sent";
            if (twin->profile) {
                EXPECT_TRUE(std::filesystem::exists(File("avatarProfilePic.png"))) << "the file stays";
            }
        }
    }
}

TEST_F(PhotoPages, AFailedWriteKeepsTheEarlierPictureAndItsPreferences) {
    OpenPage(kProfile);
    Tap(kProfile.page + "sources/photoOptionAvatar");
    Settle(0.5);
    Tap(kProfile.overlay + "AvatarPanel/scrollRect/AvatarParent/avatar2");
    Tap(kProfile.overlay + "AvatarPanel/SaveButton");
    Settle(0.5);
    const auto earlier = Utility::_obj->userPic;
    const std::size_t uploads = Uploads();
    std::filesystem::create_directory(File("customProfilePic.png"));  // nothing can be written there
    Features().PickFile(PictureFile("picked.png", 100, 80));
    Tap(kProfile.page + "sources/photoOptionGallery");
    Deliver();
    Tap(kProfile.preview + "SaveButton");
    Settle(0.5);
    EXPECT_EQ(LastToast(), PhotoPage<UserProfile>::kNotSavedText);
    EXPECT_EQ(Inner(), "ExternalImageScreen") << "the preview stays for another try";
    EXPECT_EQ(PlayerPrefs::GetString("PhotoAssignedThrough"), "AVATAR");
    EXPECT_EQ(PlayerPrefs::GetInt("AvatarIndex"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_IMAGE_NAME"), "avatarProfilePic.png");
    EXPECT_EQ(Utility::_obj->userPic, earlier);
    EXPECT_EQ(Uploads(), uploads);
}

TEST_F(PhotoPages, BackButtonsAndTheBackKeyCloseTheOverlaysThenThePage) {
    // The back key, the panels' own back buttons, the overlay's.
    for (const Twin* twin : {&kProfile, &kGuest}) {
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
            ButtonController::_instance->ApplyImageToGUI(Gradient(20, 20));
            EXPECT_EQ(Inner(), twin->previewScreen);
            how == "key" ? Back() : Tap(twin->preview + "BackButton");
            Settle(0.5);
            EXPECT_EQ(Inner(), twin->pageScreen);
            EXPECT_TRUE(CanSwipe(*twin));
            if (how != "key") continue;
            Back();
            Settle(0.5);
            EXPECT_EQ(Inner(), twin->profile ? "DetailProfileScreen" : "GuestLoginScreen");
        }
    }
}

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
        ButtonController::_instance->HideDetailProfile();
        Settle();
        ButtonController::_instance->ShowDetailProfile();
        Settle();
        UserProfile& profile = *UserProfile::_obj;
        const std::vector<engine::GameObject*> buttons = {profile.photoOptionAvatar, profile.photoOptionGallery,
                                                          profile.photoOptionCamera, profile.photoOptionFB};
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
    for (const auto& [avatars, height] : {std::pair{40, 1110.f}, std::pair{41, 1220.f}, std::pair{0, 10.f}}) {
        engine::GameObject* list = engine::GameObject::Create("list");
        for (int i = 0; i < avatars; ++i) engine::GameObject::Create("avatar", list);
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
        ASSERT_EQ(opened.size(), before + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(opened.back(), "https://store.example/app?id=org.ludo.game");
        }
    }
    const std::size_t before = opened.size();
    for (const char* answer : {"yes", "No", "Positive", ""}) IntroController::_instance->alertButtonClicked(answer);
    EXPECT_EQ(opened.size(), before);
    const auto log = sdk::EventLog::Read();
    EXPECT_NE(std::find(log.begin(), log.end(), "android\talert answer Positive"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "android\talert answer dismissed"), log.end());
}

}  // namespace
