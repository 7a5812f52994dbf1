/*
 * Checks MD5 digests, given as lower-case hex, against published vectors and on data that holds a
 * NUL.
 */
#include <gtest/gtest.h>

#include "platform/codec/Md5.h"

using namespace platform;

TEST(Md5, KnownDigestsInLowerCaseHex) {
  // From RFC 1321.
  const std::pair<std::string, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // The string and the Bytes overload must agree on each text. The 80-digit one is longer than
  // MD5's 64-byte block, so it takes a second.
  for (const auto& [text, hex] : vectors) {
    EXPECT_EQ(Md5::hex(text), hex);
    EXPECT_EQ(Md5::hex(toBytes(text)), hex);
  }
}

TEST(Md5, HashesEmbeddedZeroBytes) {
  // A NUL inside the data is data, not the end of it.
  std::string withNul("a\0b", 3);
  // Hashing that stopped at the NUL would see just "a" and make these two equal.
  EXPECT_NE(Md5::hex(withNul), Md5::hex(std::string("a")));
  EXPECT_EQ(Md5::toHex(Md5::digest(withNul)), Md5::hex(withNul));
  EXPECT_EQ(Md5::hex(withNul), "70350f6027bce3713f6b76473084309b");
}
