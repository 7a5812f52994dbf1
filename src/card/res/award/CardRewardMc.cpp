#include "card/res/award/CardRewardMc.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

void icon(platform::Sprite& clip, const char* name, uint32_t color, const char* letter, double x, double y) {
  auto* s = clip.addNew<platform::Sprite>();
  s->setName(name);
  s->graphics().beginFill(color, 1);
  s->graphics().drawCircle(24, 24, 24);
  s->graphics().endFill();
  s->addChild(CardClips::text("txt_letter", 0, 10, 48, 30, 20, 0x000000, true))->setText(letter);
  s->setPosition(x, y);
}

}  // namespace

CardRewardMc::CardRewardMc() {
  setName("mc_CardReward");
  drawFramedPlate(graphics(), kWidth, kHeight, 24, 0x1E2A3A, 0.95, 3, 0xC8A050);
  for (const char* title : {"txt_congratulation", "txt_congratulation1", "txt_congratulation2"})
    addChild(CardClips::text(title, 40, 24, 520, 44, 32, 0xFFCC33, true));
  auto* head = addNew<platform::Sprite>();
  head->setName("mc_headIcon");
  drawFramedPlate(head->graphics(), 130, 130, 10, 0x000000, 0.4, 3, 0xC8A050);
  head->setPosition(235, 90);
  addChild(CardClips::text("txt_itemName", 40, 236, 520, 40, 28, 0xFFFFFF, true));
  icon(*this, "mc_money", 0xFFD040, "G", 200, 90);
  icon(*this, "mc_exp", 0x60C0FF, "XP", 200, 150);
  icon(*this, "mc_ticket", 0xFF9060, "T", 200, 90);
  icon(*this, "mc_cash", 0x80FF90, "$", 200, 150);
  icon(*this, "mc_point", 0xD080FF, "P", 200, 160);
  for (const char* counter : {"txt_money", "txt_exp", "txt_ticket", "txt_cash", "txt_point"})
    addChild(CardClips::text(counter, 260, 90, 200, 40, 30));
  addChild(CardClips::text("txt_pointFinished", 40, 170, 520, 60, 28, 0xFFFFFF, true));
}

}  // namespace card::res
