#pragma once
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class MovieClip;
}  // namespace platform

namespace card::legion {

// A legion's emblem: emblem picture n (1 to 50) centred in the border of its
// level (1 to 6), the picture beneath the border. A number outside 1 to 50
// draws no picture (the border still shows); a level outside 1 to 6 is
// clamped. Every legion screen and the corps battle draw emblems with it.
class LegionEmblem : public platform::Sprite {
 public:
  static constexpr int kEmblems = 50;
  static constexpr int kLevels = 6;

  // Makes its own border.
  LegionEmblem();
  // Uses a border clip that stands elsewhere (an editor clip's child): the
  // picture goes into the border's parent, centred on it and beneath it.
  explicit LegionEmblem(platform::MovieClip* border);

  // Texts as the answers give them.
  void setBadge(const std::string& emblem, const std::string& level);
  void setBadge(int emblem, int level);
  // Only the picture; the border keeps its level.
  void setPicture(int emblem);
  int emblem() const { return emblem_; }
  int level() const { return level_; }
  platform::MovieClip* border() const { return border_; }
  platform::Bitmap* picture() const;

  // The picture of emblem n, or none outside 1 to 50.
  static std::shared_ptr<platform::BitmapData> pictureOf(int emblem);
  static int clampLevel(int level);

 private:
  platform::MovieClip* border_ = nullptr;
  platform::DisplayObjectContainer* holder_ = nullptr;
  std::string pictureName_;
  int emblem_ = 0;
  int level_ = 1;
};

}  // namespace card::legion
