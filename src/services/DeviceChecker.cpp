/*
 * Rounds the density to a bucket, then compares the scaled long side with that bucket's limit.
 */
#include "services/DeviceChecker.h"

#include <algorithm>
#include <cmath>

float DeviceChecker::getStandardisedDPI(float unstandardisedDPI) {
    // NaN fails every comparison below and would come out as 320; as 0 it makes isPhone return
    // false.
    if (std::isnan(unstandardisedDPI)) return 0;
    if (unstandardisedDPI <= 140) return 120;
    if (unstandardisedDPI <= 200) return 160;
    if (unstandardisedDPI <= 280) return 240;
    return 320;
}

bool DeviceChecker::isPhone(float pixelWidth, float pixelHeight, float DPI) {
    float bucket = getStandardisedDPI(DPI);
    // Not a rising series: the 320 bucket's limit lies below the 240 one's.
    float limit = bucket == 120 ? 432 : bucket == 160 ? 800 : bucket == 240 ? 1024 : bucket == 320 ? 960 : -1;
    if (limit < 0) return false;
    // 1920 by 1080 at 300 falls in bucket 320: 1920 / 2 = 960, which just meets the limit, so a
    // phone.
    float longSide = std::max(pixelWidth, pixelHeight) / (bucket / 160.0f);
    return longSide <= limit;
}
