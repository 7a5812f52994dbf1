/*
 * Checks the codec three ways: exact coded strings for known input, byte-for-byte round trips, and
 * the error text for input that must be refused. Decoding returns a result holding either the
 * value or an error, so tests that use the value assert ok() before they dereference it.
 */
#include <gtest/gtest.h>

#include "platform/codec/Base64.h"

using namespace platform;

TEST(Base64, KnownVectorsBothWays) {
  // The test vectors of RFC 4648.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, coded] : vectors) {
    EXPECT_EQ(Base64::encode(std::string_view(plain)), coded);
    auto back = Base64::decodeText(coded);
    ASSERT_TRUE(back.ok()) << coded << ": " << back.error();
    EXPECT_EQ(*back, plain);
  }
}

TEST(Base64, EveryByteRoundTrips) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  // The cuts cover every remainder modulo 3: 250 leaves one byte over, 251 two and 252 none, so
  // endings with two, one and no padding signs all occur. Only the last cut holds all 256 values.
  for (size_t cut = 250; cut <= 256; ++cut) {
    Bytes part(all.begin(), all.begin() + cut);
    auto back = Base64::decode(Base64::encode(part));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, part);
  }
  EXPECT_EQ(Base64::encode(Bytes{0xfb, 0xff}), "+/8=");
  // The URL-safe form swaps the two signs and drops the padding.
  EXPECT_EQ(Base64::encodeUrl(std::string_view("\xfb\xff")), "-_8");
  EXPECT_EQ(Base64::encodeUrl(std::string_view("foob")), "Zm9vYg");
}

TEST(Base64, ToleratesBlanksAndMissingPadding) {
  const std::pair<const char*, const char*> cases[] = {
      {"Zm9vYg", "foob"}, {"Zm9vYmE", "fooba"}, {"Zm9v\r\nYmFy\n", "foobar"}, {" Zm 9v Yg = = ", "foob"}};
  for (const auto& [coded, plain] : cases) {
    auto back = Base64::decodeText(coded);
    ASSERT_TRUE(back.ok()) << coded << ": " << back.error();
    EXPECT_EQ(*back, plain);
  }
}

TEST(Base64, RejectsBadInput) {
  // The inputs are std::string because one holds a zero byte, at which a const char* would end. A
  // lone character after the groups of four carries just six bits, too few for a byte, so it is an
  // error although missing padding is not.
  const std::pair<std::string, const char*> cases[] = {
      {"Zm9v!", "invalid Base64 character '!'"},
      {"Zm9v-_", "invalid Base64 character '-'"},
      {std::string("Zm\0v", 4), "byte 0x00"},
      {"Zm9v\xc3\xa9", "byte 0xc3"},
      {"Z", "one character"},
      {"Zm9vY", "one character"},
      {"Zm=9", "after '=' padding"},
      {"====", "misplaced '='"},
      {"Zg===", "misplaced '='"},
      {"Zm9vYg=", "incomplete"},
      {"Zm9vYg==Zm9v", "after '=' padding"},
  };
  for (const auto& [coded, expected] : cases) {
    auto back = Base64::decode(coded);
    EXPECT_FALSE(back.ok()) << coded;
    EXPECT_NE(back.error().find(expected), std::string::npos) << coded << ": " << back.error();
  }
}
