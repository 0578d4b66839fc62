#pragma once
// The photo pages of the detailed profile and of the guest login screen:
// the source buttons, the remove button and the overlay with the avatar grid
// and the picture preview, given to their screen.

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class GuestLogin;
class UserProfile;

namespace scenes {

// The player's picture in a ring, on the holder's first child.
engine::GameObject* PictureRing(const char* name, engine::GameObject* parent, engine::Vector2 position, float size);
// The detailed profile's page `photoPage` (860 x 1120), its overlay inside it.
void BuildProfilePhotoPage(engine::GameObject* photoPage, UserProfile& profile);
// The guest screen's page `photoPage` (860 x 780); its overlay covers `frame`.
void BuildGuestPhotoPage(engine::GameObject* photoPage, engine::GameObject* frame, GuestLogin& guest);

}  // namespace scenes
