/*
 * Draws marks into a Graphics that the caller supplies, and builds badges and plates as sprites of
 * their own. The marks share the line style of that Graphics: the tick, cross and shackle leave
 * theirs set, the shield clears it, and the star, diamond and polygon draw with whatever is
 * current. Every plate goes through goldPlate, so a change there reaches all of them.
 */
#include "card/res/MarkShapes.h"

#include <cmath>

#include "card/res/FramedPlate.h"

namespace card::res {

// In the result badge the box is (13, 15, 23, 19): the stroke starts at (13, 24.5), turns at
// (21.28, 34) and ends at (36, 15).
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
  // Radius 22 plus half of the 3 wide rim gives 23.5, so the badge runs from 0.5 to 47.5 and stays
  // inside its 48.
  g.drawCircle(24, 24, 22);
  g.endFill();
  if (win)
    tick(g, 13, 15, 23, 19, 5, 0xFFFFFF);
  else
    cross(g, 15, 15, 18, 5, 0xFFFFFF);
  s->setMouseEnabled(false);
  return s;
}

void MarkShapes::star(platform::Graphics& g, double cx, double cy, double r, uint32_t colour, double alpha,
                      double inner) {
  g.beginFill(colour, alpha);
  // Ten points, 36 degrees apart, alternate between the outer and the inner radius. With r 10 and
  // inner 0.45 the first lies 10 straight above the centre and the second 4.5 from it, at about
  // (cx + 2.6, cy - 3.6).
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 == 0 ? r : r * inner;
    const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
    if (i == 0)
      g.moveTo(x, y);
    else
      g.lineTo(x, y);
  }
  g.endFill();
}

// A waist of h / 2 gives an even rhombus; a smaller one moves the widest part up, like a cut
// stone.
void MarkShapes::diamond(platform::Graphics& g, double x, double y, double w, double h, double waist, uint32_t colour) {
  g.beginFill(colour);
  g.moveTo(x + w / 2, y);
  g.lineTo(x + w, y + waist);
  g.lineTo(x + w / 2, y + h);
  g.lineTo(x, y + waist);
  g.lineTo(x + w / 2, y);
  g.endFill();
}

void MarkShapes::polygon(platform::Graphics& g, double cx, double cy, double r, int corners) {
  // Runs to corners inclusive, so that the last point falls on the first and closes the path: 6
  // corners make seven points. The count must be above zero, as the angle is divided by it.
  for (int i = 0; i <= corners; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / corners;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      g.moveTo(x, y);
    else
      g.lineTo(x, y);
  }
}

void MarkShapes::shackle(platform::Graphics& g, double left, double right, double top, double shoulder, double bottom,
                         double thickness, uint32_t colour) {
  const double middle = (left + right) / 2;
  g.lineStyle(thickness, colour);
  g.moveTo(left, bottom);
  g.lineTo(left, shoulder);
  // The control points sit at the outer top corners, so each curve leaves its side upright and
  // arrives level at the middle, where the halves join without a kink.
  g.curveTo(left, top, middle, top);
  g.curveTo(right, top, right, shoulder);
  g.lineTo(right, bottom);
}

void MarkShapes::shield(platform::Graphics& g, double left, double top, double right, double shoulder, double curve,
                        double tip, uint32_t colour) {
  const double middle = (left + right) / 2;
  g.lineStyle(3, 0xF2E2B0);
  g.beginFill(colour, 1);
  g.moveTo(left, top);
  g.lineTo(right, top);
  g.lineTo(right, shoulder);
  g.curveTo(right, curve, middle, tip);
  g.curveTo(left, curve, left, shoulder);
  g.lineTo(left, top);
  g.endFill();
  g.lineStyle();
}

std::unique_ptr<platform::Sprite> MarkShapes::screenPlate(const std::string& name, double w, double h, uint32_t fill) {
  return goldPlate(name, w, h, 14, fill, 1, 2);
}

platform::Sprite* MarkShapes::goldPlateAt(platform::DisplayObjectContainer& parent, const std::string& name, double x,
                                          double y, double w, double h, double radius, uint32_t fill, double fillAlpha,
                                          double rim) {
  // The parent takes ownership, and the pointer handed back is for further setup only.
  auto* p = parent.addChild(goldPlate(name, w, h, radius, fill, fillAlpha, rim));
  p->setPosition(x, y);
  p->setMouseEnabled(false);
  return p;
}

platform::Sprite* MarkShapes::panelPlate(platform::DisplayObjectContainer& parent, double x, double y, double w,
                                         double h, uint32_t fill) {
  return goldPlateAt(parent, "", x, y, w, h, 22, fill, 1, 3);
}

std::unique_ptr<platform::Sprite> MarkShapes::goldPlate(const std::string& name, double w, double h, double radius,
                                                        uint32_t fill, double fillAlpha, double rim) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  // The rim is drawn inside the size: with w 100 and rim 3 its line runs from 1.5 to 98.5, so its
  // outer edge meets 0 and 100. The mouse setting is left alone here.
  drawFramedPlate(s->graphics(), w, h, radius, fill, fillAlpha, rim, kGold);
  return s;
}

}  // namespace card::res
