#pragma once
// The intro's profile: the strip (picture, name, coins, level, flag) and the
// detailed profile, a popup of two pages, the profile page (name field,
// coins, country and language choosers, wins and losses) and the photo page,
// switched by swipes or the page buttons and marked by two dots.
// UpdateUserDetails refreshes every place that shows the profile; it acts
// only while the intro scene is active, and without a name it shows the
// generated guest name and nothing else.
//
// Screen names: "DetailProfileScreen" while the detailed profile is open
// (also while it closes), "PhotoEditScreen" on its photo page,
// "AvatarScreen" and "ExternalImageScreen" while its avatar grid or picture
// preview is open over that page (UserProfilePhotos.cpp, PhotoPage.h).

#include <string>

#include "account/PhotoPage.h"
#include "engine/Behaviour.h"
#include "media/Sprite.h"

namespace engine {
class GameObject;
}
namespace ui {
class Image;
class InputField;
class Text;
}  // namespace ui

class UserProfile : public engine::Behaviour, public PhotoPageTwin<UserProfile> {
public:
    static inline thread_local UserProfile* _obj = nullptr;

    // The strip.
    ui::Image* UserPicture = nullptr;
    ui::Text* userName = nullptr;
    ui::Text* UserCoins = nullptr;
    ui::Text* UserPhaseNumber = nullptr;
    engine::GameObject* SelectedFlag = nullptr;  // its first child shows the flag
    // The country choosers of the register panel and the guest screen
    // (second child: the flag; fourth child: the country's name).
    engine::GameObject* _loginLocalisationCountry = nullptr;
    engine::GameObject* _guestCountry = nullptr;
    engine::GameObject* DetailProfile = nullptr;
    // ---- the photo page (with PhotoPageTwin's fields) ----
    // PhotoEdit's header holds the grid's panel as its fifth child.
    engine::GameObject* photoOptionAvatar = nullptr;
    engine::GameObject* photoOptionGallery = nullptr;
    engine::GameObject* photoOptionCamera = nullptr;
    engine::GameObject* photoOptionFB = nullptr;  // with a canvas group
    media::SpritePtr paginationActiveDot;
    media::SpritePtr paginationInactiveDot;
    int _currentPage = 0;
    bool canSwipe = false;
    // The name shown while there is none, when no user check gives one.
    std::string userGuestName;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (_obj == this) _obj = nullptr;
    }

    void UpdateUserDetails();
    void PreviewSelectedCountry();
    void ShowDetailedProfile();
    void HideDetailedProfile();
    void ApplyPagination();
    void SwipeContent(const std::string& swipeDir);
    // The page switch to the photo page and back.
    void ShowPhotoEditScreen();
    void HidePhotoEditScreen();
    // The social objects, and without the social login the three-button layout.
    void CheckForFbEnabled();
    void CheckFbPhotoAssign();
    void AdjustAvatarScrollArea();
    static media::SpritePtr TextureToSprite(const std::shared_ptr<media::Texture>& texture);

    // The detailed profile's name field.
    ui::InputField* NameField() const;

private:
    engine::GameObject* Detail(const char* path) const;
    std::string GuestName() const;
    bool isTweening_ = false;
};
