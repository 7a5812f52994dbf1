#include <gtest/gtest.h>

#include <string>

#include "platform/core/TextFold.h"

namespace {

using platform::TextFold;

// A text is read as it looks; folding a folded text changes nothing.
TEST(TextFold, ReadsATextAsItLooks) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain text", "Hello, world [1]", "Hello, world [1]"},
      {"fullwidth forms", "\uFF28\uFF49\uFF01\uFF3B\uFF10\uFF3D", "Hi![0]"},
      {"a ligature and a circled letter", "\uFB01n\u24C8", "finS"},
      {"format characters", "a\u200Bb\u200Dc\u00ADd\uFEFFe\u2060f\u202Eg", "abcdefg"},
      {"Cyrillic and Greek lookalikes", "\u0405\u0443\u0455\u0422\u0415\u041C \u0391\u0392\u039F", "SysTEM ABO"},
      {"a lookalike with a mark composes", "\u0455\u0301", "\u015B"},
      {"another script: its lookalikes alone change", "\u041F\u0440\u0438\u0432\u0435\u0442",
       "\u041Fp\u0438\u0432e\u0442"},
      {"Chinese stays", "\u7CFB\u7EDF", "\u7CFB\u7EDF"},
      {"bytes that are no UTF-8", std::string("a\xFF") + "b", "a\uFFFDb"},
      {"a NUL byte", std::string("a\0b", 3), "ab"},
      {"nothing", "", ""},
  };
  for (const Case& c : cases) {
    const std::string folded = TextFold::fold(c.in);
    EXPECT_EQ(folded, c.out) << c.what;
    EXPECT_EQ(TextFold::fold(folded), folded) << c.what;
  }
}

}  // namespace
