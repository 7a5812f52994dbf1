#include "card/view/arena/ThiefDetailBar.h"

#include "card/res/FramedPlate.h"
#include "card/res/arena/ArenaClips.h"
#include "card/view/arena/ArenaUI.h"
#include "card/vo/arena/ThiefInfoVo.h"
#include "platform/display/TextField.h"

namespace card::arena {

ThiefDetailBar::ThiefDetailBar() {
  setName("mc_ThiefDetailBar");
  res::drawFramedPlate(graphics(), res::ArenaClips::kListWidth, 420, 16, 0x1A2636, 0.95, 2, 0xC8A050);
  addChild(res::ArenaClips::text("txt_name", 30, 30, 600, 40, 30));
  addChild(res::ArenaClips::text("txt_hp", 30, 100, 600, 36, 24));
  addChild(res::ArenaClips::text("txt_time", 30, 150, 600, 36, 24, 0xFFE9A0));
}

ThiefDetailBar::~ThiefDetailBar() = default;

platform::TextField* ThiefDetailBar::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(getChildByName(name));
}

void ThiefDetailBar::update(const std::shared_ptr<ThiefInfoVo>& vo) {
  vo_ = vo;
  if (!vo) return;
  field("txt_name")->setText(vo->NickName + "  LEVEL." + std::to_string(vo->Level));
  field("txt_hp")->setText(std::to_string(vo->HPCurrent) + "/" + std::to_string(vo->HPCount));
  setTime(vo->FleeTime);
}

void ThiefDetailBar::setTime(int seconds) { field("txt_time")->setText(ArenaUI::formToTimeString(seconds)); }

void ThiefDetailBar::dispose() { vo_.reset(); }

}  // namespace card::arena
