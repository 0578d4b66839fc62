#pragma once
// Custom property maps of rooms and actors: updates where null deletes a key,
// and the expected-value test of conditional updates.

#include "rooms/Protocol.h"

namespace rooms {

class Properties {
public:
    // Applies the custom keys of `changes` to `target`; reserved keys are skipped.
    static void Apply(ValueMap& target, const ValueMap& changes);
    // True when every expected key has that value in `current` (a missing key matches null).
    static bool Matches(const ValueMap& current, const ValueMap& expected);
};

}  // namespace rooms
