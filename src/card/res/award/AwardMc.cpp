/*
 * Lays out the pending-award box and one row of its list in their constructors, leaving the
 * wording of the texts to the view.
 */
#include "card/res/award/AwardMc.h"

#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"

namespace card::res {

AwardMc::AwardMc() {
  setName("AwardMc");
  drawFramedPlate(graphics(), kWidth, 640, 22, 0x2A1E14, 1, 3, 0xC8A050);
  // The list's well.
  graphics().lineStyle();
  // The well is 2 larger on each side than the list's 780 by 540 place at 20, 20.
  graphics().beginFill(0x140E0A, 0.8);
  graphics().drawRoundRect(18, kListTop - 2, 784, 544, 12);
  graphics().endFill();
  addStaticText(*this, "txt_MaxDay", 20, 570, 420, 30, 18);
  addStaticText(*this, "txt_num", 450, 570, 100, 30, 22);
  plainButton(*this, "btn_back", "BACK", 560, 574, 120, 54);
  plainButton(*this, "btn_get", "GET", 688, 574, 120, 54);
}

AwardItemMc::AwardItemMc() {
  setName("AwardItemMc");
  drawFramedPlate(graphics(), kWidth, kHeight, 18, 0x3A2A1C, 1, 3, 0x8A6A3A);
  auto* mark = addStaticText(*this, "txt_noreceive", 730, 100, 160, 40, 26);
  // Changes the colour on a copy of the current format, so the mark keeps its other text settings.
  platform::TextFormat f = mark->defaultTextFormat();
  f.color = 0xFFCC33;
  mark->setDefaultTextFormat(f);
}

}  // namespace card::res
