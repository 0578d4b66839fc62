/*
 * Checks that pictures survive encoding, decoding and the trip through a file, and that bad or
 * oversized input yields a null picture. Pattern supplies the source textures, whose raw pixels
 * are compared after the round trip, so size, row order and alpha are covered together.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "fixtures/JpegBytes.h"
#include "media/PngCodec.h"

namespace {
std::shared_ptr<media::Texture> Pattern(int w, int h) {
    auto t = std::make_shared<media::Texture>(w, h);
    // Red changes with the column and green with the row, so swapped or mirrored rows would show.
    // Alpha alternates between 255 and 128 to catch a codec that drops or flattens it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, engine::Color::FromBytes(x * 40, y * 60, 200, (x + y) % 2 ? 255 : 128));
    return t;
}
}  // namespace

TEST(PngCodec, RoundTripKeepsSizeRowOrderAndAlpha) {
    auto source = Pattern(5, 3);
    auto bytes = media::PngCodec::Encode(*source);
    ASSERT_GT(bytes.size(), 8u);
    // A PNG signature holds the letters PNG from its second byte on.
    EXPECT_EQ(bytes[1], 'P');
    auto back = media::PngCodec::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 5);
    EXPECT_EQ(back->height(), 3);
    EXPECT_EQ(back->pixels(), source->pixels());
}

TEST(PngCodec, BadInputGivesNullNotACrash) {
    engine::LogCapture quiet;
    EXPECT_FALSE(media::PngCodec::Decode({}));
    auto bytes = media::PngCodec::Encode(*Pattern(8, 8));
    bytes.resize(bytes.size() / 2);  // cut short
    EXPECT_FALSE(media::PngCodec::Decode(bytes));
    EXPECT_FALSE(media::PngCodec::Decode({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
    EXPECT_TRUE(media::PngCodec::Encode(media::Texture()).empty());
    EXPECT_FALSE(media::PngCodec::ReadFile("/nonexistent/picture.png"));
}

TEST(PngCodec, FilesRoundTrip) {
    const auto path = (std::filesystem::temp_directory_path() / "ludo-png-codec-test.png").string();
    ASSERT_TRUE(media::PngCodec::WriteFile(*Pattern(4, 4), path));
    auto back = media::PngCodec::ReadFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), Pattern(4, 4)->pixels());
    std::filesystem::remove(path);
}

TEST(PngCodec, AFailedWriteIsReportedAndKeepsTheEarlierPicture) {
    const auto path = (std::filesystem::temp_directory_path() / "ludo-png-keep-test.png").string();
    ASSERT_TRUE(media::PngCodec::WriteFile(*Pattern(4, 4), path));
    // The writer goes through this temporary name, so a directory in its place makes the write
    // fail before the earlier picture is touched.
    std::filesystem::create_directory(path + ".tmp");  // the new bytes have nowhere to go
    engine::LogCapture log;
    EXPECT_FALSE(media::PngCodec::WriteFile(*Pattern(6, 2), path));
    EXPECT_TRUE(log.Contains("[error] PNG: cannot write " + path));
    auto kept = media::PngCodec::ReadFile(path);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pixels(), Pattern(4, 4)->pixels());
    std::filesystem::remove(path + ".tmp");
    std::filesystem::remove(path);
}

// Gallery and camera pictures come as JPEG too; a picture is refused from
// its header when it is too large, and a file larger than 16 MB unread.
TEST(PngCodec, ReadsJpegAndRefusesPicturesOverTheLimits) {
    engine::LogCapture quiet;
    const auto source = Pattern(6, 4);
    std::vector<std::uint8_t> jpeg = fixtures::JpegBytes(*source);
    ASSERT_FALSE(jpeg.empty());
    const auto photo = media::PngCodec::Decode(jpeg);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 6);
    EXPECT_EQ(photo->height(), 4);
    jpeg.resize(jpeg.size() / 3);
    EXPECT_FALSE(media::PngCodec::Decode(jpeg)) << "truncated";

    // A PNG whose header says 20,000 pixels wide (the width sits in bytes 16 to 19).
    auto wide = media::PngCodec::Encode(*Pattern(2, 2));
    const std::uint32_t width = 20000;
    // PNG stores the width with its highest byte first: 20000 is 0x4E20, so the four bytes become
    // 00 00 4E 20.
    for (int i = 0; i < 4; ++i) wide[16 + i] = static_cast<std::uint8_t>(width >> (8 * (3 - i)));
    EXPECT_FALSE(media::PngCodec::Decode(wide));
    // The patched header no longer matches its checksum, so a null result alone would not prove
    // the size check. The logged dimensions do.
    EXPECT_TRUE(quiet.Contains("20000 x 2")) << "refused from its header";

    auto big = media::PngCodec::Encode(*Pattern(2, 2));
    // One byte past the limit is the smallest overrun, and the front is still an intact PNG.
    big.resize(media::PngCodec::kMaxFileBytes + 1);
    EXPECT_FALSE(media::PngCodec::Decode(big));
}
