#include "card/vo/arena/ExploreBonus.h"

#include <cctype>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::arena {

namespace {

// The whole number at the start of the text as the runtime's parseInt reads
// it (leading blanks, a sign, the digits up to the first other character);
// none when no digit is there or the number leaves the 64-bit range.
std::optional<int64_t> leadingNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace

ExploreBonus ExploreBonus::read(const platform::Json& texts) {
  ExploreBonus out;
  if (!texts.is_array()) return out;
  // The kinds in the order they are tested, with where the number starts.
  const struct {
    const char* word;
    size_t at;
    std::optional<int64_t> ExploreBonus::*slot;
  } kinds[] = {{"Coins", 6, &ExploreBonus::coins}, {"Exp", 4, &ExploreBonus::exp},   {"Card", 5, &ExploreBonus::card},
               {"Rune", 5, &ExploreBonus::rune},   {"Chip", 5, &ExploreBonus::chip}, {"Ticket", 7, &ExploreBonus::ticket},
               {"Cash", 5, &ExploreBonus::cash}};
  for (const platform::Json& entry : texts) {
    const std::string text = platform::toText(entry);
    for (const auto& kind : kinds) {
      if (text.find(kind.word) == std::string::npos) continue;
      const std::optional<int64_t> n = text.size() > kind.at ? leadingNumber(text.substr(kind.at)) : std::nullopt;
      // No reward is negative: such a figure is as unreadable as none.
      if (n && *n >= 0) out.*kind.slot = n;
      break;
    }
  }
  return out;
}

}  // namespace card::arena
