/*
 * Turns presses, moves and releases on a container, and the wheel, into steps of scrollPosition
 * that change() applies and announces as ScrollEvents. A press adds the gesture's handlers, and
 * its frame handler applies the pointer's travel once per frame; the release removes them and
 * starts a fling or a return into bounds. Both animations are frame listeners of their own, and a
 * fling that no new press interrupts hands over to the return.
 */
#include "card/util/slide/TouchVerticalScroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/DisplayObjectContainer.h"

namespace card::util {

using platform::Event;
using platform::MouseEvent;

TouchVerticalScroll::TouchVerticalScroll(platform::DisplayObjectContainer* container) : container_(container) {
  animated_ = container;
  if (container) {
    pressId_ = container->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
      if (auto* m = e.as<MouseEvent>()) press(*m);
    });
    wheel_.byPixels(container, platform::WheelScroll::Axis::Vertical,
                    [this](double, double dy) { return wheelBy(dy); });
  }
}

bool TouchVerticalScroll::wheelBy(double down) {
  if (freed_ || down_) return false;
  // The wheel takes over from a fling or a return.
  if (auto* a = animated_.get()) {
    a->removeEventListener(flingId_);
    a->removeEventListener(returnId_);
  }
  flingId_ = returnId_ = 0;
  // Content shorter than the view stays at the top.
  const double top = topBound(), bottom = std::min(bottomBound(), top);
  // The range is widened to take in the current position, so a position already outside the bounds
  // can move inwards but is not thrown back at once. With bounds -600 to 0, -580 turned down by 50
  // stops at -600, while 30 turned down by 10 goes to 20 and eases back from there.
  const double to = std::clamp(scrollPosition - down, std::min(bottom, scrollPosition), std::max(top, scrollPosition));
  if (to == scrollPosition) return false;
  change(to - scrollPosition, false);
  if (scrollPosition > top || scrollPosition < bottom) returnIntoBounds();
  return true;
}

TouchVerticalScroll::~TouchVerticalScroll() {
  free();
  // free() leaves a running animation alone, and its handler captures this, so it must be removed
  // before the object goes.
  if (auto* c = animated_.get()) {
    c->removeEventListener(flingId_);
    c->removeEventListener(returnId_);
  }
}

void TouchVerticalScroll::free() {
  if (auto* c = container_.get()) {
    c->removeEventListener(pressId_);
    // Reaches the container through container_, so it has to run before the reset below.
    removeGestureHandlers();
  }
  pressId_ = 0;
  container_.reset();
  freed_ = true;
  wheel_.detach();
}

void TouchVerticalScroll::setParam(double height, double maxScrollPosition, double position, double minScrollPosition) {
  height_ = height;
  max_ = maxScrollPosition;
  min_ = minScrollPosition;
  // -1 means that the position stays as it is, so that value cannot be set through here.
  if (position != -1) scrollPosition = position;
}

void TouchVerticalScroll::childrenTakeInput(bool take) {
  if (auto* c = container_.get()) c->setMouseChildren(take);
}

void TouchVerticalScroll::removeGestureHandlers() {
  if (auto* c = container_.get()) {
    c->removeEventListener(frameId_);
    c->removeEventListener(moveId_);
    c->removeEventListener(upId_);
    c->removeEventListener(outId_);
  }
  frameId_ = moveId_ = upId_ = outId_ = 0;
}

void TouchVerticalScroll::press(MouseEvent& e) {
  platform::DisplayObjectContainer* c = container_.get();
  if (!c) return;
  // A second press without a release between them would otherwise leave the first set of handlers
  // registered with their ids lost.
  removeGestureHandlers();
  moveId_ = c->addEventListener(MouseEvent::MOUSE_MOVE, [this](Event& ev) {
    // A position that is not finite would spread into scrollPosition and stay there, so it is
    // skipped.
    if (auto* m = ev.as<MouseEvent>(); m && std::isfinite(m->stageY)) moveY_ = m->stageY;
  });
  frameId_ = c->addEventListener(Event::ENTER_FRAME, [this](Event&) { frame(); });
  upId_ = c->addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { released(); });
  outId_ = c->addEventListener(MouseEvent::ROLL_OUT, [this](Event&) { released(); });
  c->setMouseChildren(true);
  down_ = true;
  pressY_ = frameY_ = moveY_ = e.stageY;
  frames_ = 0;
}

