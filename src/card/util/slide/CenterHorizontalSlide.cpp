/*
 * Moves a row of reused items with the finger and rolls one of them onto a centre line. The items
 * stand in content_, whose x 0 is that line, so an item is at rest there when centreOf gives 0.
 * Input picks a drag or a roll, but the items move in update(): it takes the speed from the
 * finger, lets move() shift and recycle the items, then lets snapStep() set the speed for the next
 * frame. items_ is kept sorted from left to right and shows the entries start_ to end_ of data_.
 */
#include "card/util/slide/CenterHorizontalSlide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/SlideItemRender.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace card::util {

using platform::DisplayObject;
using platform::Event;
using platform::MouseEvent;

CenterHorizontalSlide::CenterHorizontalSlide(double height, std::optional<platform::Rectangle> viewport)
    : viewport_(viewport.value_or(platform::Rectangle{0, 0, 960, height})) {
  content_ = addNew<platform::Sprite>();
  setScrollRect(viewport_);
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
    if (!nulled_) startInput();
  });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { input_.detach(); });
  wheel_.bySteps(
      this, platform::WheelScroll::Axis::Horizontal, [this](int places) { return wheelSteps(places); },
      [this] { return viewOnStage(*this, viewport_.width, viewport_.height); });
}

// Does nothing while the finger is down, after setNull or without items. The step is clamped to
// the held items: with six items, three places on from place 4 ends at 5.
bool CenterHorizontalSlide::wheelSteps(int places) {
  if (nulled_ || down_ || items_.empty() || data_.empty()) return false;
  // From the item on the line, or the one a roll is taking there.
  int at = rolling_ && rollTarget_ >= 0 ? rollTarget_ : -1;
  if (at < 0 || at >= static_cast<int>(items_.size())) {
    at = 0;
    for (size_t i = 1; i < items_.size(); ++i)
      if (std::fabs(centreOf(items_[i])) < std::fabs(centreOf(items_[at]))) at = static_cast<int>(i);
  }
  // Only the made items: the row ends where the data do.
  const int to = std::clamp(at + places, 0, static_cast<int>(items_.size()) - 1);
  // At an end of the row, to equals at. An item already on the line is then left alone, since
  // rolling it would raise SLIDE_OVER again.
  if (to != at || std::fabs(centreOf(items_[to])) > 0) rollToIndex(to);
  return true;
}

CenterHorizontalSlide::~CenterHorizontalSlide() = default;

void CenterHorizontalSlide::startInput() {
  input_.attach(
      stage(), [this](MouseEvent& e) { press(e); }, [this](MouseEvent& e) { release(e); });
}

void CenterHorizontalSlide::setCentreLine(double x) { content_->setX(x); }

double CenterHorizontalSlide::centreOf(const DisplayObject* item) const { return item->x() + item->width() / 2; }

platform::ErrorOr<void> CenterHorizontalSlide::setItems(std::vector<SlideDatum> data, const ItemClass& itemClass,
                                                        double gap) {
  // This detaches the pointer input, and only ADDED_TO_STAGE attaches it again, so the list is to
  // be filled before it is put on the stage.
  dispose();
  gap_ = gap;
  for (size_t i = 0; i < data.size(); ++i) {
    std::unique_ptr<DisplayObject> made = itemClass ? itemClass() : nullptr;
    auto* render = dynamic_cast<SlideItemRender*>(made.get());
    if (!render) return platform::ErrorText{kNotARenderer};
    render->setItemData(data[i], static_cast<int>(i));
    DisplayObject* item = content_->addChild(std::move(made));
    item->setX(items_.empty() ? viewLeft() : items_.back()->x() + items_.back()->width() + gap_);
    items_.push_back(item);
    end_ = static_cast<int>(i);
    // The item that starts at or past the right edge is the last one made. With a 960 view, the
    // line at 480, items 200 wide and no gap, they stand at -480, -280, -80, 120, 320 and 520, so
    // six are made and end_ is 5.
    if (item->x() >= viewRight()) break;
  }
  start_ = 0;
  data_ = std::move(data);
  rolling_ = true;
  rollTarget_ = -1;
  // Only sets the speed; the items move with the next update() calls. If the nearest item is
  // already on the line, SLIDE_OVER is raised here, before setItems returns.
  snapStep(-1);
  return {};
}

// Counts a press only strictly inside the viewport, measured from the list's origin on the stage.
// pressX_ keeps the starting point for the tap test, while lastFrameX_ moves on each frame of the
// drag.
void CenterHorizontalSlide::press(MouseEvent& e) {
  if (data_.empty()) return;
  platform::Point origin{x(), y()};
  if (parent()) origin = parent()->localToGlobal(origin);
  if (!(e.stageX > origin.x && e.stageX < origin.x + viewport_.width && e.stageY > origin.y &&
        e.stageY < origin.y + viewport_.height))
    return;
  pressX_ = lastFrameX_ = wholePixels(e.stageX);
  down_ = true;
  counted_ = true;
}

