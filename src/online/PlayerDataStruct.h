#pragma once
// One player of an online table as the roster holds it: this device's player,
// another device's player or a bot seat. A plain value: a change is made on a
// copy that is written back.

#include <string>

#include "media/Sprite.h"

namespace online {

struct PlayerDataStruct {
    std::string NAME;
    int PHASE = 0;
    int MATCHES = 0;
    int PHOTON_ID = 0;  // actor number; -1 in the own record until the roster is sorted; 7, 8, 9 for bots
    int WIN2P = 0, WIN3P = 0, WIN4P = 0;
    int WIN = 0;
    int LOST = 0;
    std::string COINS;  // decimal text of a double
    std::string COUNTRY;
    int FLAG_INDEX = 0;
    int PHOTO_ASSIGNED = 0;
    std::string PHOTO_ASSIGNED_THROUGH;  // "AVATAR", "CUSTOM", "FACEBOOK" or ""
    int AVATAR_INDEX = -1;
    std::string IMAGE_URL;  // the game server's picture id
    media::SpritePtr PROFILE_IMAGE;  // made on this device, never sent
    int IS_DUMMY = 0;

    // An uploaded picture that must be downloaded before the record is shown.
    bool HasUploadedPicture() const { return PHOTO_ASSIGNED == 1 && PHOTO_ASSIGNED_THROUGH != "AVATAR"; }
    bool HasAvatar() const { return PHOTO_ASSIGNED == 1 && PHOTO_ASSIGNED_THROUGH == "AVATAR"; }
};

}  // namespace online
