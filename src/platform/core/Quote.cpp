/*
 * Builds a quoted, escaped and length-limited copy of a text.
 */
#include "platform/core/Quote.h"

#include <cstdio>

namespace platform {

std::string quoteForMessage(std::string_view text, size_t maxShown) {
  std::string out = "'";
  // maxShown counts input bytes, not output: a newline counts once but adds the four characters
  // \x0A.
  for (size_t i = 0; i < text.size() && i < maxShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7F || c == '\\' || c == '\'') {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", c);
      out += esc;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > maxShown) out += "...";
  return out + "'";
}

}  // namespace platform
