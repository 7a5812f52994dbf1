/*
 * Holds one pause flag shared by all lists of this class, and numbers a held item by its place.
 */
#include "card/util/slide/HorizontalAchSlide.h"

#include <algorithm>

namespace card::util {

namespace {
bool classPause = false;
}

void HorizontalAchSlide::pause() { classPause = true; }
void HorizontalAchSlide::restart() { classPause = false; }
bool HorizontalAchSlide::classWidePaused() { return classPause; }

// With startIndex 5, the third held item gives 7 and an unknown one 4.
int HorizontalAchSlide::getClickValue(const platform::DisplayObject* item) const {
  auto it = std::find(currentItems.begin(), currentItems.end(), item);
  if (it == currentItems.end()) return startIndex - 1;
  return startIndex + static_cast<int>(it - currentItems.begin());
}

}  // namespace card::util
