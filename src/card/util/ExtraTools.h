#pragma once
#include <memory>
#include <optional>
#include <string>

namespace platform {
class BitmapData;
class TextField;
}  // namespace platform

namespace card::util {

// Text helpers that nearly every view uses to put its texts in.
class ExtraTools {
 public:
  // The smallest size the fitting shrinks a text to; a text that fits at no
  // size stops there instead of shrinking for ever.
  static constexpr int kSmallestFontSize = 1;

  // Puts the text into the field in the field's default format (choosing
  // the embedded font through FontUtil when a font name is given) and
  // shrinks the font one point at a time until the text fits: by height for
  // a multi-line field (height of the text plus 4 at most the field's height
  // before the call), by width for a single-line field, which afterwards
  // stays centred on its old middle. An absent field or text, or a field
  // without a parent, is left alone.
  static void setTextField(platform::TextField* field, const std::optional<std::string>& text,
                           const std::string& fontName = "");

  // A new bitmap (the caller's) showing the characters of str as the
  // embedded pictures named prefix + character, colspan pixels apart (a
  // negative colspan overlaps them); characters without a picture are
  // skipped. Without any picture the result is an empty 1 by 1 bitmap.
  static std::shared_ptr<platform::BitmapData> getNumberBitmapData(
      const std::string& str, const std::string& numberBitmapDataPrefixion = "FontStyle4_", double colspan = 0);
};

}  // namespace card::util
