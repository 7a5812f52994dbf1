/*
 * Builds a full-screen backdrop and framed push buttons purely from vector drawing, each handed to
 * the caller as a sprite without a parent.
 */
#include "card/res/illustrated/IllustratedClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"

namespace card::res {

std::unique_ptr<platform::Sprite> IllustratedClips::background() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("UI_BG");
  s->graphics().beginFill(0x10141C, 1);
  s->graphics().drawRect(0, 0, 960, 640);
  s->graphics().endFill();
  return s;
}

std::unique_ptr<platform::Sprite> IllustratedClips::button(const std::string& name, const std::string& label) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), 112, 50, 12, 0x2A4060, 1, 2, 0xC8A050);
  s->addChild(CardClips::text("txt_label", 0, 12, 112, 28, 20, 0xFFFFFF, true))->setText(label);
  s->setButtonMode(true);
  // With its children closed to the pointer, a tap on the caption counts as one on the button
  // itself.
  s->setMouseChildren(false);
  return s;
}

}  // namespace card::res
