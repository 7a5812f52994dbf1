#include "card/res/card/CardPictures.h"

#include "card/res/pictures/EmbeddedPictures.h"

namespace card::res {

std::shared_ptr<platform::BitmapData> CardPictures::make(const std::string& name) {
  for (const char* known : {"bmd_chipsBmd", "bmd_dungeonChipMaskBmd", "mc_ChipIcon", "bmd_Award_Item_0",
                            "bmd_Award_Item_1"})
    if (name == known) return EmbeddedPictures::make(name);
  return nullptr;
}

}  // namespace card::res
