#pragma once
#include <cstdint>

#include "platform/display/Graphics.h"

namespace card::res {

// The rounded plate that the code-drawn clips share: a filled rounded
// rectangle with a rim drawn inside it, so that the clip measures exactly its
// plate. The rim's line style stays set afterwards. A plate that carries text
// or controls is filled opaque (fillAlpha 1), so that nothing beneath it reads
// through; a lower alpha is for a glaze over the clip's own picture, a glow,
// or an empty frame (0).
inline void drawFramedPlate(platform::Graphics& g, double width, double height, double radius, uint32_t fill,
                            double fillAlpha, double rimWidth, uint32_t rimColor) {
  g.beginFill(fill, fillAlpha);
  g.drawRoundRect(0, 0, width, height, radius);
  g.endFill();
  g.lineStyle(rimWidth, rimColor);
  g.drawRoundRect(rimWidth / 2, rimWidth / 2, width - rimWidth, height - rimWidth, radius - 2);
}

}  // namespace card::res
