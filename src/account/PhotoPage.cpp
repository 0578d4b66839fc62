/*
 * Runs the avatar grid, the picture preview and the confirming of a picture for two screens from
 * one set of templates. A picture passes two stages: a press or a handed-in texture is only held
 * in avatarNum or passedTexture, and SetPic then stores it, makes it Utility's userPic and offers
 * it for upload. Utility::currentScreen tells SetPic and PhotoEditBack which overlay is open;
 * showing sets it at once, hiding only when the slide has ended. Differences between the screens
 * are settled at compile time through Twin.
 */
#include "account/PhotoPage.h"

#include <vector>

#include "account/GuestLogin.h"
#include "account/ProfilePages.h"
#include "account/ServerRequest.h"
#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Image.h"

using engine::GameObject;
using prefs::PlayerPrefs;

namespace {

// Declared without a body, so using the templates with a screen that has no specialization fails
// to compile.
template <class Screen>
struct Twin;

template <>
struct Twin<UserProfile> {
    static constexpr bool kProfile = true;
    static constexpr const char* kPage = "PhotoEditScreen";
    static constexpr const char* kAvatars = "AvatarScreen";
    static constexpr const char* kPreview = "ExternalImageScreen";
    // Counts from 0: 4 is the header's fifth child, while the guest header has its grid at 3, the
    // fourth.
    static constexpr int kGridChild = 4;
};

template <>
struct Twin<GuestLogin> {
    static constexpr bool kProfile = false;
    static constexpr const char* kPage = "GuestPhotoEditScreen";
    static constexpr const char* kAvatars = "GuestAvatarScreen";
    static constexpr const char* kPreview = "GuestExternalImageScreen";
    static constexpr int kGridChild = 3;
};

constexpr float kSlideSeconds = 0.25f;
constexpr float kPreviewSeconds = 0.15f;
constexpr float kGridOpenY = -110;
constexpr float kAvatarListTop = 10;

// Accepts a null object and an index out of range, so lookups such as Header and Grid can be
// chained without a test at each step.
GameObject* ChildOf(GameObject* object, int index) {
    return object != nullptr && index >= 0 && index < object->childCount() ? object->GetChild(index) : nullptr;
}

std::string InnerScreen() { return Utility::_obj != nullptr ? Utility::_obj->currentScreen : ""; }

// The profile's inner screen is its screen name too; the guest screen keeps
// the screen name "GuestLoginScreen".
template <class Screen>
void SetInner(const char* name) {
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = name;
    // SetInner changes the global screen name for the profile only.
    if constexpr (Twin<Screen>::kProfile) GameObj::screenName = name;
}

template <class Screen>
GameObject* Header(const Screen& screen) {
    return ChildOf(screen.PhotoEdit, 0);
}
template <class Screen>
GameObject* Grid(const Screen& screen) {
    return ChildOf(Header(screen), Twin<Screen>::kGridChild);
}

void PlaceY(GameObject* object, float y) {
    if (object != nullptr) object->transform().anchoredPosition.y = y;
}
// Moves along y only, by aiming at the object's current x. `then` runs when the tween completes;
// with no object there is no tween and it is not called.
void SlideY(GameObject* object, float y, float seconds, tween::Ease ease, std::function<void()> then) {
    if (object == nullptr) return;
    tween::AnchorPos(*object, {object->transform().anchoredPosition.x, y}, seconds).SetEase(ease).OnComplete(std::move(then));
}

// The overlay: moved into view on the profile, scaled into view on the guest screen.
template <class Screen>
void ShowOverlay(Screen& screen) {
    if (screen.PhotoEdit == nullptr) return;
    // Each twin has to hide the overlay by the same property it shows it with: the y position on
    // the profile, the scale on the guest screen.
    if constexpr (Twin<Screen>::kProfile)
        screen.PhotoEdit->transform().anchoredPosition.y = 0;
    else
        screen.PhotoEdit->transform().localScale = {1, 1, 1};
}
template <class Screen>
void HideOverlay(Screen& screen) {
    if (screen.PhotoEdit == nullptr) return;
    if constexpr (Twin<Screen>::kProfile)
        screen.PhotoEdit->transform().anchoredPosition.y = PhotoPage<Screen>::kOverlayAway;
    else
        screen.PhotoEdit->transform().localScale = {0, 0, 0};
}

// The current picture where the twin shows it while an overlay opens: the
// header on the profile, the guest screen's own picture on the guest screen.
template <class Screen>
void ShowCurrentPicture(Screen& screen) {
    if (Utility::_obj == nullptr || !Utility::_obj->userPic) return;
    const media::SpritePtr sprite = UserProfile::TextureToSprite(Utility::_obj->userPic);
    if constexpr (Twin<Screen>::kProfile)
        ProfilePages::ShowPicture(ProfilePages::Part(Header(screen), "userProfilePic"), sprite);
    else
        screen.UpdateProfilePic(sprite);
}

int AvatarCount() { return Utility::_obj != nullptr ? static_cast<int>(Utility::_obj->AvatarSprites.size()) : 0; }
// True only for an index in range whose sprite is set. It also proves Utility::_obj is there, as
// the count is 0 without it, so callers may use it straight after. The stored "no avatar" value -1
// fails here.
bool IsAvatar(int index) { return index >= 0 && index < AvatarCount() && Utility::_obj->AvatarSprites[index]; }

template <class Screen>
void Highlight(Screen& screen, int index) {
    // The highlight is the button's own Image component being enabled; buttons under AvatarParent
    // are matched to AvatarSprites by index.
    if (GameObject* button = ChildOf(screen.AvatarParent, index))
        if (auto* image = button->GetComponent<ui::Image>()) image->SetEnabled(true);
}

void LogEvent(const char* event) {
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->LogEvents(event);
}

// Stores the confirmed picture as the player's: the preferences of its
// source, the picture itself, the twin's own display and the refresh.
template <class Screen>
void Assign(Screen& screen, const char* through, std::shared_ptr<media::Texture> picture) {
    PlayerPrefs::SetInt("IsPhotoAssigned", 1);
    // Marks the picture as one the server has not received; SetPic reads this before it starts the
    // upload.
    PlayerPrefs::SetInt("IsPhotoChanged", 1);
    PlayerPrefs::SetString("PhotoAssignedThrough", through);
    // Needs Utility::_obj, which SetPic has tested before it calls here.
    Utility::_obj->userPic = std::move(picture);
    // The guest screen updates its own picture and remove button; the profile gets its display
    // from UpdateUserDetails below.
    if constexpr (!Twin<Screen>::kProfile) {
        screen.UpdateProfilePic(UserProfile::TextureToSprite(Utility::_obj->userPic));
        screen.CheckForRemoveIcon();
    }
    if (UserProfile::_obj != nullptr) UserProfile::_obj->UpdateUserDetails();
}

bool Written(const std::shared_ptr<media::Texture>& picture, const char* file) {
    // A null picture counts as not written and never reaches the save call.
    if (picture && Utility::_obj->SaveImageToResource("SAVED_IMAGE_PATH", *picture, file)) return true;
    engine::LogWarning("photo: ", file, " not written; the earlier picture stays");
    Utility::_obj->ShowToastMessage(PhotoPage<UserProfile>::kNotSavedText);
    return false;
}

}  // namespace

