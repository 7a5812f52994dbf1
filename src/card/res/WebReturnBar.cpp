/*
 * Supplies a return bar under the requested name, from the assets if possible and drawn in code
 * otherwise.
 */
#include "card/res/WebReturnBar.h"

#include "platform/assets/Assets.h"
#include "platform/display/Sprite.h"

namespace card::res {

std::unique_ptr<platform::DisplayObject> WebReturnBar::make(const std::string& name) {
  if (auto factory = platform::Assets::instance().clip(name)) {
    // A factory that yields nothing falls through to the drawn bar, just like a missing one.
    if (auto clip = factory()) {
      clip->setName(name);
      return clip;
    }
  }
  bool top = name == TOP;
  double w = top ? TOP_WIDTH : SIDE_WIDTH;
  double h = top ? TOP_HEIGHT : SIDE_HEIGHT;
  auto bar = std::make_unique<platform::Sprite>();
  bar->setName(name);
  bar->setButtonMode(true);
  auto& g = bar->graphics();
  g.beginFill(name == SIDE_TIPSORA ? 0x2a3b5c : 0x3a2a1c);
  g.drawRect(0, 0, w, h);
  g.endFill();
  // A back arrow in the middle of the bar.
  double cx = w / 2, cy = top ? h / 2 : 60;
  // For the top bar the middle is (60, 29): the arrow's tip lies at (50, 29) and its arms end at x
  // 74, y 13 and 45.
  g.lineStyle(4, 0xf0d890);
  g.moveTo(cx + 14, cy - 16);
  g.lineTo(cx - 10, cy);
  g.lineTo(cx + 14, cy + 16);
  return bar;
}

}  // namespace card::res
