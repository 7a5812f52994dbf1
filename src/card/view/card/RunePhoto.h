#pragma once
#include "card/view/card/RuneBase.h"

namespace card::card {

// The photo rune: an optional slot frame behind (or over) the picture and
// small stars from the top right leftwards.
class RunePhoto : public RuneBase {
 public:
  RunePhoto();
  const char* className() const override { return "RunePhoto"; }
  void setInfo(const std::any& record) override;
  void setSource(const Picture& picture) override;

  // Shows the slot frame in the container and moves the picture to (x, y);
  // without a frame the stars go back and the rune shows without them.
  // swap 1 lays the frame over the picture.
  void setContainer(const Picture& frame, double x, double y, int swap = 0);
  platform::Bitmap* slotFrame() const { return slot_; }

 private:
  platform::Sprite* container_ = nullptr;
  platform::Bitmap* slot_ = nullptr;
};

}  // namespace card::card