template <class Screen>
void PhotoPage<Screen>::ShowAvatarScreen(Screen& screen) {
    screen.canSwipe = false;
    SetInner<Screen>(Twin<Screen>::kAvatars);
    PlaceY(screen.AvatarParent, kAvatarListTop);
    // Highlights left from an earlier visit are cleared first. The profile then marks the stored
    // avatar again, while the guest grid opens with none marked.
    ResetAvatarHighlighter(screen);
    if constexpr (Twin<Screen>::kProfile) {
        if (PlayerPrefs::GetInt("IsPhotoAssigned") == 1 && PlayerPrefs::GetString("PhotoAssignedThrough") == "AVATAR" &&
            IsAvatar(PlayerPrefs::GetInt("AvatarIndex")))
            Highlight(screen, PlayerPrefs::GetInt("AvatarIndex"));
    }
    ShowCurrentPicture(screen);
    // Puts the grid at its waiting place first, so the slide below starts from there, and takes
    // away a preview that was still open.
    HideAllOptions(screen);
    ShowOverlay(screen);
    SlideY(Grid(screen), kGridOpenY, kSlideSeconds, tween::Ease::OutBack, {});
}

template <class Screen>
void PhotoPage<Screen>::HideAvatarScreen(Screen& screen) {
    // The profile may swipe again at once; the guest screen waits until the slide has ended.
    if constexpr (Twin<Screen>::kProfile) screen.canSwipe = true;
    // The overlay stays until the grid has slid out, otherwise the closing slide would not be
    // seen. The screen is captured by reference and has to outlive the 0.25 s slide.
    SlideY(Grid(screen), kPanelAway, kSlideSeconds, tween::Ease::InBack, [&screen] {
        HideOverlay(screen);
        screen.canSwipe = true;
        SetInner<Screen>(Twin<Screen>::kPage);
    });
}

