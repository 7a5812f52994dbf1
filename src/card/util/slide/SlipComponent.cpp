/*
 * Shows a long run of data through a few items, moving by whole cells and carrying the item that
 * leaves one end to the other. A drag, a release or a wheel turn sets direct_ and cellNums_ and
 * calls startMove(), which limits the cells and computes a speed. update() then moves the items
 * each frame, while borderDeal() rotates dispArray, keeps firstDisDataIdx in step and tells the
 * owner through a callback. While isMoving is set, no gesture starts another move. updateSetting()
 * supplies the data length that limits forward moves.
 */
#include "card/util/slide/SlipComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace card::util {

using platform::DisplayObject;
using platform::Event;
using platform::MouseEvent;

namespace {
constexpr double kClipUnit = 10;
}

SlipComponent::SlipComponent() {
  clip_ = addNew<platform::Shape>();
  clip_->graphics().beginFill(0xFFFFFF);
  clip_->graphics().drawRect(0, 0, kClipUnit, kClipUnit);
  clip_->graphics().endFill();
  setMask(clip_);
}

// These listeners sit on the parent and the stage and capture this, so they must not outlive the
// strip. Either object may already be gone.
SlipComponent::~SlipComponent() {
  if (auto* p = parentRef_.get()) {
    p->removeEventListener(pressId_);
    p->removeEventListener(moveId_);
  }
  if (auto* s = stageRef_.get()) s->removeEventListener(upId_);
}

void SlipComponent::init(std::vector<std::unique_ptr<DisplayObject>> items, Callback click, Callback pageToPre,
                         Callback pageToNext) {
  dispArray.clear();
  for (auto& item : items)
    if (item) dispArray.push_back(addChild(std::move(item)));
  clickFunc = std::move(click);
  pageToPre_ = std::move(pageToPre);
  pageToNext_ = std::move(pageToNext);
  if (auto* p = parentRef_.get()) p->removeEventListener(pressId_);
  pressId_ = 0;
  // The strip needs its parent before init(): without one no press listener is added and drags go
  // unheard.
  if (parent()) {
    parentRef_ = parent();
    pressId_ = parent()->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
      if (auto* m = e.as<MouseEvent>()) mouseDown(*m);
    });
  }
  if (!clickId_) {
    clickId_ = addEventListener(MouseEvent::CLICK, [this](Event& e) {
      if (auto* m = e.as<MouseEvent>()) mouseClick(*m);
    });
  }
  firstDisDataIdx = curSltDataIdx = curSltDisIdx = 0;
  isMoving = false;
  direct_ = DIRECT_NONE;
  layOut();
  wheel_.bySteps(
      this, horizontal() ? platform::WheelScroll::Axis::Horizontal : platform::WheelScroll::Axis::Vertical,
      [this](int cells) { return wheelSteps(cells); },
      [this] {
        const platform::Rectangle r = clipRect();
        const platform::Point a = localToGlobal({r.x, r.y}), b = localToGlobal({r.right(), r.bottom()});
        return platform::Rectangle{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
      });
}

void SlipComponent::updateSetting(int dataLength) {
  dataLength_ = dataLength;
  firstDisDataIdx = curSltDataIdx = curSltDisIdx = 0;
  isMoving = false;
  direct_ = DIRECT_NONE;
  layOut();
}

double SlipComponent::along(const DisplayObject* o) const { return horizontal() ? o->x() : o->y(); }

void SlipComponent::moveAlong(DisplayObject* o, double delta) {
  if (horizontal()) {
    o->setX(o->x() + delta);
  } else {
    o->setY(o->y() + delta);
  }
}

void SlipComponent::layOut() {
  for (size_t k = 0; k < dispArray.size(); ++k) {
    DisplayObject* item = dispArray[k];
    const double at = static_cast<double>(k) * ((horizontal() ? item->width() : item->height()) + colspan);
    if (horizontal()) {
      item->setPosition(at, 0);
    } else {
      item->setPosition(0, at);
    }
    addChild(item);
  }
  if (dispArray.empty()) return;
  const DisplayObject* first = dispArray.front();
  const DisplayObject* last = dispArray.back();
  if (horizontal()) {
    // The clip stops one gap before the last item, which waits outside as the spare. Five items of
    // 100 with a colspan of 10 start at 0, 110, 220, 330 and 440, so the clip is 430 wide: four
    // items and three gaps.
    setClip(0, 0, last->x() - colspan, first->height());
  } else {
    setClip(0, 0, first->width(), last->y() - colspan);
  }
}

void SlipComponent::setClip(double x, double y, double width, double height) {
  clip_->setPosition(x, y);
  clip_->setScaleX(width / kClipUnit);
  clip_->setScaleY(height / kClipUnit);
}

