/*
 * Fits texts into fields by shrinking their font, and draws strings as rows of pictures.
 * setTextField measures the text at the default size first, then lets setAtSize reapply everything
 * one point smaller until the text fits or kSmallestFontSize is reached. getNumberBitmapData works
 * in two passes: the first collects pictures and measures, the second copies them into a bitmap of
 * that size.
 */
#include "card/util/ExtraTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "card/res/pictures/EmbeddedPictures.h"
#include "card/util/FontUtil.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::util {

namespace {

// The text's box needs 2 pixels of gutter on every side.
constexpr double kGutters = 4;

// One step of shrinking: the text again, the font again, the smaller size
// over the whole text, and the field as tall as the text.
void setAtSize(platform::TextField* field, const std::string& text, const std::string& fontName, int size) {
  // The order matters: setText falls back to the default format and setEmbeddedFons applies the
  // default size, so the smaller size has to go on last.
  field->setText(text);
  if (!fontName.empty()) FontUtil::setEmbeddedFons(field, text, fontName);
  platform::TextFormat format = field->defaultTextFormat();
  if (!fontName.empty() && field->embedFonts()) format.font = fontName;
  format.size = size;
  field->setTextFormat(format);
  field->setHeight(field->textHeight() + kGutters);
}

}  // namespace

void ExtraTools::setTextField(platform::TextField* field, const std::optional<std::string>& text,
                              const std::string& fontName) {
  if (!field || !field->parent() || !text) return;
  // Kept from before the call because setAtSize makes the field as tall as its text; compared with
  // the current height, any shrunken text would seem to fit.
  const double h0 = field->height();
  field->setText(*text);
  field->setTextFormat(field->defaultTextFormat());
  if (!fontName.empty()) FontUtil::setEmbeddedFons(field, *text, fontName);
  if (text->empty()) return;

  int size = static_cast<int>(std::floor(field->getTextFormat().size.value_or(12)));
  // Read after FontUtil has run, so a downward shift it gave the field is part of the position
  // being centred.
  const double y1 = field->y();
  const double h1 = field->height();

  if (field->multiline()) {
    while (field->textHeight() + kGutters > h0 && size > kSmallestFontSize) {
      --size;
      setAtSize(field, *text, fontName, size);
    }
    return;
  }
  if (field->textHeight() + kGutters > field->height()) field->setHeight(field->textHeight() + kGutters);
  while (field->textWidth() + kGutters > field->width() && size > kSmallestFontSize) {
    --size;
    setAtSize(field, *text, fontName, size);
  }
  // A field at y 100 that went from 30 high to 20 ends at 100 + (30 - 20) / 2 = 105.
  field->setY(y1 + (h1 - field->height()) / 2);
}

std::shared_ptr<platform::BitmapData> ExtraTools::getNumberBitmapData(const std::string& str,
                                                                      const std::string& numberBitmapDataPrefixion,
                                                                      double colspan) {
  struct Glyph {
    std::shared_ptr<platform::BitmapData> picture;
    bool last;
  };
  std::vector<Glyph> glyphs;
  double width = 0;
  int height = 0;
  for (size_t i = 0; i < str.size(); ++i) {
    auto picture = res::EmbeddedPictures::make(numberBitmapDataPrefixion + str[i]);
    if (!picture) continue;
    const bool last = i + 1 == str.size();
    // Three pictures 10 wide with colspan -2 give 8 + 8 + 10 = 26, and are drawn at x 0, 8 and 16.
    width += picture->width() + (last ? 0 : colspan);
    height = std::max(height, picture->height());
    glyphs.push_back({std::move(picture), last});
  }
  // A strongly negative colspan can also bring the width below 1, which gives the same empty
  // bitmap.
  if (glyphs.empty() || width < 1 || height < 1) return platform::BitmapData::create(1, 1, true, 0);
  auto out = platform::BitmapData::create(static_cast<int>(width), height, true, 0);
  double x = 0;
  for (const Glyph& g : glyphs) {
    const platform::Point at{std::floor(x), std::floor((height - g.picture->height()) / 2.0)};
    out->copyPixels(*g.picture, g.picture->rect(), at, nullptr, {}, true);
    x += g.picture->width() + colspan;
  }
  return out;
}

}  // namespace card::util