void CenterHorizontalSlide::release(MouseEvent& e) {
  if (!counted_) return;
  counted_ = false;
  down_ = false;
  speed = 0;
  const int moved = wholePixels(e.stageX) - pressX_;
  // Nine pixels either way is still a tap; from ten on it was a drag, and the item nearest to the
  // line is rolled there.
  if (moved <= -kTapDistance || moved >= kTapDistance) {
    rolling_ = true;
    rollTarget_ = -1;
    snapStep(-1);
    return;
  }
  int place = -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->hitTestPoint(e.stageX, e.stageY)) {
      place = static_cast<int>(i);
      break;
    }
  }
  if (place >= 0) rollToIndex(place);
  // A tap beside the items is reported too, with a null target and the value -1. Otherwise
  // clickValue is the place in items_, not the index in the data, which is start_ higher.
  SlideEvent click(SlideEvent::CURRENT_CLICK);
  click.clickTarget = place >= 0 ? items_[place] : nullptr;
  click.clickValue = place;
  dispatchEvent(click);
}

void CenterHorizontalSlide::rollToIndex(int place) {
  speed = 0;
  rolling_ = true;
  rollTarget_ = place;
  snapStep(place);
}

void CenterHorizontalSlide::update() {
  if (stage() && down_) speed = wholePixels(stage()->mouseX()) - lastFrameX_;
  move();
  if (rolling_) snapStep(rollTarget_);
  // Stored after the move, so that the next frame's speed is just the travel since this one.
  if (stage() && down_) lastFrameX_ = wholePixels(stage()->mouseX());
}

void CenterHorizontalSlide::move() {
  if (speed == 0 || items_.empty()) return;
  const int last = static_cast<int>(data_.size()) - 1;
  // Recycled items go against the row's end as it stands after this move;
  // the first one where the rightmost item (not moved yet) will be.
  double rightAnchor = items_.back()->x() + items_.back()->width() + speed;
  for (DisplayObject* item : items_) {
    item->setX(item->x() + speed);
    // An item wholly past the left edge goes to the right end with the next entry. Both bounds
    // shift together, say from 0 and 5 to 1 and 6, so the count of entries shown stays the same;
    // at the last entry nothing is recycled.
    if (speed < 0 && item->x() + item->width() < viewLeft() && end_ < last) {
      ++start_;
      ++end_;
      item->setX(rightAnchor + gap_);
      rightAnchor = item->x() + item->width();
      if (auto* r = dynamic_cast<SlideItemRender*>(item)) r->setItemData(data_[end_], end_);
    } else if (speed > 0 && item->x() > viewRight() && start_ > 0) {
      --start_;
      --end_;
      // All the others are searched, because an item recycled earlier in this pass may already
      // stand left of the front one.
      const DisplayObject* leftmost = items_.front();
      for (const DisplayObject* o : items_)
        if (o != item && o->x() < leftmost->x()) leftmost = o;
      item->setX(leftmost->x() - item->width() - gap_);
      if (auto* r = dynamic_cast<SlideItemRender*>(item)) r->setItemData(data_[start_], start_);
    }
  }
  // Recycling changes the order, and the next pass relies on front and back being the outermost
  // items.
  std::sort(items_.begin(), items_.end(),
            [](const DisplayObject* a, const DisplayObject* b) { return a->x() < b->x(); });
}

// Sets the speed that brings the target, or for -1 the nearest item, onto the line. From a centre
// at 50 the speed is -20; the item passes 30 and 10, there the speed becomes -10, and it lands on
// exactly 0. The shortened last step is what lets the test against 0 succeed.
void CenterHorizontalSlide::snapStep(int target) {
  if (items_.empty()) return;
  const DisplayObject* item = nullptr;
  if (target < 0) {
    for (const DisplayObject* o : items_)
      if (!item || std::fabs(centreOf(o)) < std::fabs(centreOf(item))) item = o;
  } else {
    item = items_[std::min<size_t>(static_cast<size_t>(target), items_.size() - 1)];
  }
  const double c = centreOf(item);
  if (c != 0 && speed == 0 && std::fabs(c) > roll_speed_base) {
    speed = c < 0 ? roll_speed_base : -roll_speed_base;
    rolling_ = true;
  } else if (c == 0) {
    rolling_ = false;
    speed = 0;
    SlideEvent over(SlideEvent::SLIDE_OVER);
    dispatchEvent(over);
  } else if (speed == 0) {
    speed = -c;
    rolling_ = true;
  } else {
    const double remaining = speed > 0 ? -c : c;
    if (remaining <= std::fabs(speed)) speed = -c;
  }
}

DisplayObject* CenterHorizontalSlide::getCenterItem() const {
  DisplayObject* best = nullptr;
  for (DisplayObject* o : items_)
    if (!best || std::fabs(o->x()) < std::fabs(best->x())) best = o;
  return best;
}

// Final, unlike dispose(): nulled_ keeps a later ADDED_TO_STAGE from attaching the input again.
void CenterHorizontalSlide::setNull() {
  dispose();
  nulled_ = true;
}

void CenterHorizontalSlide::dispose() { input_.detach(); }

}  // namespace card::util
