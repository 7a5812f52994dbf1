#pragma once

#include <string>

namespace card::arena {

// The arena's one screen. So far it offers the countdown formatter that
// screens of many features use; the screen itself comes with the arena.
class ArenaUI {
 public:
  // A count of seconds as "h:mm:ss", hours only when there are any and
  // never wrapped into days; "00:00" below zero. The seconds keep their
  // fraction (5.5 gives "00:05.5").
  static std::string formToTimeString(double seconds, const std::string& hourSep = ":",
                                      const std::string& minuteSep = ":");
};

}  // namespace card::arena
