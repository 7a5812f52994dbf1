#pragma once
#include <string>

#include "platform/core/Trackable.h"
#include "platform/display/WheelScroll.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/MouseEvent.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::util {

// The scroll event of the touch scroller: the step exactly as it was asked
// for (before any rubber-band halving) and the new position.
class ScrollEvent : public platform::Event {
 public:
  static constexpr const char* SCROLL = "scroll";
  ScrollEvent(double delta, double position) : platform::Event(SCROLL), delta(delta), position(position) {}
  std::string direction;
  double delta;
  double position;
};

// Turns vertical drags on a container into a scroll position with rubber-band
// edges, a fling after a fast release and an eased return into bounds. It
// moves nothing itself: it raises a ScrollEvent for every change and its
// owner applies the position. It steps itself with per-frame handlers on the
// container while a gesture or an animation lasts.
//
// Bounds: the top bound is minScrollPosition (the largest position), the
// bottom bound height - maxScrollPosition (the smallest).
class TouchVerticalScroll : public platform::EventDispatcher {
 public:
  static constexpr double kTapSlop = 50;
  static constexpr double kFlingSpeed = 30;
  static constexpr double kFlingReach = 6;
  static constexpr double kFlingEasing = 0.15;
  static constexpr double kEasingGrowth = 1.05;
  static constexpr double kStopStep = 2;

  explicit TouchVerticalScroll(platform::DisplayObjectContainer* container);
  ~TouchVerticalScroll() override;

  double scrollPosition = 0;

  void free();
  void setParam(double height, double maxScrollPosition, double position = -1, double minScrollPosition = 0);

  double topBound() const { return min_; }
  double bottomBound() const { return height_ - max_; }
  bool fingerDown() const { return down_; }
  bool animating() const { return flingId_ != 0 || returnId_ != 0; }

 private:
  void press(platform::MouseEvent& e);
  void frame();
  void released();
  void change(double step, bool rubberBand);
  void fling(double distance);
  void returnIntoBounds();
  void removeGestureHandlers();
  void childrenTakeInput(bool take);
  // The wheel: the position moved by so many pixels, within the bounds a
  // drag comes back to.
  bool wheelBy(double down);

  platform::WeakRef<platform::DisplayObjectContainer> container_;
  double height_ = 0;
  double max_ = 0;
  double min_ = 0;
  bool down_ = false;
  double pressY_ = 0;
  double frameY_ = 0;
  double moveY_ = 0;
  int frames_ = 0;
  platform::ListenerId pressId_ = 0;
  platform::ListenerId frameId_ = 0;
  platform::ListenerId moveId_ = 0;
  platform::ListenerId upId_ = 0;
  platform::ListenerId outId_ = 0;
  platform::ListenerId flingId_ = 0;
  platform::ListenerId returnId_ = 0;
  // The animations keep running after free(): they need the container
  // they were registered on.
  platform::WeakRef<platform::DisplayObjectContainer> animated_;
  bool freed_ = false;
  platform::WheelScroll wheel_;
};

}  // namespace card::util
