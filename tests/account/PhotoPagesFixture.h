// The photo pages' fixture: the profile's and the guest login's photo pages
// by taps on the headless host against the test HTTP server.
#pragma once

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

namespace photo_pages {

using fixtures::TestHttpServer;
using prefs::PlayerPrefs;

// These paths stay above kProfile and kGuest, which are built from them when the program starts:
// inline variables are initialized in the order of their definitions.
inline const std::string kProfilePage = "Canvas/DetailProfile/Frame/pages/";
inline const std::string kGuestFrame = "Canvas/LoginContainer/GuestLoginScreen/Frame/";
inline const std::string kUpload = "/uploadProfilePic.php";

// A picture whose every pixel tells where it is: red and green the low bits
// of x and y, blue their high bits.
inline std::shared_ptr<media::Texture> Gradient(int width, int height) {
    // Pixel (300, 500) gets red 300 & 255 = 44, green 500 & 255 = 244 and blue 1 << 4 | 1 = 17.
    // Blue has four bits for each direction, so positions are unique up to 4095.
    auto picture = std::make_shared<media::Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->SetPixel(x, y, engine::Color::FromBytes(x & 255, y & 255, (x >> 8) << 4 | (y >> 8), 255));
    return picture;
}
// The source pixel a pixel of `picture` came from.
inline std::pair<int, int> Origin(const media::Texture& picture, int x, int y) {
    // The reverse of Gradient: 44, 244 and 17 give 44 + 256 = 300 and 244 + 256 = 500. Rounding
    // undoes the float form of a byte. The result is exact only for pixels that were copied, not
    // blended with their neighbours.
    const engine::Color p = picture.GetPixel(x, y);
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return {byte(p.r) | (byte(p.b) >> 4) << 8, byte(p.g) | (byte(p.b) & 15) << 8};
}

// One of the two photo pages: where its parts are and its inner screens.
struct Twin {
    const char* what;
    // Chooses the branch in OpenPage, CanSwipe and Considered; the paths below serve both pages
    // alike.
    bool profile;
    std::string page;     // the photo page
    std::string overlay;  // the overlay's header
    std::string preview;
    // The screen names are compared with Inner(), which reads Utility's currentScreen.
    const char* pageScreen;
    const char* avatars;
    const char* previewScreen;
};
inline const Twin kProfile{"profile",
                    true,
                    kProfilePage + "photo_options/",
                    kProfilePage + "photo_options/PhotoEdit/header/",
                    kProfilePage + "photo_options/PhotoEdit/ExternalImageScreen/",
                    "PhotoEditScreen",
                    "AvatarScreen",
                    "ExternalImageScreen"};
// Unlike the profile's, the guest's overlay lies outside the page's own path, and its preview sits
// below the overlay's header. Neither path can be derived from the page.
inline const Twin kGuest{"guest",
                  false,
                  kGuestFrame + "pages/photo_options/",
                  kGuestFrame + "PhotoOption/header/",
                  kGuestFrame + "PhotoOption/header/ExternalImageScreen/",
                  "GuestPhotoEditScreen",
                  "GuestAvatarScreen",
                  "GuestExternalImageScreen"};

// A base class of its own, so that the server runs before MenuFixture's constructor is given the
// settings with its address. A member of PhotoPages would be constructed too late for that.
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
        // The empty name in the reply means the server offers none in place of the player's.
        http.Serve("/register.php", {200, R"({"result":true,"data":{"key":"k","dId":"7","name":""}})"});
        http.Serve("/updateEntry.php", {200, R"({"result":true})"});
        http.Serve(kUpload, {200, R"({"result":true})"});
    }

    // First the open requests get time to finish, then a few frames let the game act on their
    // replies.
    void Deliver() {
        net::HttpClient::Current().Settle(5.0);
        host.Step(3);
    }
    void OpenIntro() {
        // Needs a booted app, as ServerRequest::_obj must exist. The timed count request is
        // stopped so that it does not run between the tests' own requests.
        ServerRequest::_obj->CancelInvoke("GetCount");
        Open("IntroScreen");
        Deliver();
    }
    void OpenPage(const Twin& twin) {
        if (twin.profile) {
            // The name is stored before Boot, so the app starts with a known player; the guest
            // branch clears it for the opposite reason.
            PlayerPrefs::SetString("m_pname", "Priya");
            Boot();
            OpenIntro();
            Tap("Canvas/ProfileStrip");
            Settle();
            Tap(kProfilePage + "language_country/userProfilePic");
        } else {
            PlayerPrefs::SetString("m_pname", "");
            Boot();
            // Set after Boot, which creates the checker, and before the intro opens, so that the
            // register screen with the guest button is there to tap.
            UserChecker::_instance->showRegisterScreen = true;
            OpenIntro();
            Tap("Canvas/LoginContainer/RegisterScreen/GuestButton");
            fixtures::DragAcross(host, true, 1240);
        }
        Settle(0.5);
        // A failed assertion leaves only this helper, not the calling test. The macro also
        // requires the void return type.
        ASSERT_EQ(Inner(), twin.pageScreen);
    }
    static std::string Inner() { return Utility::_obj->currentScreen; }
    static sdk::NativeFeatures& Features() { return sdk::NativeFeatures::Current(); }
    static bool CanSwipe(const Twin& twin) {
        return twin.profile ? UserProfile::_obj->canSwipe : GuestLogin::_obj->canSwipe;
    }
    // The picture passed to the page's controller, so the twin's page has to be open.
    static std::shared_ptr<media::Texture> Considered(const Twin& twin) {
        return twin.profile ? UserProfile::_obj->passedTexture : GuestLogin::_obj->passedTexture;
    }
    // The uploads the server has had, their replies taken.
    std::size_t Uploads() {
        // Delivering first counts an upload that has only just started. The number covers the
        // whole test, so a check for a new upload compares it with an earlier count.
        Deliver();
        return http.receivedAt(kUpload).size();
    }
    // A finger beside the alert's card.
    void TapBesideTheAlert() {
        host.input().TouchBegin(0, {60, 200});
        // The frame between touch and release lets the press be seen before the finger is lifted.
        host.Step();
        host.input().TouchEnd(0, {60, 200});
        host.Step(3);
    }
    std::string File(const char* name) const { return (host.dataDir() / name).string(); }
    // Writes a Gradient, so Origin can trace a cropped or scaled result back to it. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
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
        // Before the first toast the list is empty and back() would be undefined, hence the empty
        // text.
        const auto& shown = app::Toast::Current().shown();
        return shown.empty() ? "" : shown.back().text;
    }
};

}  // namespace photo_pages
