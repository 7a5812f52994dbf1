/*
 * Puts an empty, smoothed bitmap into a clip, and later scales a picture to a ring's box and
 * centres it there.
 */
#include "card/view/arena/InfoBarHead.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::arena {

platform::Bitmap* InfoBarHead::add(platform::DisplayObjectContainer& clip, int under) {
  auto head = std::make_unique<platform::Bitmap>();
  head->setSmoothing(true);
  return clip.addChildAt(std::move(head), under);
}

void InfoBarHead::fit(platform::Bitmap& bitmap, const std::shared_ptr<platform::BitmapData>& picture,
                      const platform::DisplayObject* ring) {
  bitmap.setBitmapData(picture);
  if (!picture || picture->width() <= 0 || !ring) return;
  const double side = std::min(ring->width(), ring->height());
  // The picture's longer side decides, so nothing sticks out: 200 by 100 on an 80 by 80 ring gets
  // scale 0.4, becomes 80 by 40 and lies 20 below the ring's top.
  const double scale = side / std::max(picture->width(), picture->height());
  bitmap.setScale(scale);
  bitmap.setPosition(ring->x() + std::floor((ring->width() - picture->width() * scale) / 2),
                     ring->y() + std::floor((ring->height() - picture->height() * scale) / 2));
}

}  // namespace card::arena
