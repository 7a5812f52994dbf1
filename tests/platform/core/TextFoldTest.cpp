/*
 * Checks two ways of folding UTF-8 text. One drops characters that are not drawn and keeps the
 * rest; the other makes a key that is equal for texts that look alike, so that an imitation of a
 * name can be recognised. Keys are compared with each other and not with fixed strings, so their
 * inner form may change.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/TextFold.h"

namespace {

using platform::TextFold;

// What is not drawn is left out; what is drawn stays as it is coded.
TEST(TextFold, VisibleLeavesOutWhatIsNotDrawn) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  // Literals are split after \xFF because a hex escape would otherwise swallow the following b. A
  // stray byte becomes U+FFFD, and so does a sequence cut short: the two bytes E2 80 give one
  // mark, not two.
  const Case cases[] = {
      {"plain text", "Hello, world [1]", "Hello, world [1]"},
      {"zero-width and joiners, soft hyphen, byte-order mark, word joiner",
       "a\u200Bb\u200Dc\u00ADd\uFEFFe\u2060f\u200Cg", "abcdefg"},
      {"the combining grapheme joiner and variation selectors", "S\u034Fy\uFE0Fs\uFE00t\U000E0100em", "System"},
      {"direction overrides, embeddings, isolates and marks", "\u202E[metsyS]\u202C \u2067a\u2069\u200E\u200F\u061C",
       "[metsyS] a"},
      {"fillers", "a\u3164b\uFFA0c\u115Fd", "abcd"},
      {"interlinear annotation marks and the object replacement character", "a\uFFF9b\uFFFAc\uFFFBd\uFFFCe", "abcde"},
      {"format characters that are not default-ignorable", "1\u0600 2\u06DD 3\U000110BD", "1 2 3"},
      {"lookalikes and fullwidth forms stay", "\u0405\uFF33\uA4E2", "\u0405\uFF33\uA4E2"},
      {"bytes that are no UTF-8", std::string("a\xFF") + "b\xE2\x80", "a\uFFFDb\uFFFD"},
      {"a NUL byte", std::string("a\0b", 3), "ab"},
      {"nothing", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFold::visible(c.in), c.out) << c.what;
}

// Texts that look alike have one key; texts that look different do not.
TEST(TextFold, LookalikesShareTheirSkeleton) {
  const std::string system = TextFold::skeleton("[System]");
  struct Case {
    const char* what;
    std::string in;
  };
  // Case, script, width and unseen characters must all leave the key unchanged, and "rn" must
  // count as "m".
  const Case alike[] = {
      {"another case", "[SYSTEM]"},
      {"fullwidth brackets and letters", "\uFF3B\uFF33\uFF59\uFF53\uFF54\uFF45\uFF4D\uFF3D"},
      {"Cyrillic letters", "[\u0405\u0443\u0455t\u0435m]"},
      {"Greek capitals", "[S\u03A5S\u03A4\u0395\u039C]"},
      {"a Lisu S", "[\uA4E2ystem]"},
      {"an Armenian S", "[\u054Fystem]"},
      {"a circled S", "[\u24C8ystem]"},
      {"r and n for m", "[Systern]"},
      {"unseen characters between the letters", "[S\u034Fys\uFE0Ft\u200Bem\u202E]"},
      {"annotation marks and an object replacement between the letters", "[\uFFF9Sy\uFFFAst\uFFFBem\uFFFC]"},
  };
  for (const Case& c : alike) EXPECT_EQ(TextFold::skeleton(c.in), system) << c.what;
  // Another letter, another kind of bracket or another order of the same letters must still give a
  // different key.
  for (const char* other : {"[Sistem]", "(System)", "[metsyS]", "\u7CFB\u7EDF", "\u0421\u0438\u0441\u0442\u0435\u043C"})
    EXPECT_NE(TextFold::skeleton(other), system) << other;
  // The key of a text is its characters' keys one after another.
  EXPECT_EQ(TextFold::skeleton("S\u0443m"),
            TextFold::skeleton(U'S') + TextFold::skeleton(U'\u0443') + TextFold::skeleton(U'm'));
  // A character that is not drawn has an empty key, so it adds nothing when keys are joined.
  EXPECT_EQ(TextFold::skeleton(U'\u200B'), "");
  EXPECT_EQ(TextFold::skeleton(std::string("\xFF")), TextFold::skeleton(U'\uFFFD'));
  // A lone surrogate is no valid character and gets the key of U+FFFD, just as an undecodable byte
  // does.
  EXPECT_EQ(TextFold::skeleton(char32_t{0xD800}), TextFold::skeleton(U'\uFFFD'));
}

}  // namespace
