#include "net/Digest.h"

#include <gtest/gtest.h>

namespace {

// Published test vectors (SHA-1's are in Sha1Test); HMAC-SHA256 is RFC 4231's case 2.
TEST(Digest, GivesThePublishedValuesInLowerCaseHex) {
    EXPECT_EQ(net::Digest::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(net::Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(net::Digest::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