platform::Rectangle SlipComponent::clipRect() const {
  return {clip_->x(), clip_->y(), clip_->scaleX() * kClipUnit, clip_->scaleY() * kClipUnit};
}

bool SlipComponent::isInMaskRect(double stageX, double stageY) const {
  const platform::Point local = globalToLocal({stageX, stageY});
  const platform::Rectangle r = clipRect();
  // Only the right and bottom edges count, as they always have.
  return !(local.x > r.right() || local.y > r.bottom());
}

void SlipComponent::mouseDown(MouseEvent& e) {
  if (!isInMaskRect(e.stageX, e.stageY) || isMoving) return;
  press_ = current_ = {e.stageX, e.stageY};
  frames_ = 0;
  // Frames are counted from the press, because both the drag threshold and the release speed
  // depend on frames_.
  stepEveryFrame();
  if (auto* p = parentRef_.get(); p && !moveId_) {
    moveId_ = p->addEventListener(MouseEvent::MOUSE_MOVE, [this](Event& ev) {
      if (auto* m = ev.as<MouseEvent>()) mouseMove(*m);
    });
  }
  if (platform::Stage* s = stage(); s && !upId_) {
    stageRef_ = s;
    upId_ = s->addEventListener(MouseEvent::MOUSE_UP, [this](Event& ev) {
      if (auto* m = ev.as<MouseEvent>()) mouseUp(*m);
    });
  }
}

int SlipComponent::getFingerSlipDirect() const {
  if (horizontal()) {
    if (current_.x > press_.x) return DIRECT_RIGHT;
    if (current_.x < press_.x) return DIRECT_LEFT;
  } else {
    if (current_.y > press_.y) return DIRECT_DOWN;
    if (current_.y < press_.y) return DIRECT_UP;
  }
  return DIRECT_NONE;
}

double SlipComponent::getFingerVelocity() const {
  const double moved = std::fabs(horizontal() ? current_.x - press_.x : current_.y - press_.y);
  // Press and release within one frame leave nothing to divide by, so any movement counts as the
  // fastest flick.
  if (frames_ == 0) return moved > 0 ? std::numeric_limits<double>::infinity() : 0;
  return moved / frames_;
}

void SlipComponent::mouseMove(MouseEvent& e) {
  current_ = {e.stageX, e.stageY};
  // Before kDragFrames frames the gesture may still be a flick, which mouseUp() judges. After
  // that, a move event starts one cell whenever the strip is at rest.
  if (!isInMaskRect(e.stageX, e.stageY) || isMoving || frames_ < kDragFrames) return;
  direct_ = getFingerSlipDirect();
  cellNums_ = 1;
  startMove();
  // Only y is taken as the new start, in both styles.
  press_.y = e.stageY;
}

void SlipComponent::mouseUp(MouseEvent&) {
  if (auto* p = parentRef_.get()) p->removeEventListener(moveId_);
  moveId_ = 0;
  if (isMoving) return;
  direct_ = getFingerSlipDirect();
  const double v = getFingerVelocity();
  if (v <= 10) return;
  // 150 pixels in 3 frames is a speed of 50 and asks for 3 cells.
  cellNums_ = v > 80 ? 6 : v > 40 ? 3 : 1;
  startMove();
}

int SlipComponent::fix(int cells) const {
  const int items = static_cast<int>(dispArray.size());
  if (direct_ == DIRECT_LEFT || direct_ == DIRECT_UP) {
    // The spare may stand one past the data: with 20 entries and 5 items the first index reaches
    // 20 - 5 + 1 = 16, where entries 16 to 19 fill the clip and the spare has none. Data shorter
    // than that gives a count below 1, so no move.
    cells = std::min(cells, dataLength_ - firstDisDataIdx - items + 1);
  } else if (direct_ == DIRECT_RIGHT || direct_ == DIRECT_DOWN) {
    cells = std::min(cells, firstDisDataIdx);
  }
  return std::max(cells, 0);
}

void SlipComponent::startMove() {
  cellNums_ = fix(cellNums_);
  if (cellNums_ == 0 || direct_ == DIRECT_NONE || dispArray.empty()) {
    isMoving = false;
    direct_ = DIRECT_NONE;
    velocity_ = 0;
    return;
  }
  const DisplayObject* first = dispArray.front();
  const double pitch = (horizontal() ? first->width() : first->height()) + colspan;
  distance_ = cellNums_ * pitch;
  // The speed v at which v * v / (2 * |kDeceleration|) equals the distance; the constant must be
  // negative for the root to exist. Moving in whole frames can cover more than that, and update()
  // takes the excess back.
  velocity_ = std::sqrt(-2 * kDeceleration * distance_);
  isMoving = true;
}

