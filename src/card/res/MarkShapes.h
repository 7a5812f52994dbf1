#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The marks that the war zone's, the peak war's, the faction battle's, the
// cross-server battle's, the ranked arena's and the legion's clips draw
// alike: a tick for a win or a placed stake, a cross for a loss, the round
// result badge made of them, a star, gems, a padlock's shackle, and plates
// with a gold rim.
struct MarkShapes {
  static constexpr uint32_t kGold = 0xC8A050;

  // A tick stroked inside the box (x, y, w, h): from the middle of its left
  // side down to its bottom, a third of the way across, and up to its top
  // right corner.
  static void tick(platform::Graphics& g, double x, double y, double w, double h, double thickness, uint32_t colour);
  // A cross stroked corner to corner over the square (x, y, size).
  static void cross(platform::Graphics& g, double x, double y, double size, double thickness, uint32_t colour);
  // A round badge 48 wide: a white tick on green for a win, a white cross
  // on red for a loss. It takes no mouse.
  static std::unique_ptr<platform::Sprite> resultBadge(const std::string& name, bool win);
  // A five-pointed star of the outer radius r centred at (cx, cy), one
  // point up, filled with the colour; its inner corners lie at inner times
  // r from the centre.
  static void star(platform::Graphics& g, double cx, double cy, double r, uint32_t colour, double alpha = 1,
                   double inner = 0.45);
  // A gem of the colour filling the box (x, y, w, h): a rhombus from the
  // middle of its top out to its sides at waist from the top, and to the
  // middle of its bottom.
  static void diamond(platform::Graphics& g, double x, double y, double w, double h, double waist, uint32_t colour);
  // The outline of a regular polygon of the radius centred at (cx, cy), one
  // corner up, as a closed path: the caller sets the fill and line first.
  static void polygon(platform::Graphics& g, double cx, double cy, double r, int corners);
  // A padlock's shackle, stroked: up from (left, bottom) to the shoulder,
  // round over the top to the middle and down again on the right. The line
  // style stays set.
  static void shackle(platform::Graphics& g, double left, double right, double top, double shoulder, double bottom,
                      double thickness, uint32_t colour);
  // A shield with a pale rim, filled with the colour: a flat top from left
  // to right at top, straight sides down to shoulder, and curves (bent at
  // curve) meeting in a point at tip, midway across. The line style is
  // reset after it.
  static void shield(platform::Graphics& g, double left, double top, double right, double shoulder, double curve,
                     double tip, uint32_t colour);
  // A named plate of the size with a gold rim of the given width.
  static std::unique_ptr<platform::Sprite> goldPlate(const std::string& name, double w, double h, double radius,
                                                     uint32_t fill, double fillAlpha, double rim);
  // The plate of the feature screens' panels and rows (the ranked arena's,
  // the legion's, the dungeons'): corners rounded 14, opaque, a thin gold
  // rim.
  static std::unique_ptr<platform::Sprite> screenPlate(const std::string& name, double w, double h, uint32_t fill);
  // A gold plate of the name put at (x, y) in the parent, taking no mouse.
  static platform::Sprite* goldPlateAt(platform::DisplayObjectContainer& parent, const std::string& name, double x,
                                       double y, double w, double h, double radius, uint32_t fill, double fillAlpha,
                                       double rim);
  // A panel's backing at (x, y) in the parent: an unnamed plate of the
  // fill with rounded corners and a thick gold rim, taking no mouse.
  static platform::Sprite* panelPlate(platform::DisplayObjectContainer& parent, double x, double y, double w, double h,
                                      uint32_t fill);
};

}  // namespace card::res
