/*
 * Builds the friend screens' parts from two shared helpers, one drawing a framed button with a
 * label and one making a text field that takes no mouse. The row and the count clip are put
 * together from these, while the panel is a bare plate. Every call makes a new object that the
 * caller owns, and only button labels get their words here.
 */
#include "card/res/friends/FriendClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"

namespace card::res {

std::unique_ptr<platform::Sprite> FriendClips::button(const std::string& name, const std::string& label, double width,
                                                      double height, uint32_t fill) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), width, height, 12, fill, 1, 2, 0xC8A050);
  // The label is 28 high and starts 14 above the middle, so it stays centred at any height: for 50
  // it spans 11 to 39.
  s->addChild(CardClips::text("txt_label", 0, height / 2 - 14, width, 28, 20, 0xFFFFFF, true))->setText(label);
  s->setButtonMode(true);
  // Keeps the label from becoming a tap's target in place of the button.
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::TextField> FriendClips::text(const std::string& name, double x, double y, double width,
                                                       double height, double size, uint32_t color) {
  auto t = CardClips::text(name, x, y, width, height, size, color);
  t->setMouseEnabled(false);
  return t;
}

std::unique_ptr<platform::Sprite> FriendClips::row() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_FriendItem");
  s->addChild(text("txt_friendName", 110, 14, 300, 34, 24));
  s->addChild(text("txt_level", 110, 56, 160, 30, 20, 0xFFE9A0));
  s->addChild(text("txt_rank", 290, 56, 120, 30, 20, 0xFFE9A0));
  s->addChild(text("txt_winRate", 430, 56, 120, 30, 20, 0xFFE9A0));
  // The buttons span 560 to 660 and 680 to 780, leaving 20 between them and 20 at the end of the
  // 800 wide row.
  s->addChild(button("presentBtn", "SEND", 100, 44, 0x2F6A3A))->setPosition(560, 28);
  s->addChild(button("getBtn", "TAKE", 100, 44, 0x6A5A2F))->setPosition(680, 28);
  return s;
}

std::unique_ptr<platform::Sprite> FriendClips::friendNum() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_friendNum");
  s->addChild(text("txt_friendNum", 0, 0, 300, 36, 26));
  s->setMouseChildren(false);
  s->setMouseEnabled(false);
  return s;
}

std::unique_ptr<platform::Sprite> FriendClips::panel(const std::string& name, double width, double height) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), width, height, 20, 0x1E2A3A, 1, 3, 0xC8A050);
  return s;
}

}  // namespace card::res
