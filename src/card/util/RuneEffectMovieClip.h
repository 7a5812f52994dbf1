#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Assets;
class Bitmap;
class BitmapData;
}  // namespace platform

namespace card::util {

// Plays a screen-wide effect stored as numbered picture strips of eight
// columns, 120 px each ("<prefix><name><frame>_<column>"), one strip frame
// per display frame. The pictures are shared by every player of the same
// strip; from frame 5 on each is released as soon as it has been replaced,
// and dispose() releases the rest.
class RuneEffectMovieClip : public platform::Sprite {
 public:
  static constexpr const char* PACKAGE = "com.velmora.card.res.";
  static constexpr int COLUMNS = 8;
  static constexpr double COLUMN_WIDTH = 120;
  using Completion = std::function<void(RuneEffectMovieClip&)>;

  // Pictures are looked up in the library (none: the application's
  // assets). With a completion the strip plays once and calls it on the
  // display frame after its last frame; without one it starts again.
  RuneEffectMovieClip(std::string name, Completion done = {}, platform::Assets* library = nullptr);
  ~RuneEffectMovieClip() override;

  std::string bmname;
  std::string packageName = PACKAGE;
  bool isPlay = true;
  int currentFrame = 0;
  int totalFrame = 0;

  void start() { isPlay = true; }
  void stop() { isPlay = false; }
  // Stops stepping with the display frames.
  void destruct();
  void dispose();
  platform::Bitmap* holder(int column) const { return bm_[static_cast<size_t>(column)]; }

  // The shared picture cache, for tests and memory checks.
  static size_t cachedPictures();
  static std::shared_ptr<platform::BitmapData> cachedPicture(const std::string& name);

 private:
  void onFrame();
  void showColumn(int column);
  std::string pictureName(int frame, int column) const;

  Completion done_;
  platform::Assets* library_;
  std::array<platform::Bitmap*, COLUMNS> bm_{};
  bool stepping_ = false;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
  uint64_t removedListener_ = 0;
};

}  // namespace card::util
