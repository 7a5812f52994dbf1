/*
 * Builds the story panel once, in its constructor: a text box at the panel's origin and two name
 * plates over it, with the texts left empty for the panel's user to fill.
 */
#include "card/res/story/DialogPanelMc.h"

#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "platform/display/TextField.h"

namespace card::res {

DialogPanelMc::DialogPanelMc() {
  setName("mc_DialogPanel");
  auto* content = addNew<platform::Sprite>();
  content->setName("mc_content");
  drawFramedPlate(content->graphics(), kContentWidth, kContentHeight, 20, 0x141C28, 1, 3, 0xC8A050);
  platform::TextField* chat = addStaticText(*content, "txt_chat", 40, 24, kContentWidth - 80, 100, 24, true);
  chat->setDefaultTextFormat(platform::TextFormat("_sans", 24, 0xFFFFFF));
  // Both plates start at the panel's origin and hold a field of the same name, so reach txt_name
  // through its plate.
  for (const char* name : {"mc_leftSideTalker", "mc_rightSideTalker"}) {
    auto* plate = addNew<platform::Sprite>();
    plate->setName(name);
    drawFramedPlate(plate->graphics(), kPlateWidth, kPlateHeight, 14, 0x6A3A18, 1, 2, 0xC8A050);
    platform::TextField* t = addStaticText(*plate, "txt_name", 8, 6, kPlateWidth - 16, 32, 22);
    platform::TextFormat f("_sans", 22, 0xFFE080);
    f.align = platform::TextFormatAlign::Center;
    t->setDefaultTextFormat(f);
  }
}

}  // namespace card::res
