#pragma once
#include <cstdint>

namespace platform {
class DisplayObjectContainer;
}
namespace card::card {
class ItemBase;
}

namespace card::peakWar {

// The picture of a peak-war award (1 coins, 2 diamonds, 3 magic coins,
// 4 a card, 5 a rune, 6 card chips: this numbering is the peak war's own)
// put into a holder, size pixels square. A card or rune that the static
// tables lack gives no picture. Returns the card or rune widget, which a
// tap opens in the detail popup; none for the other kinds.
class PeakAwardPicture {
 public:
  static card::ItemBase* place(platform::DisplayObjectContainer& holder, int32_t type, int32_t value, double size,
                               int index = -1);
};

}  // namespace card::peakWar
