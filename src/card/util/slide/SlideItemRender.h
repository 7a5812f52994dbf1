#pragma once
#include "card/util/slide/AchSlide.h"

namespace card::util {

// What the items of a centre-snapping list implement: they are handed the
// data entry they show, with its position in the list's data.
class SlideItemRender {
 public:
  virtual ~SlideItemRender() = default;
  virtual void setItemData(const SlideDatum& data, int index) = 0;
};

}  // namespace card::util
