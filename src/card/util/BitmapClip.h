#pragma once
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class BitmapData;
class Bitmap;
class MovieClip;
}  // namespace platform

namespace card::util {

// Renders every frame of a timeline clip once into bitmaps and then plays
// the bitmaps, one per rendered frame, so that a glow or shine costs one
// shown bitmap a frame. Copies (clone) share the frame bitmaps; the clip
// that rendered them frees them with dispose(), once no copy is shown.
class BitmapClip : public platform::Sprite {
 public:
  using Frames = std::vector<std::shared_ptr<platform::BitmapData>>;

  BitmapClip();
  ~BitmapClip() override;
  const char* className() const override { return "BitmapClip"; }

  void parseBitmapSprite(platform::MovieClip& clip);
  std::unique_ptr<BitmapClip> clone() const;
  void gotof(int index);
  void play();
  void stop();
  void dispose();
  bool playing() const { return playing_; }
  int curIdx() const { return curIdx_; }
  int shown() const;
  const std::shared_ptr<Frames>& frames() const { return frames_; }

  // Greys an object out: its filters become one grey colour matrix (the
  // green weight is 0.694, so greyed pictures come out a little lighter).
  static void setBlackFilters(platform::DisplayObject& object);

 private:
  void addDisplays();
  void step();

  std::shared_ptr<Frames> frames_;
  std::vector<platform::Bitmap*> displays_;
  int curIdx_ = 0;
  bool playing_ = false;
  // Bumped by play() and stop(): a frame step of an earlier play ends.
  uint64_t run_ = 0;
  // Held by the frame step so that it ends with the clip.
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace card::util
