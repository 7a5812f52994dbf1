#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace card::util {

// Notices of one or more lines that float up from the middle of the screen
// and fade out (buffs, rewards, stamina of the team maze). Every call makes
// its own layer on top of the main clip; notices in quick succession
// overlap, and nothing cancels one.
class FloatTips {
 public:
  struct Line {
    std::string str;
    // 24-bit colour; 0 shows white.
    uint32_t color = 0;
  };

  static constexpr double kStartY = 250;
  static constexpr double kRise = 80;
  static constexpr double kRiseStep = 4;
  static constexpr double kRiseDelay = 100.0 / 60;
  static constexpr double kHold = 500;
  static constexpr double kFadeDelay = 1000.0 / 30;

  static FloatTips& getInstance();
  void showTips(const std::vector<Line>& lines);

 private:
  FloatTips() = default;
};

}  // namespace card::util