template <class Screen>
void PhotoPage<Screen>::ResetAvatarHighlighter(Screen& screen) {
    if (screen.AvatarParent == nullptr) return;
    for (GameObject* button : screen.AvatarParent->children())
        if (auto* image = button->GetComponent<ui::Image>()) image->SetEnabled(false);
}

template <class Screen>
void PhotoPage<Screen>::ShowPreview(Screen& screen, int avatar) {
    // A bad index leaves the highlight and the earlier choice as they were.
    if (!IsAvatar(avatar)) {
        engine::LogWarning("photo: no avatar ", avatar);
        return;
    }
    ResetAvatarHighlighter(screen);
    Highlight(screen, avatar);
    ProfilePages::ShowPicture(ProfilePages::Part(Header(screen), "userProfilePic"), Utility::_obj->AvatarSprites[avatar]);
    // Only remembers the choice; preferences and userPic stay unchanged until SetPic, so going
    // back loses nothing.
    screen.avatarNum = avatar;
}

template <class Screen>
void PhotoPage<Screen>::ShowExternalImageScreen(Screen& screen, std::shared_ptr<media::Texture> texture) {
    screen.canSwipe = false;
    SetInner<Screen>(Twin<Screen>::kPreview);
    // Comes before ShowPreview because HideAllOptions also moves the preview panel away.
    if constexpr (!Twin<Screen>::kProfile) HideAllOptions(screen);
    ShowPreview(screen, std::move(texture));
    ShowCurrentPicture(screen);
    ShowOverlay(screen);
    SlideY(screen.ExternalImageScreen, 0, kPreviewSeconds, tween::Ease::OutBack, {});
}

template <class Screen>
void PhotoPage<Screen>::ShowPreview(Screen& screen, std::shared_ptr<media::Texture> texture) {
    screen.passedTexture = std::move(texture);
    // Without a texture the panel keeps the picture it had, but passedTexture is now null, so
    // SetPic refuses to confirm it.
    if (screen.passedTexture) ProfilePages::ShowPicture(ChildOf(screen.ExternalImageScreen, 2), screen.passedTexture);
    PlaceY(screen.ExternalImageScreen, 0);
}

template <class Screen>
void PhotoPage<Screen>::HideExternalImageScreen(Screen& screen) {
    // Both twins may swipe as soon as the preview starts to close, unlike the avatar grid.
    screen.canSwipe = true;
    SlideY(screen.ExternalImageScreen, kPanelAway, kSlideSeconds, tween::Ease::InBack, [&screen] {
        HideOverlay(screen);
        SetInner<Screen>(Twin<Screen>::kPage);
    });
}

template <class Screen>
void PhotoPage<Screen>::HideAllOptions(Screen& screen) {
    // Both panels jump to their waiting place without a tween, so this also serves as the starting
    // position for an opening slide.
    PlaceY(Grid(screen), kPanelAway);
    PlaceY(screen.ExternalImageScreen, kPanelAway);
}

