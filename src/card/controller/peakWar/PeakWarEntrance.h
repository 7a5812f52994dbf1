#pragma once

#include "platform/core/Settings.h"

namespace card::peakWar {

// The peak war's test entrance: a row of the lobby's event list (the row
// after MainView's fixed ones), shown only while the setting is on.
struct PeakWarEntrance {
  static constexpr int ROW = 6;
  static constexpr const char* SETTING = "peakwar_entrance";
  static bool shown() { return platform::Settings::instance().getFlag(SETTING, false); }
};

}  // namespace card::peakWar
