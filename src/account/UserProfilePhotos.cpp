// The detailed profile's photo page: its source buttons laid out by the
// social login and the avatar list's height.
#include <cmath>

#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"

using engine::GameObject;

namespace {

constexpr float kLayoutSeconds = 0.15f;
constexpr float kButtonsY = 15;
constexpr int kAvatarsPerRow = 4;
constexpr float kAvatarRowHeight = 110;
constexpr float kAvatarListMargin = 10;

// Scale and position are animated over the same time, so a button arrives at its new place and
// size together.
void Place(GameObject* button, float x, float scale) {
    if (button == nullptr) return;
    tween::Scale(*button, scale, kLayoutSeconds);
    tween::AnchorPos(*button, {x, kButtonsY}, kLayoutSeconds);
}

// The social button fades and stops taking presses, or comes back.
void OfferSocialButton(GameObject* button, bool offered) {
    auto* group = button != nullptr ? button->GetComponent<ui::CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    tween::Fade(*group, offered ? 1.0f : 0.0f, kLayoutSeconds);
    // Presses are switched at once, without waiting for the fade, so a button that is fading out
    // can no longer be hit.
    group->interactable = group->blocksRaycasts = offered;
}

// Three buttons at full size, or four at 0.8 with the social one last.
void LayOut(UserProfile& profile, bool withSocial) {
    OfferSocialButton(profile.photoOptionFB, withSocial);
    if (!withSocial) {
        Place(profile.photoOptionAvatar, -150, 1);
        Place(profile.photoOptionGallery, 0, 1);
        Place(profile.photoOptionCamera, 150, 1);
        return;
    }
    // Four buttons stand 120 apart, centred on zero; the three-button row uses 150, as its buttons
    // are larger.
    Place(profile.photoOptionAvatar, -180, 0.8f);
    Place(profile.photoOptionGallery, -60, 0.8f);
    Place(profile.photoOptionCamera, 60, 0.8f);
    Place(profile.photoOptionFB, 180, 0.8f);
}

bool SocialLoginOffered() {
    return ThirdPartyController::_instance != nullptr && ThirdPartyController::_instance->isFbLoginOn == 1;
}

}  // namespace

media::SpritePtr UserProfile::TextureToSprite(const std::shared_ptr<media::Texture>& texture) {
    return texture ? std::make_shared<media::Sprite>("userPic", texture) : nullptr;
}

// Lays out only the case without social login. CheckFbPhotoAssign handles the other case, so when
// ShowDetailedProfile calls both, just one of them places the buttons.
void UserProfile::CheckForFbEnabled() {
    PhotoPageTwin::CheckForFbEnabled();
    if (!SocialLoginOffered()) LayOut(*this, false);
}

void UserProfile::CheckFbPhotoAssign() {
    // A photo that already came from "FACEBOOK" drops the social button and gives the three-button
    // row.
    if (SocialLoginOffered()) LayOut(*this, prefs::PlayerPrefs::GetString("PhotoAssignedThrough") != "FACEBOOK");
}

void UserProfile::AdjustAvatarScrollArea() {
    if (AvatarParent == nullptr) return;
    // Rounds up so a partly filled row gets its full height: 9 avatars give (9 + 3) / 4 = 3 rows
    // and a height of 3 * 110 + 10 = 340. An empty list keeps just the margin of 10.
    const int rows = (AvatarParent->childCount() + kAvatarsPerRow - 1) / kAvatarsPerRow;
    AvatarParent->transform().sizeDelta.y = rows * kAvatarRowHeight + kAvatarListMargin;
}
