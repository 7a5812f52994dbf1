#pragma once
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace card::res {

// The library bitmaps of the widgets and the reward slideshow, drawn with
// the embedded pictures but asked for only here: the chip marks (bmd_chipsBmd and its photo
// variant bmd_dungeonChipMaskBmd), the magic-chip picture (mc_ChipIcon) and
// the two item pictures (bmd_Award_Item_0, bmd_Award_Item_1). Each call
// gives a new bitmap, a copy of the one drawing; the callers keep one. Other names answer nullptr.
class CardPictures {
 public:
  static std::shared_ptr<platform::BitmapData> make(const std::string& name);
};

}  // namespace card::res
