#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

namespace platform {

namespace utf8 {
// Invalid or truncated sequences become U+FFFD, so no input is refused.
std::u32string decode(const std::string& s);
// The character at s[i], read as decode reads it, with i moved past it; a
// sequence that would reach end or beyond is one broken byte.
char32_t next(const std::string& s, size_t& i, size_t end = std::string::npos);
std::string encode(const std::u32string& s);
void append(std::string& out, char32_t c);
}  // namespace utf8

// A stretch of text with one fully resolved format.
struct TextSpan {
  std::u32string text;
  TextFormat format;
};

// The small html subset text fields take: <b>, <i>, <u>, <br>, <font color
// size face>, <p align>, the entities &lt; &gt; &amp; &quot; &apos; &nbsp;
// and numeric ones. <a> keeps its inner text, <img> is dropped. Any other
// tag, and any '<' or '&' that does not open well-formed markup, is shown
// as the text it is. Parsing never fails.
class HtmlText {
 public:
  // base is the format of text outside any tag.
  static std::vector<TextSpan> parse(const std::string& html, const TextFormat& base);
  // The start of html that shows no more than maxChars characters (line
  // and paragraph breaks among them), as parse reads it: cut where a
  // character, an entity or a tag ends, so that it shows just the first
  // maxChars characters of what html shows. A tag it leaves open stays
  // open.
  static std::string firstChars(const std::string& html, size_t maxChars);
  // Markup that parses back to the same spans (format fields equal to
  // base are left out).
  static std::string build(const std::vector<TextSpan>& spans, const TextFormat& base);
  static std::string escape(const std::u32string& text);
};

}  // namespace platform
