#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "media/TextureScaling.h"

namespace {
using engine::Color;
using media::TextureScaling;

// Left half red, right half blue.
media::Texture Halves(int w, int h) {
    media::Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel(x, y, x < w / 2 ? Color(1, 0, 0) : Color(0, 0, 1));
    return t;
}
}  // namespace

TEST(TextureScaling, NearestKeepsHardEdgesUpAndDown) {
    const auto big = TextureScaling::ResizeNearest(Halves(4, 2), 8, 6);
    ASSERT_EQ(big->width(), 8);
    ASSERT_EQ(big->height(), 6);
    EXPECT_EQ(big->GetPixel(3, 5), Color(1, 0, 0));
    EXPECT_EQ(big->GetPixel(4, 0), Color(0, 0, 1));
    const auto small = TextureScaling::ResizeNearest(Halves(100, 10), 2, 1);
    EXPECT_EQ(small->GetPixel(0, 0), Color(1, 0, 0));
    EXPECT_EQ(small->GetPixel(1, 0), Color(0, 0, 1));
}

TEST(TextureScaling, ResampleAndCropCentresTheSquareOfAWidePicture) {
    // 30 x 10: red | green | blue thirds; the centred square is the green third.
    media::Texture wide(30, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x) wide.SetPixel(x, y, x < 10 ? Color(1, 0, 0) : x < 20 ? Color(0, 1, 0) : Color(0, 0, 1));
    const auto square = TextureScaling::ResampleAndCrop(wide, 5, 5);
    ASSERT_EQ(square->width(), 5);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(square->GetPixel(x, 2), Color(0, 1, 0)) << x;
    // A tall picture is cut top and bottom instead.
    media::Texture tall(10, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 10; ++x) tall.SetPixel(x, y, y >= 10 && y < 20 ? Color(0, 1, 0) : Color(1, 0, 0));
    const auto cropped = TextureScaling::ResampleAndCrop(tall, 4, 4);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(cropped->GetPixel(1, y), Color(0, 1, 0)) << y;
}

TEST(TextureScaling, BilinearBlendsAcrossAnEdgeAndTruncates) {
    // Two pixels, black and white, stretched to 3: the middle one is halfway
    // (0.5 x 255 = 127.5, truncated to 127).
    media::Texture two(2, 1);
    two.SetPixel(0, 0, Color(0, 0, 0));
    two.SetPixel(1, 0, Color(1, 1, 1));
    const auto three = TextureScaling::ResampleAndCrop(two, 4, 2);
    EXPECT_EQ(three->pixels()[0], 0);
    EXPECT_EQ(three->pixels()[4], 127);  // px = 0.5
}

TEST(TextureScaling, EmptyInputsGiveEmptyTextures) {
    EXPECT_EQ(TextureScaling::ResizeNearest(media::Texture(), 4, 4)->width(), 0);
    EXPECT_EQ(TextureScaling::ResampleAndCrop(Halves(4, 4), 0, 3)->width(), 0);
    EXPECT_EQ(TextureScaling::ResampleAndCrop(Halves(4, 4), 3, -1)->width(), 0);
}

// Photo sizes cut to squares at scale 1: each source row and column holds its
// own number, so the first pixel of the square tells where the cut fell. An
// odd excess leaves its extra row at the top, its extra column on the right.
TEST(TextureScaling, ASquareCutOfAPhotoTakesTheOddPixelFromTheTopOrTheRight) {
    struct Case {
        int width, height;
        int firstColumn, firstRow;
    };
    for (const Case& c : {Case{512, 384, 64, 0}, Case{768, 1024, 0, 128}, Case{768, 1025, 0, 129},
                          Case{513, 384, 64, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        media::Texture photo(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                photo.SetPixel(x, y, Color::FromBytes(x % 256, y % 256, (x / 256) * 16 + y / 256));
        const int side = std::min(c.width, c.height);
        const auto square = TextureScaling::ResampleAndCrop(photo, side, side);
        ASSERT_EQ(square->width(), side);
        EXPECT_EQ(square->GetPixel(0, 0), photo.GetPixel(c.firstColumn, c.firstRow));
        EXPECT_EQ(square->GetPixel(side - 1, side - 1), photo.GetPixel(c.firstColumn + side - 1, c.firstRow + side - 1));
    }
}
