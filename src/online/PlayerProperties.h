#pragma once
// The player record as it travels in the rooms service's player properties:
// the local player's properties built from the profile, and a peer's record
// read back from its properties. A peer's values are not trusted: each is
// turned into text, integers are parsed from it and range-checked, texts are
// cut to a length; a bad field gets its default and a log line. A peer is
// never a bot, whatever it claims.

#include <cstddef>
#include <string>

#include "online/PlayerDataStruct.h"
#include "rooms/ActorInfo.h"

namespace online {

class PlayerProperties {
public:
    static constexpr std::size_t kMaxNameLength = 32;
    static constexpr std::size_t kMaxTextLength = 64;
    static constexpr std::size_t kMaxImageIdLength = 128;

    struct Limits {
        int avatars = 0;   // valid avatar indexes are 0 .. avatars-1 (or -1: none)
        int flags = 256;   // valid flag indexes are 0 .. flags-1
    };

    // This device's record, from the preferences, GameObj and Utility
    // (PHOTON_ID -1, no picture yet).
    static PlayerDataStruct Own();
    // The 16 keys of the local player: its own record under `playerName`.
    static rooms::ValueMap Build(const std::string& playerName);
    // The record of another player, without its picture.
    static PlayerDataStruct Read(const rooms::ActorInfo& actor, const Limits& limits);
};

}  // namespace online
