#include "platform/display/WheelScroll.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// Every attached scroller; one thread, and each takes itself off when it
// goes. Never destroyed: views kept for the life of the program (in
// singletons) still take their lists off at exit, after the statics made
// later than this list have gone.
std::vector<WheelScroll*>& attachedScrollers() {
  static auto* all = new std::vector<WheelScroll*>();
  return *all;
}

bool isAttached(const WheelScroll* s) {
  const auto& all = attachedScrollers();
  return std::find(all.begin(), all.end(), s) != all.end();
}

// The child indices from the stage down: drawn later means greater, and an
// ancestor comes before everything inside it.
std::vector<int> drawingOrder(const DisplayObject* o) {
  std::vector<int> path;
  for (; o && o->parent(); o = o->parent()) path.push_back(o->parent()->getChildIndex(o));
  std::reverse(path.begin(), path.end());
  return path;
}

bool shownOn(const DisplayObject* o, const Stage& stage) {
  if (o->stage() != &stage) return false;
  for (; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

bool inside(const DisplayObject* o, const DisplayObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

WheelScroll::~WheelScroll() { detach(); }

void WheelScroll::attach(DisplayObject* owner, Axis axis, Area area) {
  owner_ = owner;
  axis_ = axis;
  area_ = std::move(area);
  gathered_ = 0;
  direction_ = 0;
  if (!isAttached(this)) attachedScrollers().push_back(this);
}

void WheelScroll::byPixels(DisplayObject* owner, Axis axis, Pixels scroll, Area area) {
  pixels_ = std::move(scroll);
  steps_ = nullptr;
  attach(owner, axis, std::move(area));
}

void WheelScroll::bySteps(DisplayObject* owner, Axis axis, Steps scroll, Area area) {
  steps_ = std::move(scroll);
  pixels_ = nullptr;
  attach(owner, axis, std::move(area));
}

void WheelScroll::detach() {
  auto& all = attachedScrollers();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  owner_.reset();
}

bool WheelScroll::attached() const { return isAttached(this) && owner_; }

Rectangle WheelScroll::area() const {
  DisplayObject* owner = owner_.get();
  if (area_) return area_();
  return owner && owner->stage() ? owner->getBounds(owner->stage()) : Rectangle{};
}

bool WheelScroll::offer(double dx, double dy) {
  switch (axis_) {
    case Axis::Vertical:
      dx = 0;
      break;
    case Axis::Horizontal:
      // A mouse has only the one wheel: its turn runs a row sideways.
      dx = std::fabs(dx) >= std::fabs(dy) ? dx : dy;
      dy = 0;
      break;
    case Axis::Both:
      break;
  }
  if (dx == 0 && dy == 0) return false;
  if (pixels_) return pixels_(dx, dy);
  if (!steps_) return false;
  const double along = axis_ == Axis::Vertical ? dy : dx;
  // A turn the other way starts over: what was gathered went the old way.
  const int direction = along > 0 ? 1 : -1;
  if (direction != direction_) gathered_ = 0;
  direction_ = direction;
  gathered_ += along;
  // A smooth scroll of a touchpad comes in small parts: the first step
  // comes at half a notch, so that a light swipe still moves a row, the
  // next ones a notch apart.
  // (A touchpad's tenths do not add up to a half exactly.)
  const double whole = std::trunc(gathered_ / kNotchPixels + std::copysign(0.5 + 1e-6, gathered_));
  if (whole == 0) return true;
  gathered_ -= whole * kNotchPixels;
  return steps_(static_cast<int>(whole));
}

bool WheelScroll::turn(Stage& stage, double stageX, double stageY, double notchesX, double notchesY) {
  if (!std::isfinite(notchesX) || !std::isfinite(notchesY)) return false;
  // Away from the user shows what lies above: the content moves down.
  const double dx = notchesX * kNotchPixels, dy = -notchesY * kNotchPixels;
  struct Candidate {
    WheelScroll* scroller;
    std::vector<int> order;
  };
  std::vector<Candidate> found;
  for (WheelScroll* s : attachedScrollers()) {
    DisplayObject* owner = s->owner_.get();
    if (!owner || !shownOn(owner, stage) || !s->area().contains(stageX, stageY)) continue;
    found.push_back({s, drawingOrder(owner)});
  }
  if (found.empty()) {
    Log::debug("wheel", "a turn at " + std::to_string(stageX) + "," + std::to_string(stageY) + " over no list");
    return false;
  }
  // The topmost first: a list inside a scrolled panel before the panel.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return b.order < a.order; });
  InteractiveObject* hit = stage.hitTarget(stageX, stageY);
  WeakRef<DisplayObject> hitRef(hit);
  const std::vector<int> hitOrder = drawingOrder(hit);
  for (const Candidate& c : found) {
    // An earlier scroller's answer may have taken this one away.
    if (!isAttached(c.scroller)) continue;
    DisplayObject* owner = c.scroller->owner_.get();
    DisplayObject* under = hitRef.get();
    if (!owner) continue;
    // Something drawn over the list (a popup) keeps the turn from it; what
    // the pointer is on may be inside the list, or hold it, or lie below.
    const bool covered =
        under && under != &stage && !inside(under, owner) && !inside(owner, under) && c.order < hitOrder;
    const bool taken = !covered && c.scroller->offer(dx, dy);
    Log::debug("wheel", "a turn over " + owner->name() +
                            (covered ? ": covered by " + under->name()
                             : taken ? ": taken"
                                     : ": declined"));
    if (taken) return true;
  }
  return false;
}

}  // namespace platform
