/*
 * Picks the placement by the test-ad switch; without build settings it is android.
 */
#include "services/PlacementId.h"

#include "match/state/BuildSettings.h"

namespace Tessaly::Ads {

std::string PlacementId::ID() const {
    return BuildSettings::instance != nullptr && BuildSettings::instance->ifTestAdOn ? android_test : android;
}

}  // namespace Tessaly::Ads