void SlipComponent::stepEveryFrame() {
  // One listener serves every move and stays until dispose(); a second would step the strip twice
  // per frame.
  if (!frameId_) frameId_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { update(); });
}

bool SlipComponent::wheelSteps(int cells) {
  // A move under way ends as it was going; the turn is spent.
  if (isMoving) return true;
  if (moveId_ || dispArray.empty()) return false;
  direct_ = cells > 0 ? (horizontal() ? DIRECT_LEFT : DIRECT_UP) : (horizontal() ? DIRECT_RIGHT : DIRECT_DOWN);
  cellNums_ = std::abs(cells);
  startMove();
  if (isMoving) stepEveryFrame();
  return true;
}

void SlipComponent::update() {
  ++frames_;
  if (!isMoving) return;
  const bool later = direct_ == DIRECT_LEFT || direct_ == DIRECT_UP;
  for (DisplayObject* item : dispArray) moveAlong(item, later ? -velocity_ : velocity_);
  distance_ -= velocity_;
  // Towards later data an item leaves only after a full cell, possibly on the landing frame, so
  // this comes before the distance is tested.
  if (later) borderDeal();
  if (distance_ <= 0) {
    // An overshoot becomes the next step: with 5 left and a speed of 8 the distance turns to -3,
    // the next frame moves the items 3 back, and the distance is 0.
    velocity_ = distance_;
  } else if (velocity_ > 0) {
    velocity_ += kDeceleration;
    // Going back, an item comes in as soon as the gap at the front opens. The landing frame is
    // left out, since an overshoot of colspan or more would bring in one too many.
    if (!later) borderDeal();
  }
  if (distance_ == 0) {
    isMoving = false;
    direct_ = DIRECT_NONE;
  }
}

void SlipComponent::borderDeal() {
  if (dispArray.size() < 2) return;
  DisplayObject* first = dispArray.front();
  DisplayObject* last = dispArray.back();
  const double firstSize = horizontal() ? first->width() : first->height();
  const double lastSize = horizontal() ? last->width() : last->height();
  const bool later = direct_ == DIRECT_LEFT || direct_ == DIRECT_UP;
  // With items of 100 and a colspan of 10, the first leaves at -110. The last then stands at 330,
  // and the moved one goes to 330 + 100 + 10 = 440.
  if (later && along(first) <= -firstSize - colspan) {
    moveAlong(first, along(last) + lastSize + colspan - along(first));
    dispArray.erase(dispArray.begin());
    dispArray.push_back(first);
    // The order and the index change before the callback runs, so it finds the moved item at the
    // back of dispArray and the new first index.
    ++firstDisDataIdx;
    if (pageToNext_) pageToNext_();
  } else if (!later && along(first) >= colspan) {
    // The moved item's own size places it before the first.
    moveAlong(last, along(first) - (horizontal() ? firstSize : lastSize) - colspan - along(last));
    dispArray.pop_back();
    dispArray.insert(dispArray.begin(), last);
    --firstDisDataIdx;
    if (pageToPre_) pageToPre_();
  }
}

void SlipComponent::mouseClick(MouseEvent& e) {
  // Only a click whose target is an item itself counts; a target nested inside an item finds no
  // match.
  auto* target = dynamic_cast<DisplayObject*>(e.target());
  auto it = std::find(dispArray.begin(), dispArray.end(), target);
  if (it == dispArray.end() || isMoving) return;
  curSltDisIdx = static_cast<int>(it - dispArray.begin());
  curSltDataIdx = firstDisDataIdx + curSltDisIdx;
  if (clickFunc) clickFunc();
}

void SlipComponent::dispose() {
  if (auto* s = stageRef_.get()) s->removeEventListener(upId_);
  if (auto* p = parentRef_.get()) {
    p->removeEventListener(pressId_);
    p->removeEventListener(moveId_);
  }
  upId_ = pressId_ = moveId_ = 0;
  wheel_.detach();
  removeEventListener(clickId_);
  removeEventListener(frameId_);
  clickId_ = frameId_ = 0;
  // removeChild() returns the owning pointer, and dropping it destroys the item, so dispArray must
  // be cleared straight after.
  for (DisplayObject* item : dispArray) removeChild(item);
  dispArray.clear();
  if (clip_) {
    // The mask is let go before its shape is removed. With clip_ null, the strip cannot be filled
    // through init() again.
    setMask(nullptr);
    removeChild(clip_);
    clip_ = nullptr;
  }
  pageToPre_ = pageToNext_ = clickFunc = nullptr;
  // Last: the strip may be owned by its parent and go with this.
  if (parent()) removeFromParentLater();
}

}  // namespace card::util
