/*
 * Compares Md5Hex with two known digests, the second of which starts with a zero.
 */
#include "platform/system/md5.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

TEST(Md5Test, MatchesRfc1321AndKeepsLeadingZeros) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace harvelle
