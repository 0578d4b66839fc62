#pragma once
// The guest login screen inside the login container: the name page (the
// name field with the generated guest name, the country and language
// choosers) and the photo page, switched by swipes or the page buttons and
// marked by two dots. Continue checks the name, stores it (a forbidden word
// replaced by its paired word), uploads the picture, registers in the
// foreground and closes the container.
//
// Inner screens (Utility::currentScreen): "GuestLoginScreen" on the name
// page, "GuestPhotoEditScreen" on the photo page, "GuestAvatarScreen" and
// "GuestExternalImageScreen" while its avatar grid or picture preview is open
// (GuestLoginPhotos.cpp, PhotoPage.h); the screen name stays
// "GuestLoginScreen" while it is open and is "RegisterScreen" once it closes.

#include <string>

#include "account/PhotoPage.h"
#include "engine/Behaviour.h"
#include "media/Sprite.h"

namespace engine {
class GameObject;
}
namespace ui {
class InputField;
}

class GuestLogin : public engine::Behaviour, public PhotoPageTwin<GuestLogin> {
public:
    static inline thread_local GuestLogin* _obj = nullptr;

    // The prompt the name field shows when it is empty.
    static constexpr const char* kPrompt = "Enter User Name";
    // Where the closed screen waits: above the screen, whatever its height.
    static constexpr float kHiddenY = 2400;

    int _currentPage = 0;
    bool canSwipe = false;
    media::SpritePtr paginationActiveDot;
    media::SpritePtr paginationInactiveDot;
    engine::GameObject* _warning = nullptr;  // the field still holds the prompt
    engine::GameObject* _error = nullptr;    // fewer than 3 letters
    ui::InputField* _enteredName = nullptr;
    engine::GameObject* backBtn = nullptr;
    // The photo page: PhotoPageTwin's fields. PhotoEdit is "PhotoOption",
    // whose header's fourth child is the grid's panel and fifth
    // ExternalImageScreen.

    void Awake() override { _obj = this; }
    void Start() override;
    void OnDestroy() override {
        if (_obj == this) _obj = nullptr;
    }

    void ShowGuestLoginScreen();
    void HideGuestLoginScreen();
    void ApplyPagination();
    void CheckForBackBtnEnableDisable(bool hideBack);
    void SwipeContent(const std::string& swipeDir);
    void OnGuestContinue();
    void CheckValidation(const std::string& str);

    // The page switch: the name page out to the left and the photo page in,
    // and back.
    void ShowPhotoEditScreen();
    void HidePhotoEditScreen();
    // "removepic" takes presses exactly while a picture is chosen.
    void CheckForRemoveIcon();
    // The guest screen's own picture.
    void UpdateProfilePic(const media::SpritePtr& picture);

    // The name a check stores: `str` with the first forbidden word that
    // occurs in it replaced by its paired word, or "???" after three or more
    // leading blanks.
    static std::string CleanName(const std::string& str);

private:
    engine::GameObject* Child(const char* name) const;
};
