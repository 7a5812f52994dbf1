#pragma once
#include <memory>

#include "platform/display/BitmapData.h"

namespace card::battle {

// The five race figures of the corps battle's fighters (bm_Race0 to
// bm_Race4): a small warrior in the race's colours, 56 by 80.
struct CorpsRacePictures {
  static constexpr int kWidth = 56;
  static constexpr int kHeight = 80;
  static std::shared_ptr<platform::BitmapData> make(int race);
  // The figure's left edge relative to the fighter's point, by race.
  static double leftEdge(int race);
};

}  // namespace card::battle
