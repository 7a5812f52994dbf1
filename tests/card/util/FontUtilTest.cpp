/*
 * Checks how FontUtil chooses between an embedded edition font and the device font for a text
 * field. A font is used only if it can show the whole text; otherwise the field falls back and the
 * miss is reported through a callback, which the fixture records. The edition fonts are registered
 * once for the suite, while the callback is set anew for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "card/util/FontUtil.h"
#include "platform/assets/Assets.h"
#include "platform/display/Fonts.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {

using card::util::FontUtil;

class FontUtilTest : public ::testing::Test {
 protected:
  // The tests rely on this single registration outlasting the reset that the destructor makes
  // after each of them.
  static void SetUpTestSuite() { ASSERT_TRUE(FontUtil::registerEditionFonts()) << "fonts-dejavu-core is needed"; }
  FontUtilTest() {
    // The callback captures this fixture, so the reset in the destructor must come before the
    // fixture is gone.
    FontUtil::setMissFunc(
        [this](const std::string& font, const std::string& text) { misses.emplace_back(font, text); });
  }
  ~FontUtilTest() override { FontUtil::resetForTests(); }
  std::vector<std::pair<std::string, std::string>> misses;
};

TEST_F(FontUtilTest, EditionFontsAreRegisteredUnderTheEditionNames) {
  EXPECT_TRUE(platform::Fonts::hasFont("MicroBlack_EN"));
  EXPECT_TRUE(platform::Fonts::hasFont("141-CAI978_EN"));
  EXPECT_EQ(platform::Fonts::familyOf("141-CAI978_EN"), std::optional<std::string>("DejaVu Sans Mono"));
  EXPECT_TRUE(platform::Assets::instance().font("MicroBlack_EN").has_value());
}

TEST_F(FontUtilTest, AnswersByEveryGlyphOfTheText) {
  struct Case {
    std::string text, font;
    bool displayable;
  };
  const Case cases[] = {
      {"Hello, Knight 42!", "MicroBlack_EN", true},
      {"Line one\nline two\r\n\tand a tab\\", "MicroBlack_EN", true},  // breaks, tabs and backslashes aside
      {"", "MicroBlack_EN", true},
      {"Dragon\xE9\xBE\x8D", "MicroBlack_EN", false},  // a CJK character the text font lacks
      {"0123456789", "141-CAI978_EN", true},
      {"abc", "NoSuchFont", false},
      {"\xE0\xB8\x81\xE0\xB8\xB2", "MicroBlack_THAI", true},  // always yes, never embedded here
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that one failed text is seen to report exactly one miss, with the
    // font first and the text second.
    misses.clear();
    EXPECT_EQ(FontUtil::fontCanDisplay(c.text, c.font), c.displayable) << c.text << " / " << c.font;
    if (c.displayable) {
      EXPECT_TRUE(misses.empty()) << c.text;
    } else {
      ASSERT_EQ(misses.size(), 1u) << c.text;
      EXPECT_EQ(misses[0], std::make_pair(c.font, c.text));
    }
  }
}

TEST_F(FontUtilTest, OneMissingGlyphSendsTheWholeFieldToTheDeviceFont) {
  platform::TextField field;
  platform::TextFormat format("_sans", 18, 0x123456);
  field.setDefaultTextFormat(format);

  const std::string nick = "Knight\xE9\xBE\x8D";
  // The text is set before the font is chosen, as the choice is applied to the text already in the
  // field.
  field.setText(nick);
  FontUtil::setEmbeddedFons(&field, nick, "MicroBlack_EN");
  EXPECT_FALSE(field.embedFonts());
  EXPECT_EQ(field.getTextFormat().font, std::optional<std::string>("_sans"));
  EXPECT_EQ(misses.size(), 1u);

  field.setText("Knight");
  FontUtil::setEmbeddedFons(&field, "Knight", "MicroBlack_EN");
  // The fallback is not permanent: the next text that the font can show is embedded again, and no
  // further miss is added.
  EXPECT_TRUE(field.embedFonts());
  EXPECT_EQ(field.getTextFormat().font, std::optional<std::string>("MicroBlack_EN"));
  EXPECT_EQ(field.getTextFormat().size, std::optional<double>(18));
  // The default format keeps its own font: a new text starts from it again.
  EXPECT_EQ(field.defaultTextFormat().font, std::optional<std::string>("_sans"));
  EXPECT_EQ(misses.size(), 1u);
}

TEST_F(FontUtilTest, TheJapaneseFontMovesAFieldDownOnceUnlessItKeepsItsPlace) {
  platform::Sprite parent;
  parent.setName("panel");
  auto* a = parent.addNew<platform::TextField>();
  a->setName("txt_a");
  a->setY(10);
  auto* b = parent.addNew<platform::TextField>();
  b->setName("txt_b");
  b->setY(10);
  // Three calls move the field by 4 once, from 10 to 14; without that rule it would end at 22.
  for (int i = 0; i < 3; ++i) FontUtil::setEmbeddedFons(a, "abc", "MicroBlack_JP");
  EXPECT_DOUBLE_EQ(a->y(), 14);
  // The last argument keeps the field in its place.
  FontUtil::setEmbeddedFons(b, "abc", "MicroBlack_JP", true);
  EXPECT_DOUBLE_EQ(b->y(), 10);
  FontUtil::setEmbeddedFons(b, "abc", "MicroBlack_EN");
  EXPECT_DOUBLE_EQ(b->y(), 10);
  // Keeping its place earlier did not use up the move: the first call without that argument still
  // takes the field from 10 to 14.
  FontUtil::setEmbeddedFons(b, "abc", "MicroBlack_JP");
  EXPECT_DOUBLE_EQ(b->y(), 14);
}

}  // namespace
