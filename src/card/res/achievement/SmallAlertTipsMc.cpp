#include "card/res/achievement/SmallAlertTipsMc.h"

#include "card/res/FramedPlate.h"
#include "platform/display/TextField.h"

namespace card::achievement {

SmallAlertTipsMc::SmallAlertTipsMc() {
  setName("ui_smallAlertTips");
  auto back = std::make_unique<platform::Sprite>();
  back->setName("mc_back");
  back_ = addChild(std::move(back));
  setBackWidth(kBackWidth);

  auto tips = std::make_unique<platform::TextField>();
  tips->setName("txt_tips");
  tips->setSelectable(false);
  platform::TextFormat format("_sans", 20, 0xFFE9A8);
  format.align = platform::TextFormatAlign::Center;
  tips->setDefaultTextFormat(format);
  tips->setWidth(kFieldWidth);
  tips->setHeight(30);
  tips->setPosition((kBackWidth - kFieldWidth) / 2, kTextTop);
  tips_ = addChild(std::move(tips));
  setMouseEnabled(false);
  setMouseChildren(false);
}

void SmallAlertTipsMc::setBackWidth(double width) {
  platform::Graphics& g = back_->graphics();
  g.clear();
  // Its top lies above the screen's edge when the toast is down, so only
  // the lower, rounded part shows.
  res::drawFramedPlate(g, width, kHeight, 18, 0x14202E, 1, 2, 0xC8A050);
}

}  // namespace card::achievement
