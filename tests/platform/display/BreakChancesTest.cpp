#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/BreakChances.h"
#include "platform/display/HtmlText.h"

using platform::BreakChances;

namespace {

std::vector<bool> chancesIn(const std::string& text) {
  return BreakChances::before(text, static_cast<int>(platform::utf8::decode(text).size()));
}

std::string repeated(const std::string& unit, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// Text with places to break of its own is left as it is; a run longer
// than a word gets a place every few characters, never between a letter
// and its marks, so that wrapping it costs each row its own characters.
TEST(BreakChances, ALongRunWithoutAPlaceToBreakGetsOneEveryFewCharacters) {
  struct Case {
    const char* what;
    std::string text;
    bool given;
  };
  const std::vector<Case> cases{
      {"words", repeated("The quick brown fox jumps over the lazy dog. ", 200), false},
      {"a run as long as the longest word", std::string(BreakChances::kMaxUnbrokenRun, 'a'), false},
      {"a run one longer", std::string(BreakChances::kMaxUnbrokenRun + 1, 'a'), true},
      {"a run of the wire's whole length", std::string(65535, 'a'), true},
      {"long runs between words", repeated(std::string(300, 'x') + " ", 20), true},
      // Breaks between ideographs are the text's own.
      {"ideographs", repeated("\u4e2d\u6587", 3000), false},
      {"letters with their marks", repeated("e\u0301\u0323", 400), true},
      {"a long link", "http://example.org/" + std::string(200, 'p'), true},
  };
  for (const Case& c : cases) {
    const std::u32string chars = platform::utf8::decode(c.text);
    const std::vector<bool> at = chancesIn(c.text);
    EXPECT_EQ(!at.empty(), c.given) << c.what;
    if (at.empty()) continue;
    ASSERT_EQ(at.size(), chars.size()) << c.what;
    // From the first place given on, no stretch between places (the text's
    // own blanks among them) is longer than the spacing, but for a
    // letter's marks, which go with it.
    int since = 0;
    int longest = 0;
    bool given = false;
    for (size_t i = 0; i < chars.size(); ++i) {
      if (at[i]) {
        EXPECT_NE(chars[i], U'\u0301') << c.what << " at " << i;
        EXPECT_NE(chars[i], U'\u0323') << c.what << " at " << i;
        since = 0;
        given = true;
      }
      if (chars[i] == ' ') since = 0;
      ++since;
      if (given) longest = std::max(longest, since);
    }
    EXPECT_LE(longest, BreakChances::kBreakChanceSpacing + 2) << c.what;
  }
}

}  // namespace
