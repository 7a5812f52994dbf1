#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class TextFormatAlign { Left, Center, Right, Justify };

// Character and paragraph format of a stretch of text. Every field is
// optional: a format handed to setTextFormat changes only what it sets, and
// getTextFormat leaves unset whatever differs across the asked range.
struct TextFormat {
  std::optional<std::string> font;
  // Pixels.
  std::optional<double> size;
  // 0xRRGGBB.
  std::optional<uint32_t> color;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  // Paragraph alignment; a paragraph takes the alignment of its first character.
  std::optional<TextFormatAlign> align;
  // Extra pixels below each line.
  std::optional<double> leading;
  // Extra pixels after each character.
  std::optional<double> letterSpacing;
  // The link of the text (an <a href>); "event:..." links are the ones a
  // field's owner answers itself when tapped.
  std::optional<std::string> url;

  TextFormat() = default;
  TextFormat(std::string fontName, double fontSize, uint32_t rgb)
      : font(std::move(fontName)), size(fontSize), color(rgb) {}

  // The runtime's format for a new field: device font, 12 pixels, black.
  static TextFormat defaults() {
    TextFormat f("_sans", 12, 0);
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.align = TextFormatAlign::Left;
    f.leading = 0;
    f.letterSpacing = 0;
    return f;
  }

  // Fields set in over replace ours.
  void mergeFrom(const TextFormat& over) {
    if (over.font) font = over.font;
    if (over.size) size = over.size;
    if (over.color) color = over.color;
    if (over.bold) bold = over.bold;
    if (over.italic) italic = over.italic;
    if (over.underline) underline = over.underline;
    if (over.align) align = over.align;
    if (over.leading) leading = over.leading;
    if (over.letterSpacing) letterSpacing = over.letterSpacing;
    if (over.url) url = over.url;
  }
  TextFormat mergedWith(const TextFormat& over) const {
    TextFormat r = *this;
    r.mergeFrom(over);
    return r;
  }
  // Keeps only the fields on which both agree (for a format across a range).
  void intersectWith(const TextFormat& o) {
    if (font != o.font) font.reset();
    if (size != o.size) size.reset();
    if (color != o.color) color.reset();
    if (bold != o.bold) bold.reset();
    if (italic != o.italic) italic.reset();
    if (underline != o.underline) underline.reset();
    if (align != o.align) align.reset();
    if (leading != o.leading) leading.reset();
    if (letterSpacing != o.letterSpacing) letterSpacing.reset();
    if (url != o.url) url.reset();
  }

  bool operator==(const TextFormat& o) const = default;
};

}  // namespace platform
