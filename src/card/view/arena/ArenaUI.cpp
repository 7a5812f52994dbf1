#include "card/view/arena/ArenaUI.h"

#include <charconv>
#include <cmath>

namespace card::arena {

namespace {

// The shortest text that reads back as the same number, as the runtime's
// number-to-text gives it ("5", "5.5").
std::string plain(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string twoDigits(double v) { return (v < 10 ? "0" : "") + plain(v); }

}  // namespace

std::string ArenaUI::formToTimeString(double seconds, const std::string& hourSep, const std::string& minuteSep) {
  // Not a number, or too large to count in hours, reads as nothing left.
  if (!(seconds >= 0) || !std::isfinite(seconds)) return "00:00";
  const double hours = std::floor(seconds / 3600);
  const double minutes = std::fmod(std::floor(seconds / 60), 60);
  const double rest = std::fmod(seconds, 60);
  std::string out;
  if (hours > 0) out = plain(hours) + hourSep;
  return out + twoDigits(minutes) + minuteSep + twoDigits(rest);
}

}  // namespace card::arena
