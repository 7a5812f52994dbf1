#pragma once
#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

namespace platform {

namespace utf8 {
// Invalid or truncated sequences become U+FFFD, so no input is refused.
std::u32string decode(const std::string& s);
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
  // Markup that parses back to the same spans (format fields equal to
  // base are left out).
  static std::string build(const std::vector<TextSpan>& spans, const TextFormat& base);
  static std::string escape(const std::u32string& text);
};

}  // namespace platform
