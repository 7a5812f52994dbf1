/*
 * Names the screen and turns a tapped control's name into the number sent with "peakArena".
 */
#include "card/view/peakArena/PeakArenaUI.h"

namespace card::peakArena {

PeakArenaUI::PeakArenaUI() { setName("PeakArenaUI"); }

void PeakArenaUI::peakArenaTapped(const std::string& controlName) {
  // Only the last character counts: "row3" gives 3, "row12" gives 2, an empty name or another
  // ending 0.
  const char last = controlName.empty() ? '0' : controlName.back();
  callMethod("peakArena", last >= '0' && last <= '9' ? last - '0' : 0);
}

}  // namespace card::peakArena
