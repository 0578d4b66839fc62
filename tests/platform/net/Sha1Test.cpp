/*
 * Checks that the hex digest is lowercase and right for empty, short and 56-byte input, whose
 * padding needs a second block.
 */
#include "net/Sha1.h"

#include <gtest/gtest.h>

TEST(Sha1, PublishedTestVectors) {
    EXPECT_EQ(net::Sha1::Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(net::Sha1::Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(net::Sha1::Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}
