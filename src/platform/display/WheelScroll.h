#pragma once
#include <functional>

#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"

namespace platform {

class DisplayObject;
class Stage;

// The mouse wheel and a touchpad's smooth scroll, turned into the scrolling
// of the list or map under the pointer. Every touch-scrolled list and
// dragged map holds one of these and says how it scrolls by so many stage
// pixels (or whole steps, for lists that move by cells or pages); the stage
// hands each wheel turn to turn(), which picks the topmost such list under
// the pointer that nothing else covers. A turn presses nothing, so it is
// never a tap.
class WheelScroll {
 public:
  // Stage pixels that one notch of a wheel scrolls.
  static constexpr double kNotchPixels = 60;

  // The axis a list scrolls along: a vertical list takes the wheel's turn,
  // a horizontal one the sideways scroll of a touchpad or, without one, the
  // wheel's turn too; a map takes both.
  enum class Axis { Vertical, Horizontal, Both };

  // Asked to show what lies dx to the right and dy further down (stage
  // pixels; negative for the other way), within the bounds a drag comes to
  // rest in. True when the list or map took the turn; false lets a list
  // under it have it (nothing to scroll, or a drag under way).
  using Pixels = std::function<bool(double dx, double dy)>;
  // Asked to move so many whole steps (cells, pages, rows) towards later
  // content (negative: earlier); the turn is gathered until it makes a step.
  using Steps = std::function<bool(int steps)>;
  // The stage area that takes the turn; without one, the owner's bounds.
  using Area = std::function<Rectangle()>;

  WheelScroll() = default;
  ~WheelScroll();
  WheelScroll(const WheelScroll&) = delete;
  WheelScroll& operator=(const WheelScroll&) = delete;

  // Takes wheel turns over owner (again: replaces what was set before).
  void byPixels(DisplayObject* owner, Axis axis, Pixels scroll, Area area = {});
  void bySteps(DisplayObject* owner, Axis axis, Steps scroll, Area area = {});
  void detach();
  bool attached() const;

  // One turn at a stage point, in notches as the window reports them
  // (positive y: away from the user, which scrolls up; positive x: right).
  // True when a list or map took it.
  static bool turn(Stage& stage, double stageX, double stageY, double notchesX, double notchesY);

 private:
  void attach(DisplayObject* owner, Axis axis, Area area);
  Rectangle area() const;
  bool offer(double dx, double dy);

  WeakRef<DisplayObject> owner_;
  Axis axis_ = Axis::Vertical;
  Pixels pixels_;
  Steps steps_;
  Area area_;
  // The part of a turn that has not made a whole step yet.
  double gathered_ = 0;
  int direction_ = 0;
};

}  // namespace platform
