#include "card/util/ExtraTools.h"

#include <cmath>

#include "card/util/FontUtil.h"
#include "platform/display/TextField.h"

namespace card::util {

namespace {

// The text's box needs 2 pixels of gutter on every side.
constexpr double kGutters = 4;

// One step of shrinking: the text again, the font again, the smaller size
// over the whole text, and the field as tall as the text.
void setAtSize(platform::TextField* field, const std::string& text, const std::string& fontName, int size) {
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
  const double h0 = field->height();
  field->setText(*text);
  field->setTextFormat(field->defaultTextFormat());
  if (!fontName.empty()) FontUtil::setEmbeddedFons(field, *text, fontName);
  if (text->empty()) return;

  int size = static_cast<int>(std::floor(field->getTextFormat().size.value_or(12)));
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
  field->setY(y1 + (h1 - field->height()) / 2);
}

}  // namespace card::util
