#pragma once
#include <memory>

namespace platform {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace card::arena {

// The round picture of the arena's player and thief rows: a smoothed bitmap
// under the clip's ring (mc_headIcon), filling it and centred on it.
struct InfoBarHead {
  // A new bitmap on clip, at index under (the ring's own index puts it
  // under the ring).
  static platform::Bitmap* add(platform::DisplayObjectContainer& clip, int under);
  // Shows picture on bitmap, scaled to fill the ring and centred on it; an
  // empty picture (or no ring) only clears or sets the bitmap.
  static void fit(platform::Bitmap& bitmap, const std::shared_ptr<platform::BitmapData>& picture,
                  const platform::DisplayObject* ring);
};

}  // namespace card::arena
