#pragma once
// What the photo pages of the detailed profile (UserProfile) and of the guest
// login screen (GuestLogin) do alike, over the fields both carry: the avatar
// grid and the picture preview that open over the page, the avatar
// highlights, the confirmation and the removal. Where the two differ (their
// inner screen names, the overlay moved away on the profile and scaled away
// on the guest screen, the profile's saved-avatar highlight, file, events
// and refresh), PhotoPage.cpp says so next to the step.
//
// The confirmation writes the picture file first and stores the choice
// (preferences, Utility::userPic) only once it is written: a failed write
// keeps the earlier picture and its preferences and toasts kNotSavedText.
// An avatar number outside the avatar list is ignored, so confirming the
// grid after an earlier confirmation (number -1) without a new press does
// nothing.

#include <memory>
#include <string>
#include <vector>

#include "media/Sprite.h"
#include "media/Texture.h"

namespace engine {
class GameObject;
}

template <class Screen>
class PhotoPage {
public:
    static constexpr const char* kNotSavedText = "Your picture could not be saved";
    // Where the grid and the preview wait, and the overlay on the profile.
    static constexpr float kPanelAway = -1400;
    static constexpr float kOverlayAway = -1500;

    static void ShowAvatarScreen(Screen& screen);
    static void HideAvatarScreen(Screen& screen);
    static void ResetAvatarHighlighter(Screen& screen);
    static void ShowPreview(Screen& screen, int avatar);
    static void ShowExternalImageScreen(Screen& screen, std::shared_ptr<media::Texture> texture);
    static void ShowPreview(Screen& screen, std::shared_ptr<media::Texture> texture);
    static void HideExternalImageScreen(Screen& screen);
    static void HideAllOptions(Screen& screen);
    static void PhotoEditBack(Screen& screen);
    static void SetPic(Screen& screen);
    static void RemoveSavedPhoto(Screen& screen);
    // Every object of the social login's shown exactly while it is offered.
    static void CheckForFbEnabled(Screen& screen);
};

// The fields and operations the two screens share, each operation one of
// PhotoPage's on the screen itself. The scene gives the fields.
template <class Screen>
class PhotoPageTwin {
public:
    // The overlay of the avatar grid and the preview; its first child is the header.
    engine::GameObject* PhotoEdit = nullptr;
    // The preview panel: its third child's first child shows the picked picture.
    engine::GameObject* ExternalImageScreen = nullptr;
    // The avatar buttons, named "avatar" and their position.
    engine::GameObject* AvatarParent = nullptr;
    int avatarNum = 0;
    std::shared_ptr<media::Texture> passedTexture;
    std::vector<engine::GameObject*> fbRelatedObjects;

    void ShowAvatarScreen() { PhotoPage<Screen>::ShowAvatarScreen(self()); }
    void HideAvatarScreen() { PhotoPage<Screen>::HideAvatarScreen(self()); }
    void ResetAvatarHighlighter() { PhotoPage<Screen>::ResetAvatarHighlighter(self()); }
    void ShowPreview(int _avatarNum) { PhotoPage<Screen>::ShowPreview(self(), _avatarNum); }
    // The picture's source (`imageType`) does not change what is shown.
    void ShowExternalImageScreen(const std::string& /*imageType*/, std::shared_ptr<media::Texture> texture_) {
        PhotoPage<Screen>::ShowExternalImageScreen(self(), std::move(texture_));
    }
    void ShowPreview(std::shared_ptr<media::Texture> _tex) { PhotoPage<Screen>::ShowPreview(self(), std::move(_tex)); }
    void HideExternalImageScreen() { PhotoPage<Screen>::HideExternalImageScreen(self()); }
    void HideAllOptions() { PhotoPage<Screen>::HideAllOptions(self()); }
    void PhotoEditBack() { PhotoPage<Screen>::PhotoEditBack(self()); }
    void SetPic() { PhotoPage<Screen>::SetPic(self()); }
    void RemoveSavedPhoto() { PhotoPage<Screen>::RemoveSavedPhoto(self()); }
    void CheckForFbEnabled() { PhotoPage<Screen>::CheckForFbEnabled(self()); }

private:
    Screen& self() { return static_cast<Screen&>(*this); }
};
