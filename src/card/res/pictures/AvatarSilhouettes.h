#pragma once
#include <memory>
#include <string>

namespace platform {
class Assets;
class BitmapData;
}  // namespace platform

namespace card::res {

// The portraits of avatars not yet unlocked: one built-in silhouette per
// race, in the photo size (110 by 110), as pictures img_photoCard_10002 to
// img_photoCard_10005 (10001 + the race). Each is a figure's head and
// shoulders in shadow on a plate of the race's colours, the race's mark
// above it and a padlock at its foot.
class AvatarSilhouettes {
 public:
  static constexpr int kFirstId = 10002;
  static constexpr int kLastId = 10005;
  static constexpr int kSize = 110;

  // The picture's name for a race from 1 to 4.
  static std::string nameOf(int race);
  // The silhouette of a race from 1 to 4; nullptr for any other.
  static std::shared_ptr<platform::BitmapData> draw(int race);
  // Registers the four pictures where the registry lacks them.
  static void registerMissing(platform::Assets& assets);
};

}  // namespace card::res
