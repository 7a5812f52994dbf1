/*
 * Cuts a text at each separator in one pass: "a,,b" at ',' gives "a", "" and "b".
 */
#include "platform/core/Split.h"

namespace platform {

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  // After a trailing separator from equals the size, and substr gives the empty last part.
  parts.push_back(text.substr(from));
  return parts;
}

}  // namespace platform
