/*
 * Passes both questions to DeviceChecker unchanged, so a change to the rule there reaches this
 * component's callers.
 */
#include "frontend/utilMy.h"

#include "services/DeviceChecker.h"

bool utilMy::isPhone(float pixelWidth, float pixelHeight, float DPI) {
    return DeviceChecker::isPhone(pixelWidth, pixelHeight, DPI);
}

float utilMy::getStandardisedDPI(float unstandardisedDPI) { return DeviceChecker::getStandardisedDPI(unstandardisedDPI); }