void TouchVerticalScroll::frame() {
  if (!down_) return;
  ++frames_;
  platform::DisplayObjectContainer* c = container_.get();
  // Past 50 pixels the gesture is a drag: its release taps nothing.
  if (c && c->mouseChildren() && std::fabs(moveY_ - pressY_) > kTapSlop) c->setMouseChildren(false);
  change(moveY_ - frameY_, true);
  frameY_ = moveY_;
}

void TouchVerticalScroll::change(double step, bool rubberBand) {
  scrollPosition += step;
  // Only a step leading further out is halved, judged by where the full step would end: from -4
  // with the top at 0, a step of 10 reaches 6 and is drawn back to 1.
  if (rubberBand && ((scrollPosition < bottomBound() && step < 0) || (scrollPosition > topBound() && step > 0)))
    scrollPosition -= step / 2;
  ScrollEvent e(step, scrollPosition);
  dispatchEvent(e);
}

void TouchVerticalScroll::released() {
  childrenTakeInput(true);
  down_ = false;
  removeGestureHandlers();
  const double moved = moveY_ - pressY_;
  // The mean travel per frame over the whole press: 120 pixels in 3 frames give 40, enough for a
  // fling. A release before the first frame counts as infinitely fast, and the cap on the distance
  // below makes that one view height.
  const double speed =
      frames_ > 0 ? moved / frames_ : (moved != 0 ? std::copysign(std::numeric_limits<double>::infinity(), moved) : 0);
  if (std::fabs(speed) <= kFlingSpeed) {
    returnIntoBounds();
    return;
  }
  double distance = speed * kFlingReach;
  if (std::fabs(distance) > height_) distance = std::copysign(height_, distance);
  const double end = scrollPosition + distance;
  // At a height of 400 and a top of 0, a fling of 240 from -100 would end at 140, so it is halved
  // to 120 and ends at 20. Should even the half end more than 200 outside, the distance becomes 0;
  // such a fling lasts one frame and goes straight to the return.
  if (end > topBound() || end < bottomBound()) distance /= 2;
  const double halved = scrollPosition + distance;
  if (halved > topBound() + height_ / 2 || halved < bottomBound() - height_ / 2) distance = 0;
  fling(distance);
}

void TouchVerticalScroll::fling(double distance) {
  platform::DisplayObjectContainer* c = animated_.get();
  if (!c) return;
  c->removeEventListener(flingId_);
  double easing = kFlingEasing;
  double travelled = 0;
  flingId_ = c->addEventListener(Event::ENTER_FRAME, [this, distance, easing, travelled](Event&) mutable {
    // The share of the remaining distance grows by 5 percent a frame: a fling of 240 starts with
    // 0.1575 of it, 37.8 pixels. travelled counts the steps as asked for, so halving at an edge
    // does not lengthen the fling.
    easing *= kEasingGrowth;
    const double step = (distance - travelled) * easing;
    travelled += step;
    change(step, true);
    if (down_ || std::fabs(step) < kStopStep) {
      if (auto* a = animated_.get()) a->removeEventListener(flingId_);
      flingId_ = 0;
      childrenTakeInput(true);
      if (!down_ && !freed_) returnIntoBounds();
    }
  });
}

void TouchVerticalScroll::returnIntoBounds() {
  double amount = 0;
  if (scrollPosition > topBound()) {
    amount = topBound() - scrollPosition;
  } else if (scrollPosition < bottomBound()) {
    amount = bottomBound() - scrollPosition;
  } else {
    return;
  }
  // Content shorter than the view goes to the top.
  if (scrollPosition + amount > topBound()) amount = topBound() - scrollPosition;
  platform::DisplayObjectContainer* c = animated_.get();
  if (!c) return;
  c->removeEventListener(returnId_);
  double travelled = 0;
  returnId_ = c->addEventListener(Event::ENTER_FRAME, [this, amount, travelled](Event&) mutable {
    const double step = (amount - travelled) * 0.5;
    travelled += step;
    change(step, false);
    if (down_ || std::fabs(step) < kStopStep) {
      // The steps halve the rest and never quite reach the bound, so the remainder is added in one
      // go: 40 goes as 20, 10, 5, 2.5 and 1.25, then the last 1.25. A new press also ends the
      // return this way.
      change(amount - travelled, false);
      if (auto* a = animated_.get()) a->removeEventListener(returnId_);
      returnId_ = 0;
    }
  });
}

}  // namespace card::util
