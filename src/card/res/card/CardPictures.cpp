#include "card/res/card/CardPictures.h"

#include "card/res/pictures/EmbeddedPictures.h"
#include "platform/display/BitmapData.h"

namespace card::res {

std::shared_ptr<platform::BitmapData> CardPictures::make(const std::string& name) {
  for (const char* known :
       {"bmd_chipsBmd", "bmd_dungeonChipMaskBmd", "mc_ChipIcon", "bmd_Award_Item_0", "bmd_Award_Item_1"})
    if (name == known) {
      // Each is a bitmap of its own, as a library picture is, copied from
      // the one drawing.
      auto drawing = EmbeddedPictures::make(name);
      return drawing ? drawing->clone() : nullptr;
    }
  return nullptr;
}

}  // namespace card::res
