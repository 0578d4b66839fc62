// The handlers of the photo pages and their picture sources: the touch guard
// (but for a picture's delivery), then the call; none clicks or tests the
// network. The permission, picker and camera answers come later, on the
// device's thread, and find this dispatcher only while it still exists.
#include <algorithm>

#include "account/GuestLogin.h"
#include "account/PermissionManager.h"
#include "account/UserProfile.h"
#include "engine/Log.h"
#include "frontend/ButtonController.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "sdk/AndroidBridge.h"
#include "sdk/NativeFeatures.h"
#include "services/ThirdPartyController.h"

namespace {

GuestLogin* Guest() { return GuestLogin::_obj; }
UserProfile* Profile() { return UserProfile::_obj; }
// Null when the controller is absent or when it holds no permission manager; FollowRoad treats
// both alike.
PermissionManager* Permissions() {
    return ThirdPartyController::_instance != nullptr ? ThirdPartyController::_instance->_permissionManager : nullptr;
}

constexpr int kGalleryMaxSize = 512;
constexpr int kCameraMaxSize = 1024;
constexpr std::size_t kAvatarPrefixLength = 6;

// Runs `call` on the detailed profile or the guest screen, whichever `isEdit` names.
template <class Call>
void OnPage(bool isEdit, Call call) {
    // `call` is compiled for both UserProfile and GuestLogin, whichever runs, which is why the
    // callers pass generic lambdas. A method called through OnPage must therefore exist on both
    // classes. When the named page is null, nothing is called, and the other page is not tried
    // instead.
    if (isEdit && Profile()) call(*Profile());
    if (!isEdit && Guest()) call(*Guest());
}

// One road's permissions: open at once when granted, else ask, and on a
// refusal toast `refusal` and forget the source.
struct Road {
    // Pointers to members let the gallery and the camera share FollowRoad: two name methods of the
    // permission manager, and `open` names the dispatcher method that starts the picker or the
    // camera.
    bool (PermissionManager::*granted)();
    void (PermissionManager::*ask)(std::function<void(bool)>);
    void (ButtonController::*open)();
    // Kept as a bare pointer and read when a refusal arrives, possibly long after the call, so it
    // has to point to text that lives that long. The string literals passed here do.
    const char* refusal;
};

// The caller sets imageOption first. Each way out of here that opens no source clears it again, so
// the name of an abandoned source can't be attached to a later picture.
void FollowRoad(ButtonController& buttons, const Road& road) {
    PermissionManager* permissions = Permissions();
    if (permissions == nullptr) {
        buttons.imageOption.clear();
        return;
    }
    const bool granted = (permissions->*road.granted)();
    engine::LogDebug("isAvailable = ", granted ? "True" : "False");
    if (granted) {
        (buttons.*road.open)();
        return;
    }
    // The answer may come after `buttons` is destroyed, so the callback holds a weak handle in
    // place of the reference. `road` is captured by value because the caller's Road is a temporary
    // that is gone once FollowRoad returns.
    engine::Weak<ButtonController> self(&buttons);
    (permissions->*road.ask)([self, road](bool allowed) {
        ButtonController* live = self.get();
        // With the dispatcher gone there is no option to clear and no source to open, so the
        // refusal toast is skipped too.
        if (live == nullptr) return;
        if (allowed) {
            (live->*road.open)();
            return;
        }
        if (Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(road.refusal);
        live->imageOption.clear();
    });
}

}  // namespace

// ---- photo pages -------------------------------------------------------------------

void ButtonController::OnPhotoEditClicked(bool isEdit) {
    if (!isMultiTouch()) OnPage(isEdit, [](auto& page) { page.ShowPhotoEditScreen(); });
}

void ButtonController::OnAvatarBtnClicked(bool isEdit) {
    if (!isMultiTouch()) OnPage(isEdit, [](auto& page) { page.ShowAvatarScreen(); });
}

void ButtonController::OnAvatarClicked(bool isEdit) {
    if (isMultiTouch()) return;
    // Empty when no number could be had from the pressed button, and then no preview opens. The
    // test below asks whether a number is present, not whether it is nonzero, so avatar 0 is
    // previewed like the others.
    const std::optional<int> avatar = PressedNumber(kAvatarPrefixLength);
    if (avatar) OnPage(isEdit, [&](auto& page) { page.ShowPreview(*avatar); });
}

void ButtonController::OnAvatarBackBtnClicked() {
    if (!isMultiTouch() && Profile()) Profile()->HideAvatarScreen();
}

void ButtonController::OnProfilePicFinalised() {
    if (!isMultiTouch() && Profile()) Profile()->SetPic();
}

void ButtonController::OnGuestPicFinalised() {
    if (!isMultiTouch() && Guest()) Guest()->SetPic();
}

void ButtonController::OnPhotoEditBackClicked() {
    if (!isMultiTouch() && Profile()) Profile()->PhotoEditBack();
}

void ButtonController::OnGuestPhotoEditBackClicked() {
    if (!isMultiTouch() && Guest()) Guest()->PhotoEditBack();
}

void ButtonController::OnRemovePhotoClicked(bool isEdit) {
    if (isMultiTouch()) return;
    // The alert's answer says only which button was pressed, so the page that asked is remembered
    // here. It must be stored before the alert is shown, for OnRemovePhotoAction reads it.
    isEditRemove = isEdit;
    engine::Weak<ButtonController> self(this);
    sdk::AndroidBridge::ShowAlert("Remove Photo?", "Are You Sure to Remove Selected Photo?",
                                  {"Yes, Remove", "No", "Cancel"}, [self](const sdk::AlertAnswer& answer) {
                                      if (ButtonController* live = self.get()) live->OnRemovePhotoAction(answer.button);
                                  });
}

// Only the answer "Positive" removes the photo; other answers leave it alone. The flag is reset
// after OnPage has read it, whatever the answer was.
void ButtonController::OnRemovePhotoAction(const std::string& btn) {
    if (btn == "Positive") OnPage(isEditRemove, [](auto& page) { page.RemoveSavedPhoto(); });
    isEditRemove = false;
}

// Chooses the receiving page by the screen open now, not the one open when the source was chosen,
// because the player may have moved on meanwhile. A picture that fits neither page is logged and
// dropped.
void ButtonController::ShowPreviewImage(std::shared_ptr<media::Texture> texture_) {
    const std::string inner = Utility::_obj != nullptr ? Utility::_obj->currentScreen : "";
    // If the edit screen is open but the profile is null, the next branch fails as well, since it
    // demands a different inner screen. The picture is then dropped and never lands on the guest
    // page.
    if (inner == "PhotoEditScreen" && Profile()) {
        Profile()->ShowExternalImageScreen(imageOption, std::move(texture_));
    } else if (inner != "PhotoEditScreen" && Guest() && GameObj::screenName == "GuestLoginScreen") {
        Guest()->ShowExternalImageScreen(imageOption, std::move(texture_));
    } else {
        engine::LogInfo("photo: the picked picture's screen is not open (", inner, "); dropped");
    }
    // Comes last because both branches pass imageOption to the page. It is cleared for a dropped
    // picture too.
    imageOption.clear();
}

// ---- picture sources ----------------------------------------------------------------

void ButtonController::OnGalleryButtonClicked() {
    if (isMultiTouch()) return;
    // Set before the road is followed: FollowRoad can clear the option before it returns, and
    // setting it afterwards would leave a stale name behind.
    imageOption = "gallery";
    PictureFromGalleryAlbum();
}

void ButtonController::PictureFromGalleryAlbum() {
    engine::LogDebug("On Gallery Button Clicked.....");
    OnGalleryImage();
}

void ButtonController::OnCameraButtonClicked() {
    if (isMultiTouch()) return;
    imageOption = "camera";
    PictureFromCamera();
}

void ButtonController::PictureFromCamera() {
    engine::LogDebug("On Camera Button Clicked.....");
    OnCameraImage();
}

void ButtonController::OnGalleryImage() {
    FollowRoad(*this, {&PermissionManager::IsGalleryGranted, &PermissionManager::AskForGalleryPermission,
                       &ButtonController::PromptForGalleryImage, "Allow permission to load Gallery Image"});
}

void ButtonController::OnCameraImage() {
    FollowRoad(*this, {&PermissionManager::IsCameraGranted, &PermissionManager::AskForCameraPermission,
                       &ButtonController::PromptForCameraImage, "Allow permission to load Camera Image"});
}

// Runs either straight from FollowRoad or later from the permission answer. The pick is a second
// wait, so it takes a weak handle of its own.
void ButtonController::PromptForGalleryImage() {
    engine::Weak<ButtonController> self(this);
    sdk::NativeFeatures::Current().PickFromGallery({"image"}, false, kGalleryMaxSize,
                                                   [self](const sdk::GalleryResult& result) {
                                                       if (ButtonController* live = self.get()) live->PrintPickerResult(result);
                                                   });
}

void ButtonController::PromptForCameraImage() {
    engine::Weak<ButtonController> self(this);
    sdk::NativeFeatures::Current().CapturePicture(kCameraMaxSize, [self](const sdk::CaptureResult& result) {
        engine::LogDebug("In OnCamera Image.....");
        if (ButtonController* live = self.get()) live->PrintCaptureResult(result);
    });
}

void ButtonController::PrintPickerResult(const sdk::GalleryResult& result) {
    // A pick without a picture counts as a failed one.
    const bool failed = result.failed || result.media.empty() || !result.media.front().thumbnail;
    // The condition above tests for an empty list before it calls front(), which is undefined on
    // an empty vector. From here on the first item is known to have a thumbnail.
    if (failed) {
        engine::LogDebug("Picker Filed:  ", result.failed ? result.error : "no picture");
        imageOption.clear();
        return;
    }
    engine::LogDebug("Picked media count: ", result.media.size());
    // The loop only logs. Just the first item was checked for a thumbnail, so the others are
    // tested here before their size is read.
    for (const sdk::PickedMedia& medium : result.media) {
        engine::LogDebug("an_media.Type: ", medium.type);
        engine::LogDebug("an_media.Path: ", medium.path);
        engine::LogDebug("an_media.Thumbnail: ", medium.thumbnail ? medium.thumbnail->width() : 0, " x ",
                         medium.thumbnail ? medium.thumbnail->height() : 0);
    }
    ApplyImageToGUI(result.media.front().thumbnail);
}

// A capture brings a single medium and not a list, so a missing thumbnail is the one thing to test
// besides the failure flag.
void ButtonController::PrintCaptureResult(const sdk::CaptureResult& result) {
    if (result.failed || !result.media.thumbnail) {
        engine::LogDebug("Filed:  ", result.failed ? result.error : "no picture");
        imageOption.clear();
        return;
    }
    engine::LogDebug("result.Media.Type: ", result.media.type);
    engine::LogDebug("result.Media.Path: ", result.media.path);
    engine::LogDebug("result.Media.Thumbnail: ", result.media.thumbnail->width(), " x ",
                     result.media.thumbnail->height());
    ApplyImageToGUI(result.media.thumbnail);
    // Deletes the capture only after the picture has been cropped and handed to its page. A failed
    // capture returns earlier and deletes nothing.
    sdk::NativeFeatures::Current().DeleteLastCapture();
}

void ButtonController::ApplyImageToGUI(const std::shared_ptr<media::Texture>& image) {
    if (!image) return;
    // The shorter side sets the square, so neither side has to be stretched: a picture of 1024 x
    // 768 is asked for as 768 x 768.
    const int side = std::min(image->width(), image->height());
    ShowPreviewImage(Utility::ResampleAndCrop(*image, side, side));
}
