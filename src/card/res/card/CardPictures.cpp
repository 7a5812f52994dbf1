#include "card/res/card/CardPictures.h"

#include "card/res/FramedPlate.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

std::shared_ptr<platform::BitmapData> drawn(int w, int h, uint32_t fill, double alpha, uint32_t rim,
                                            const std::string& label) {
  platform::Sprite s;
  drawFramedPlate(s.graphics(), w, h, 8, fill, alpha, 2, rim);
  auto& t = *s.addNew<platform::TextField>();
  platform::TextFormat f("_sans", std::max(10, h / 4), 0xFFFFFF);
  f.align = platform::TextFormatAlign::Center;
  t.setDefaultTextFormat(f);
  t.setWidth(w);
  t.setHeight(h / 2.0);
  t.setY(h / 4.0);
  t.setText(label);
  auto bmd = platform::BitmapData::create(w, h, true, 0);
  bmd->draw(s);
  return bmd;
}

}  // namespace

std::shared_ptr<platform::BitmapData> CardPictures::make(const std::string& name) {
  if (name == "bmd_chipsBmd") return drawn(105, 120, 0x6030A0, 0.45, 0xD0A0FF, "CHIP");
  if (name == "bmd_dungeonChipMaskBmd") return drawn(98, 98, 0x6030A0, 0.45, 0xD0A0FF, "CHIP");
  if (name == "mc_ChipIcon") return drawn(100, 100, 0x3060C0, 1, 0xA0D0FF, "MAGIC");
  if (name == "bmd_Award_Item_0") return drawn(60, 60, 0x208060, 1, 0xA0FFD0, "ITEM");
  if (name == "bmd_Award_Item_1") return drawn(60, 60, 0x20A0C0, 1, 0xA0F0FF, "CRYSTAL");
  return nullptr;
}

}  // namespace card::res
