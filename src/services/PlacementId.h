#pragma once
// One ad placement of the scene: its live and test unit ids.

#include <string>

namespace Tessaly::Ads {

struct PlacementId {
    std::string android;
    std::string ios;  // not used on Android
    std::string android_test;
    std::string ios_test;  // not used on Android

    // The test unit while BuildSettings.ifTestAdOn is on, else the live one.
    std::string ID() const;
    std::string AdmobPlacementID_ANDR() const { return ID(); }
};

}  // namespace Tessaly::Ads
