#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The marks that the war zone's and the cross-server battle's clips draw
// alike: a tick for a win or a placed stake, a cross for a loss, the round
// result badge made of them, and a named plate with a gold rim.
struct MarkShapes {
  static constexpr uint32_t kGold = 0xC8A050;

  // A tick stroked inside the box (x, y, w, h): from the middle of its left
  // side down to its bottom, a third of the way across, and up to its top
  // right corner.
  static void tick(platform::Graphics& g, double x, double y, double w, double h, double thickness,
                   uint32_t colour);
  // A cross stroked corner to corner over the square (x, y, size).
  static void cross(platform::Graphics& g, double x, double y, double size, double thickness, uint32_t colour);
  // A round badge 48 wide: a white tick on green for a win, a white cross
  // on red for a loss. It takes no mouse.
  static std::unique_ptr<platform::Sprite> resultBadge(const std::string& name, bool win);
  // A named plate of the size with a gold rim of the given width.
  static std::unique_ptr<platform::Sprite> goldPlate(const std::string& name, double w, double h, double radius,
                                                     uint32_t fill, double fillAlpha, double rim);
};

}  // namespace card::res
