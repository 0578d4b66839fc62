/*
 * Runs the screen classification through tables of sizes and densities. DeviceChecker and utilMy
 * must give the same density buckets and phone verdicts, so a change to one has to be made in the
 * other. The aspect ratio helpers are checked on their own, and the last test writes a screen into
 * the application context and then lets the device record classify it.
 */
#include "services/DeviceChecker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/Application.h"
#include "frontend/AspectRatio.h"
#include "frontend/utilMy.h"
#include "fixtures/ServicesDevice.h"

namespace {

TEST(DeviceChecker, DensityBucketsAndThePhoneLimits) {
    // The upper limits belong to the lower bucket: 140 gives 120, and anything just above gives
    // 160. NaN gives 0.
    const std::pair<float, float> buckets[] = {{0, 120},   {140, 120}, {140.5f, 160}, {200, 160}, {201, 240},
                                               {280, 240}, {281, 320}, {560, 320},    {NAN, 0}};
    for (auto [dpi, bucket] : buckets) {
        EXPECT_EQ(DeviceChecker::getStandardisedDPI(dpi), bucket) << dpi;
        EXPECT_EQ(utilMy::getStandardisedDPI(dpi), bucket) << dpi;
    }
    struct Case {
        float w, h, dpi;
        bool phone;
    };
    // The units are the longer side times 160 over the bucket, so 1920 at 480 dpi is 1920 * 160 /
    // 320 = 960. The limit depends on the bucket: 960 passes in the 320 one, while 325 pixels,
    // about 433 units, fail in the 120 one.
    const Case cases[] = {
        {1920, 1080, 480, true},   // 960 units in the 320 bucket
        {1080, 1920, 480, true},
        {1440, 2560, 560, false},  // 1280 units
        {2048, 1536, 264, false},  // 1365 units in the 240 bucket
        {1280, 800, 160, false},
        {800, 480, 160, true},
        {1920, 1080, 0, false},    // 2560 units in the 120 bucket
        {324, 200, 120, true},    // 432 units, at the limit
        {325, 200, 120, false},
        {1024, 600, 240, true},    // 682 units
        {1920, 1080, NAN, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceChecker::isPhone(c.w, c.h, c.dpi), c.phone) << c.w << "x" << c.h << "@" << c.dpi;
        EXPECT_EQ(utilMy::isPhone(c.w, c.h, c.dpi), c.phone);
    }
}

TEST(AspectRatio, ReducedPairsAndQuotients) {
    struct Case {
        int w, h;
        float x, y;
    };
    // Both sides are divided by their greatest common divisor and keep their order: 1080x2340
    // shares 180 and gives 6 to 13.
    const Case cases[] = {{1920, 1080, 16, 9}, {1280, 800, 8, 5}, {2160, 1080, 2, 1},
                          {1080, 2340, 6, 13}, {1080, 1920, 9, 16}, {1000, 1000, 1, 1}};
    for (const Case& c : cases) {
        engine::Vector2 pair = AspectRatio::GetAspectRatio(c.w, c.h);
        EXPECT_FLOAT_EQ(pair.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(pair.y, c.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(AspectRatio::GetAspectRatioAsFloat(engine::Vector2(c.w, c.h), true), c.x / c.y);
    }
    EXPECT_NEAR(AspectRatio::GetAspectRatioAsFloat(1080, 2340), 0.4615f, 1e-4);
    EXPECT_FLOAT_EQ(AspectRatio::GetAspectRatioAsFloat(100, 0), 0.0f) << "no height: no ratio, no endless loop";
}

TEST(DeviceChecker, SettingsRecordDecidesPhoneOrTablet) {
    struct Case {
        int w, h;
        float dpi;
        app::ScreenOrientation orientation;
        int type;
        float ratio;
    };
    // Type 0 is a phone and 1 a tablet. The ratio is the longer side over the shorter, so turning
    // the screen does not change it.
    const Case cases[] = {
        {1080, 1920, 420, app::ScreenOrientation::Portrait, 0, 16.0f / 9},
        {1080, 2340, 100, app::ScreenOrientation::Portrait, 0, 13.0f / 6},  // tall: a phone whatever its density
        {1536, 2048, 264, app::ScreenOrientation::Portrait, 1, 4.0f / 3},
        {2048, 1536, 264, app::ScreenOrientation::LandscapeLeft, 1, 4.0f / 3},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh record, because the tall second case would otherwise turn the
        // two tablets after it into phones.
        fixtures::ServicesDevice device(fixtures::Offline());
        auto& screen = app::Application::Context().screen;
        screen = {c.w, c.h, c.dpi, c.orientation};
        device.record->GetDeviceTypeNew();
        EXPECT_EQ(device.record->deviceType, c.type) << c.w << "x" << c.h;
        EXPECT_NEAR(device.record->aspectRatio, c.ratio, 1e-4);
    }
    // Once a tall screen was seen, the record stays a phone.
    fixtures::ServicesDevice device(fixtures::Offline());
    auto& screen = app::Application::Context().screen;
    screen = {1080, 2340, 100, app::ScreenOrientation::Portrait};
    device.record->GetDeviceTypeNew();
    // This screen alone is a tablet in the table above.
    screen = {1536, 2048, 264, app::ScreenOrientation::Portrait};
    device.record->GetDeviceTypeNew();
    EXPECT_EQ(device.record->deviceType, 0);
}

}  // namespace
