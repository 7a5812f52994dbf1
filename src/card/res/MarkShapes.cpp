#include "card/res/MarkShapes.h"

#include "card/res/FramedPlate.h"

namespace card::res {

void MarkShapes::tick(platform::Graphics& g, double x, double y, double w, double h, double thickness,
                      uint32_t colour) {
  g.lineStyle(thickness, colour);
  g.moveTo(x, y + h * 0.5);
  g.lineTo(x + w * 0.36, y + h);
  g.lineTo(x + w, y);
}

void MarkShapes::cross(platform::Graphics& g, double x, double y, double size, double thickness, uint32_t colour) {
  g.lineStyle(thickness, colour);
  g.moveTo(x, y);
  g.lineTo(x + size, y + size);
  g.moveTo(x + size, y);
  g.lineTo(x, y + size);
}

std::unique_ptr<platform::Sprite> MarkShapes::resultBadge(const std::string& name, bool win) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  platform::Graphics& g = s->graphics();
  g.lineStyle(3, 0xFFFFFF);
  g.beginFill(win ? 0x2E9A48 : 0xB83232, 1);
  g.drawCircle(24, 24, 22);
  g.endFill();
  if (win)
    tick(g, 13, 15, 23, 19, 5, 0xFFFFFF);
  else
    cross(g, 15, 15, 18, 5, 0xFFFFFF);
  s->setMouseEnabled(false);
  return s;
}

std::unique_ptr<platform::Sprite> MarkShapes::goldPlate(const std::string& name, double w, double h, double radius,
                                                        uint32_t fill, double fillAlpha, double rim) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), w, h, radius, fill, fillAlpha, rim, kGold);
  return s;
}

}  // namespace card::res