template <class Screen>
void PhotoPage<Screen>::PhotoEditBack(Screen& screen) {
    // Read once, so the tests below all judge the screen as it was at the press, and one press
    // goes back a single step even if a hide call changes it.
    const std::string inner = InnerScreen();
    if (inner == Twin<Screen>::kAvatars) HideAvatarScreen(screen);
    if (inner == Twin<Screen>::kPreview) HideExternalImageScreen(screen);
    // On the guest screen's photo page itself this does nothing.
    if constexpr (Twin<Screen>::kProfile)
        if (inner == Twin<Screen>::kPage) screen.HidePhotoEditScreen();
}

template <class Screen>
void PhotoPage<Screen>::SetPic(Screen& screen) {
    Utility* utility = Utility::_obj;
    if (utility == nullptr) return;
    const std::string inner = InnerScreen();
    if (inner == Twin<Screen>::kAvatars) {
        if (!IsAvatar(screen.avatarNum)) return;  // confirmed already, no new press
        auto picture = utility->ConvertSpriteToTexture(*utility->AvatarSprites[screen.avatarNum]);
        // The guest screen keeps no file of an avatar: its index is enough.
        if constexpr (Twin<Screen>::kProfile)
            if (!Written(picture, "avatarProfilePic")) return;
        if constexpr (Twin<Screen>::kProfile) LogEvent("Photo Assigned - Avatar");
        PlayerPrefs::SetInt("AvatarIndex", screen.avatarNum);
        Assign(screen, "AVATAR", std::move(picture));
        // The inner screen is still the avatar grid during the closing slide, so a second press
        // gets here again; -1 makes the IsAvatar test above turn it away.
        screen.avatarNum = -1;
        HideAvatarScreen(screen);
    } else if (inner == Twin<Screen>::kPreview) {
        // With no texture, or a file that could not be written, the preview stays open and nothing
        // is assigned.
        if (!screen.passedTexture || !Written(screen.passedTexture, "customProfilePic")) return;
        if constexpr (Twin<Screen>::kProfile) LogEvent("Photo Assigned - Custom");
        Assign(screen, "CUSTOM", screen.passedTexture);
        HideExternalImageScreen(screen);
    } else {
        return;  // nothing is being considered
    }
    // A picture given while an upload runs goes up when that one ends.
    if (InternetChecker::isConnectInternet() && PlayerPrefs::GetInt("IsPhotoChanged") == 1 && ServerRequest::_obj)
        ServerRequest::_obj->UploadProfilePic(utility->userPic);
}

template <class Screen>
void PhotoPage<Screen>::RemoveSavedPhoto(Screen& screen) {
    if constexpr (Twin<Screen>::kProfile) LogEvent("Photo Assigned - None");
    PlayerPrefs::SetInt("IsPhotoAssigned", 0);
    PlayerPrefs::SetString("PhotoAssignedThrough", "");
    // -1 is no valid index, so the profile's grid marks no avatar the next time it opens.
    PlayerPrefs::SetInt("AvatarIndex", -1);
    // userPic becomes the placeholder rather than null, so code that shows userPic needs no case
    // of its own for a removed picture.
    if (Utility::_obj != nullptr) Utility::_obj->userPic = Utility::_obj->noPhotoSelected;
    if constexpr (Twin<Screen>::kProfile) {
        // The profile redraws everything through its refresh; the guest screen sets its picture
        // and its remove button itself.
        screen.UpdateUserDetails();
    } else {
        if (Utility::_obj != nullptr && Utility::_obj->noPhotoSelected)
            screen.UpdateProfilePic(UserProfile::TextureToSprite(Utility::_obj->noPhotoSelected));
        screen.CheckForRemoveIcon();
    }
}

template <class Screen>
void PhotoPage<Screen>::CheckForFbEnabled(Screen& screen) {
    // Objects tied to the social login show only when the controller exists and reports
    // isFbLoginOn as 1; every other case hides them.
    const bool offered = ThirdPartyController::_instance != nullptr && ThirdPartyController::_instance->isFbLoginOn == 1;
    for (GameObject* object : screen.fbRelatedObjects)
        if (object != nullptr) object->SetActive(offered);
}

// The template bodies live in this source file, so these two lines create the code other sources
// link to. Another screen would need a Twin specialization and a line here.
template class PhotoPage<UserProfile>;
template class PhotoPage<GuestLogin>;
