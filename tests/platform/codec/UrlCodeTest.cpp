/*
 * Runs tables of input and expected output through percent-encoding, URI decoding and origin
 * extraction.
 */
#include <gtest/gtest.h>

#include "platform/codec/UrlCode.h"

TEST(UrlCode, PercentEncodingLeavesOnlyTheUnreservedCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"abcXYZ019-_.~", "abcXYZ019-_.~"},
      {"a b&c=d?e#f/g", "a%20b%26c%3Dd%3Fe%23f%2Fg"},
      {"AA:BB", "AA%3ABB"},
      {"\xC3\xA9", "%C3%A9"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(platform::percentEncode(in), out) << in;
}

// Escapes of reserved characters stay as written, so %2F does not turn into a path separator,
// while %7B becomes a brace. Broken escapes such as "%zz" or a lone "%" pass through unchanged.
TEST(UrlCode, DecodeUriKeepsReservedEscapes) {
  const std::pair<std::string, std::string> cases[] = {
      {"%7B%22a%22%7D", "{\"a\"}"},
      {"a%3Ab%2Cc%2Fd%23e", "a%3Ab%2Cc%2Fd%23e"},
      {"%C3%A9", "\xC3\xA9"},
      {"50%", "50%"},
      {"%zz%4", "%zz%4"},
      {"%00", std::string(1, '\0')},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(platform::decodeUri(in), out) << in;
}

// Scheme and host come out in lower case, while a port, even 80, and a user part are kept. With no
// scheme or an empty authority the origin is the empty string.
TEST(UrlCode, OriginIsSchemeAndAuthority) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://127.0.0.1:80/pp/start.do#x", "http://127.0.0.1:80"},
      {"HTTPS://Host.Example/a", "https://host.example"},
      {"http://a@b/c", "http://a@b"},
      {"http://host?x", "http://host"},
      {"no-scheme/path", ""},
      {"http:///path", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(platform::originOf(in), out) << in;
}
