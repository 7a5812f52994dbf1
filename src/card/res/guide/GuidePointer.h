#pragma once
#include <memory>
#include <string>

#include "platform/display/Geom.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The pointer clips of the feature tutorials (mc_runeStep6, mc_strengStep8,
// mc_museStep5 ...): a glowing frame round the control the player is to
// tap and a bobbing arrow beside it that points at it. Only the arrow takes
// the pointer, and it never lies over the control, so that the control
// itself stays free to tap; the frame lets every tap through.
class GuidePointer : public platform::Sprite {
 public:
  // How far the frame stands off the control, and the arrow's size.
  static constexpr double kPad = 6;
  static constexpr double kArrowLength = 70;
  static constexpr double kArrowWidth = 54;

  explicit GuidePointer(const std::string& name);
  const char* className() const override { return "GuidePointer"; }

  // Frames the rectangle (in this clip's parent's coordinates) and puts the
  // arrow above it, or below it when there is no room above.
  void pointAt(const platform::Rectangle& target);
  const platform::Rectangle& target() const { return target_; }
  bool arrowBelow() const { return below_; }

  platform::Sprite* ring() const { return ring_; }
  platform::MovieClip* arrow() const { return arrow_; }

 private:
  platform::Sprite* ring_ = nullptr;
  platform::MovieClip* arrow_ = nullptr;
  platform::Rectangle target_;
  bool below_ = false;
};

}  // namespace card::res
