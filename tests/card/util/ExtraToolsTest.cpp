/*
 * Checks how ExtraTools fits a text into a field and how it joins digit pictures into one bitmap.
 * The expected sizes are not fixed numbers: measure() lays out the same text in a separate probe
 * field, so the tests hold whatever metrics the device font has. The fixture puts its fields under
 * a parent, because a field outside a tree is not touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "card/res/pictures/EmbeddedPictures.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {

using card::util::ExtraTools;
using platform::TextField;

// The width and height of a text laid out alone at a size.
struct Measure {
  double width, height;
};
// Has to use the same font as field(), or the measured sizes would say nothing about the field
// under test.
Measure measure(const std::string& text, int size, bool wrap = false, double width = 100) {
  TextField probe;
  probe.setDefaultTextFormat(platform::TextFormat("_sans", size, 0));
  probe.setWordWrap(wrap);
  probe.setWidth(width);
  probe.setText(text);
  return {probe.textWidth(), probe.textHeight()};
}

class ExtraToolsTest : public ::testing::Test {
 protected:
  // A multiline field also wraps at its width, so it is fitted by height, while a single line is
  // fitted by width.
  TextField* field(double w, double h, int size, bool multiline = false) {
    auto* f = parent.addNew<TextField>();
    f->setDefaultTextFormat(platform::TextFormat("_sans", size, 0xffffff));
    f->setWidth(w);
    f->setHeight(h);
    f->setMultiline(multiline);
    f->setWordWrap(multiline);
    return f;
  }
  ~ExtraToolsTest() override { card::util::FontUtil::resetForTests(); }
  platform::Sprite parent;
};

TEST_F(ExtraToolsTest, AFieldOutsideTheTreeOrWithoutTextIsLeftAlone) {
  TextField loose;
  loose.setText("old");
  // This field has no parent, so the call changes nothing. The null field below is accepted in the
  // same way.
  ExtraTools::setTextField(&loose, std::string("new"));
  EXPECT_EQ(loose.text(), "old");
  ExtraTools::setTextField(nullptr, std::string("new"));

  TextField* f = field(200, 30, 20);
  f->setText("old");
  // No text at all leaves the old text in place, unlike an empty text, which clears the field.
  ExtraTools::setTextField(f, std::nullopt);
  EXPECT_EQ(f->text(), "old");
  ExtraTools::setTextField(f, std::string("new"));
  EXPECT_EQ(f->text(), "new");
}

TEST_F(ExtraToolsTest, ASingleLineFieldShrinksToTheFirstSizeThatFitsAndStaysOnItsMiddle) {
  const std::string text = "Legion donation reward";
  // The added 4 is the margin a field needs around its text, so a width of measured text plus 4
  // would just fit.
  const double width = measure(text, 20).width + 4 - 10;  // 10 pixels too narrow at 20
  TextField* f = field(width, 40, 20);
  f->setY(100);
  ExtraTools::setTextField(f, text);

  // Repeats the search independently: starting at 20, the size drops one point at a time until the
  // text plus its margin fits.
  int expected = 20;
  while (measure(text, expected).width + 4 > width) --expected;
  ASSERT_LT(expected, 20);
  EXPECT_EQ(f->getTextFormat().size, std::optional<double>(expected));
  EXPECT_DOUBLE_EQ(f->width(), width);
  EXPECT_NEAR(f->height(), measure(text, expected).height + 4, 1e-9);
  // The field was 40 high at y 100, so its middle was at 120. The height shrinks to the text, and
  // y moves down to keep that middle.
  EXPECT_NEAR(f->y() + f->height() / 2, 100 + 20, 1e-9);
}

TEST_F(ExtraToolsTest, ATextThatFitsKeepsItsSizePlaceAndHeight) {
  TextField* f = field(400, 40, 20);
  f->setY(50);
  ExtraTools::setTextField(f, std::string("Short"));
  EXPECT_EQ(f->getTextFormat().size, std::optional<double>(20));
  EXPECT_DOUBLE_EQ(f->y(), 50);
  // The height is not cut down to the text when no shrinking was needed.
  EXPECT_DOUBLE_EQ(f->height(), 40);
}

TEST_F(ExtraToolsTest, AMultiLineFieldKeepsItsWidthAndShrinksByHeight) {
  const std::string text =
      "Your deck holds more cards than its cost allows. Remove a card or raise your level to carry more.";
  TextField* f = field(200, 60, 24, true);
  ExtraTools::setTextField(f, text);
  EXPECT_DOUBLE_EQ(f->width(), 200);
  EXPECT_LE(f->textHeight() + 4, 60);
  int size = static_cast<int>(*f->getTextFormat().size);
  // Guards the test itself: if the text fitted at 24, the check on the next larger size would
  // prove nothing.
  ASSERT_LT(size, 24);
  // One point larger would not have fitted.
  EXPECT_GT(measure(text, size + 1, true, 200).height + 4, 60);
}

TEST_F(ExtraToolsTest, AnEmptyTextClearsTheFieldBeforeAnyFitting) {
  TextField* f = field(10, 10, 30);
  f->setText("something long that would not fit");
  ExtraTools::setTextField(f, std::string(""));
  EXPECT_EQ(f->text(), "");
  // An empty text returns before the fitting, so neither the size nor the height of this far too
  // small field is adjusted.
  EXPECT_DOUBLE_EQ(f->height(), 10);
}

TEST_F(ExtraToolsTest, ATextThatFitsAtNoSizeStopsAtTheSmallestSize) {
  // One pixel can hold no letter at any size, so the search must end at the lower limit, both by
  // width and, below, by height.
  TextField* f = field(1, 30, 12);
  ExtraTools::setTextField(f, std::string("WWWWWWWWWW"));
  EXPECT_EQ(f->getTextFormat().size, std::optional<double>(ExtraTools::kSmallestFontSize));
  TextField* m = field(1, 1, 12, true);
  ExtraTools::setTextField(m, std::string("W W W W W W W W W W W W"));
  EXPECT_EQ(m->getTextFormat().size, std::optional<double>(ExtraTools::kSmallestFontSize));
}

TEST_F(ExtraToolsTest, TheNamedFontIsChosenForTheText) {
  ASSERT_TRUE(card::util::FontUtil::registerEditionFonts());
  TextField* f = field(300, 30, 16);
  ExtraTools::setTextField(f, std::string("Gold 120"), "MicroBlack_EN");
  EXPECT_TRUE(f->embedFonts());
  EXPECT_EQ(f->getTextFormat().font, std::optional<std::string>("MicroBlack_EN"));
  // The added character is missing from the named font, so the whole field goes back to the device
  // font, including the letters the named font has.
  ExtraTools::setTextField(f, std::string("Gold \xE9\xBE\x8D"), "MicroBlack_EN");
  EXPECT_FALSE(f->embedFonts());
  EXPECT_EQ(f->getTextFormat().font, std::optional<std::string>("_sans"));
}

TEST(NumberBitmapTest, DigitPicturesAreSetSideBySideColspanApart) {
  auto one = card::res::EmbeddedPictures::make("FontStyle3_1");
  auto two = card::res::EmbeddedPictures::make("FontStyle3_2");
  ASSERT_TRUE(one && two);
  auto joined = ExtraTools::getNumberBitmapData("12", "FontStyle3_", -4);
  // A negative gap makes the pictures overlap: the joined width is the sum of both widths less 4,
  // and the height is that of the taller picture.
  EXPECT_EQ(joined->width(), one->width() + two->width() - 4);
  EXPECT_EQ(joined->height(), std::max(one->height(), two->height()));
  auto spaced = ExtraTools::getNumberBitmapData("12?", "FontStyle4_", 3);
  auto a = card::res::EmbeddedPictures::make("FontStyle4_1");
  auto b = card::res::EmbeddedPictures::make("FontStyle4_2");
  // The character without a picture is skipped; the gap follows each drawn
  // character but the last character of the text.
  EXPECT_EQ(spaced->width(), a->width() + 3 + b->width() + 3);
  // The skipped character adds no gap of its own, so only the 3 pixels after the first digit are
  // counted.
  EXPECT_EQ(ExtraTools::getNumberBitmapData("1?2", "FontStyle4_", 3)->width(), a->width() + 3 + b->width());
  auto none = ExtraTools::getNumberBitmapData("", "FontStyle4_");
  // An empty text still gives a bitmap, one pixel wide, so the caller has no null to deal with.
  EXPECT_EQ(none->width(), 1);
}

}  // namespace
