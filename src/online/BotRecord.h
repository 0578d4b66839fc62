#pragma once
// A bot seat's made-up profile, and its record as the room publishes it
// ("DummyPlayer<n>"): the text of a JSON object with the record's 17 keys in
// a fixed order (NAME .. IS_DUMMY), the picture left out (every device takes
// avatar AVATAR_INDEX of the same bot avatar list).
//
// A published record is not trusted: it is read with the checks of a peer's
// player properties, and refused (nullopt) unless PHOTON_ID is the bot's
// number and AVATAR_INDEX names one of the bot avatars.

#include <optional>
#include <string>
#include <vector>

#include "online/PlayerDataStruct.h"
#include "online/PlayerProperties.h"

namespace online {

struct BotNames {
    std::vector<std::string> avatarGender;  // "F", "M" or other, per bot avatar
    std::vector<std::string> female, male;
    int flags = 0;
};

class BotRecord {
public:
    // A bot of avatar `avatar` and number `botNumber`; `guestName` is kept
    // when the avatar's gender has no name list.
    static PlayerDataStruct Make(int avatar, int botNumber, const BotNames& names, const std::string& guestName);
    static std::string Text(const PlayerDataStruct& bot);
    static std::optional<PlayerDataStruct> Read(int botNumber, const std::string& text,
                                                const PlayerProperties::Limits& limits);
};

}  // namespace online
