#pragma once
#include <memory>

#include "platform/display/BitmapData.h"

namespace card::battle {

// The five race figures of the corps battle's fighters (bm_Race0 to
// bm_Race4): a small warrior in the race's colours, 56 by 36. The line-up's
// rows are 67 apart and each fighter's name stands above its figure, so a
// figure and its name take at most one row: a taller figure would lie
// under the name of the fighter below it.
struct CorpsRacePictures {
  static constexpr int kWidth = 56;
  static constexpr int kHeight = 36;
  static std::shared_ptr<platform::BitmapData> make(int race);
  // The figure's left edge relative to the fighter's point, by race.
  static double leftEdge(int race);
};

}  // namespace card::battle
