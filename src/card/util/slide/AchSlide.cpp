/*
 * Scrolls a long run of data by moving a clipping window over a short run of placed items. Pointer
 * handlers only record positions and flags; update() turns them into a speed, moves the view with
 * movementStep() and then lets supplyStep() make items at one end and drop them at the other.
 * Drag, glide and settling move share that one speed, and isMove, isSlide and isAutoRoll tell
 * which of them owns it. The wheel goes past update() and drives the view and the supply directly.
 * currentItems, startIndex and endIndex must change together, because an item's data index is
 * worked out from its place in the vector.
 */
#include "card/util/slide/AchSlide.h"

#include <algorithm>
#include <cmath>

#include "card/util/slide/RecyclingWheel.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace card::util {

using platform::DisplayObject;
using platform::Event;

namespace {
// While a wheel turn moves a list, items are made only on the side it moves
// towards (1 later, -1 earlier, 0 both as a drag does): a list that holds
// fewer items than its view shows would otherwise make them at one end and
// drop them at the other by turns, and end where it began.
int wheelDirection = 0;
}  // namespace

// Pointer input lasts only while the list is on the stage, and a list closed by setNull() does not
// take it up again when it is added back. The wheel handler passes on only the turn along the
// list's own axis.
AchSlide::AchSlide(double width, double height, bool vertical) : maskRect{0, 0, width, height}, vertical_(vertical) {
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
    if (!nulled_) startInput();
  });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { input_.detach(); });
  wheel_.byPixels(
      this, vertical ? platform::WheelScroll::Axis::Vertical : platform::WheelScroll::Axis::Horizontal,
      [this](double dx, double dy) { return wheelBy(vertical_ ? dy : dx); }, [this] { return stageView(); });
}

AchSlide::~AchSlide() = default;

platform::Rectangle AchSlide::stageView() const { return viewOnStage(*this, maskRect.width, maskRect.height); }

void AchSlide::startInput() {
  input_.attach(
      stage(), [this](platform::MouseEvent& e) { press(e); }, [this](platform::MouseEvent& e) { release(e); });
}

double AchSlide::pos(const DisplayObject* o) const { return vertical_ ? o->y() : o->x(); }
double AchSlide::size(const DisplayObject* o) const { return vertical_ ? o->height() : o->width(); }

void AchSlide::place(DisplayObject* o, double along, double across) {
  if (vertical_) {
    o->setPosition(across, along);
  } else {
    o->setPosition(along, across);
  }
}

// Changing maskRect alone moves nothing on screen; the scroll rectangle has to be set again each
// time, which is why moves go through here.
void AchSlide::setViewPos(double p) {
  (vertical_ ? maskRect.y : maskRect.x) = p;
  applyView();
}

void AchSlide::applyView() { setScrollRect(maskRect); }

// The index must lie within datas. The display list owns the item, and the returned pointer is
// only borrowed until drop().
DisplayObject* AchSlide::make(int index) {
  std::unique_ptr<DisplayObject> item = request_ ? request_(datas[static_cast<size_t>(index)]) : nullptr;
  ++requested_;
  // An owner that made no row gets an empty one, so that the list's count
  // and positions stay whole.
  if (!item) item = std::make_unique<platform::Sprite>();
  return addChild(std::move(item));
}

// Ownership passes from the display list to the release function; with none set, the item is
// destroyed here. Callers take the pointer out of currentItems first, so the list never holds an
// item it has given away.
void AchSlide::drop(DisplayObject* item) {
  std::unique_ptr<DisplayObject> owned = removeChild(item);
  ++released_;
  if (release_ && owned) release_(std::move(owned));
}

void AchSlide::dropAll() {
  std::vector<DisplayObject*> items;
  items.swap(currentItems);
  for (DisplayObject* item : items) drop(item);
}

void AchSlide::setItems(std::vector<SlideDatum> data, SlideRequest request, SlideRelease release, int visibleCount,
                        int gapValue, int startGapValue, int crossStart) {
  datas = std::move(data);
  request_ = std::move(request);
  release_ = std::move(release);
  // Rounded down to an even number, since supplyStep() makes half of it at a time: 7 gives 6, so
  // up to three items a step. The first fill below still uses the unrounded count.
  addNum = visibleCount / 2 * 2;
  gap = gapValue;
  startGap = startGapValue;
  crossStart_ = crossStart;
  const int n = std::min(static_cast<int>(datas.size()), std::max(visibleCount, 0));
  for (int i = 0; i < n; ++i) {
    DisplayObject* item = make(i);
    // Each place is worked out from the item's own size, so the first fill lines up only if the
    // items are equally long: size 100, gap 10 and start gap 5 give 5, 115 and 225.
    place(item, i * (size(item) + gap) + startGap, crossStart_);
    currentItems.push_back(item);
  }
  startIndex = 0;
  endIndex = n;
  arrowsOnTop();
  const double kept = speed;
  // With the speed at 0 this step shows the edges, applies the clip and places the arrows without
  // moving the view.
  speed = 0;
  movementStep();
  speed = kept;
  itemsSet();
}

void AchSlide::dispose() {
  dropAll();
  setViewPos(0);
  speed = 0;
}

void AchSlide::setNull() {
  dispose();
  nulled_ = true;
}

void AchSlide::reloadData(const std::function<void(DisplayObject*, const SlideDatum&, int)>& refresh) {
  for (size_t i = 0; i < currentItems.size(); ++i) {
    const int index = startIndex + static_cast<int>(i);
    // datas is public and may have become shorter than the held window, so rows without a datum
    // are skipped.
    if (index >= 0 && index < static_cast<int>(datas.size())) refresh(currentItems[i], datas[index], index);
  }
}

int AchSlide::getDataIndex(const std::function<bool(const SlideDatum&)>& isDatum) const {
  for (size_t i = 0; i < datas.size(); ++i)
    if (isDatum(datas[i])) return static_cast<int>(i);
  return -1;
}

void AchSlide::setPause(bool paused) {
  paused_ = paused;
  if (paused) {
    speed = 0;
    isMove = false;
    // Leaves no pointer distance over that could turn into speed after the pause.
    oldMouse = currentMouse;
    input_.detach();
    return;
  }
  if (stage() && !nulled_ && !input_.attached()) startInput();
  // The pause may have cut a drag or a settling move short beyond an end; the way back is worked
  // out afresh from where the view stopped.
  settle();
}

// ---- input ----

void AchSlide::press(platform::MouseEvent& e) {
  if (classPaused()) return;
  if (isJumpObject(dynamic_cast<DisplayObject*>(e.target()))) return;
  const platform::Rectangle view = stageView();
  const bool inside = e.stageX > view.x && e.stageX < view.right() && e.stageY > view.y && e.stageY < view.bottom();
  if (!inside) return;
  // All three start equal, so a press without a move gives speed 0 and counts as a tap on release.
  startMouse = currentMouse = oldMouse = axisOf(e.stageX, e.stageY);
  isMove = true;
  isSlide = false;
  // A press ends a settling move: the finger has the list now.
  isAutoRoll = false;
  input_.trackMoves(stage(), [this](platform::MouseEvent& m) {
    if (!classPaused()) currentMouse = axisOf(m.stageX, m.stageY);
  });
}

void AchSlide::release(platform::MouseEvent& e) {
  input_.stopMoves();
  if (!isMove) return;
  isMove = false;
  const int moved = currentMouse - startMouse;
  if (moved > -kTapDistance && moved < kTapDistance) {
    SlideEvent click(SlideEvent::CURRENT_CLICK);
    click.clickTarget = dynamic_cast<DisplayObject*>(e.target());
    // Stays 0 when the target is not itself a held item, which is also the index of the first
    // datum, so clickTarget has to tell the two apart. With startIndex 12, the third held item
    // gives 14.
    int value = 0;
    auto held = std::find(currentItems.begin(), currentItems.end(), click.clickTarget);
    if (click.clickTarget && held != currentItems.end())
      value = startIndex + static_cast<int>(held - currentItems.begin());
    click.clickValue = value;
    // A click listener may destroy the list, so nothing of it is touched afterwards unless it is
    // still there.
    platform::WeakRef<AchSlide> self(this);
    dispatchEvent(click);
    if (!self) return;
  }
  if (!outOfBounds()) {
    // The boost comes before the first friction step: a release at speed 20 becomes 30, and the
    // next frames move 24, then 19.2.
    speed *= kReleaseBoost;
    isSlide = true;
  } else {
    isSlide = false;
    settle();
  }
}

// ---- motion ----

bool AchSlide::outOfBounds() const {
  // An empty list counts as out of bounds, so a release starts no glide on it. So does a list
  // shorter than its view.
  if (currentItems.empty()) return true;
  const DisplayObject* first = currentItems.front();
  const DisplayObject* last = currentItems.back();
  return pos(first) > viewPos() || pos(last) + size(last) < viewPos() + viewLength();
}

void AchSlide::update() {
  if (paused_) return;
  if (!stage() && currentItems.empty()) return;
  if (isMove && !stage()) {
    // Taken off the stage mid-drag: no release will come, so the drag ends
    // here and the list comes to rest.
    isMove = false;
    speed = 0;
    settle();
  }
  if (isMove) {
    // Runs against the pointer: a finger going from 300 to 288 gives 12, and the view moves 12
    // towards later items, which carries the items along with the finger.
    speed = oldMouse - currentMouse;
  } else if (isSlide) {
    speed *= kFriction;
    if (speed > -kStopSpeed && speed < kStopSpeed) {
      speed = 0;
      isSlide = false;
      settle();
      return;
    }
  } else if (isAutoRoll) {
    // The stop comes one frame after the last move: a count of 3 moves at 2, 1 and 0 and ends at
    // -1, so exactly three steps are made.
    --rollTimes;
    if (rollTimes == -1) {
      speed = 0;
      isAutoRoll = false;
      settled();
    }
  }
  if (speed != 0) {
    movementStep();
    supplyStep();
  }
  // Read after the move, so that the next frame's speed covers only what the pointer does from
  // here on.
  if (isMove && stage()) oldMouse = axisOf(stage()->mouseX(), stage()->mouseY());
}

// Needs at least one held item. A list too short to fill the view is past its end wherever the
// view stands, and may be past its start as well.
void AchSlide::edges(bool& pastStart, bool& pastEnd) const {
  const DisplayObject* first = currentItems.front();
  const DisplayObject* last = currentItems.back();
  pastStart = pos(first) > viewPos();
  const double held = pos(last) + size(last) - pos(first) + gap;
  pastEnd = held < viewLength() || pos(last) + size(last) < viewPos() + viewLength();
}

void AchSlide::movementStep() {
  if (!currentItems.empty()) {
    bool pastStart = false, pastEnd = false;
    edges(pastStart, pastEnd);
    // A view past both ends is braked twice, 20 becoming 5. A settling move is exempt, because its
    // equal steps must add up to the distance settle() measured.
    if (pastStart && !isAutoRoll) speed *= kEdgeBrake;
    if (pastEnd && !isAutoRoll) speed *= kEdgeBrake;
    showEdges(pastStart, pastEnd);
  }
  setViewPos(viewPos() + speed);
  placeArrows();
}

// Returns false when the turn is not taken or changed nothing. A running drag keeps the list, so
// the wheel is refused until the release.
bool AchSlide::wheelBy(double along) {
  if (paused_ || nulled_ || classPaused() || isMove || currentItems.empty()) return false;
  // The wheel takes over from a glide or a settling move.
  speed = 0;
  isSlide = false;
  isAutoRoll = false;
  const int total = static_cast<int>(datas.size());
  RecyclingWheel::List list;
  // Measured anew on each call, since supplying items replaces the first and last ones during the
  // turn.
  list.held = [this, total] {
    const DisplayObject* first = currentItems.front();
    const DisplayObject* last = currentItems.back();
    return RecyclingWheel::Held{.view = viewPos(),
                                .length = viewLength(),
                                .firstItem = pos(first),
                                .rest = pos(first) - startGap,
                                .end = pos(last) + size(last),
                                .atStart = startIndex <= 0,
                                .atEnd = endIndex >= total};
  };
  list.moveTo = [this](double p) { setViewPos(p); };
  list.supply = [this] {
    const int heldFrom = startIndex, heldTo = endIndex;
    supplyStep();
    return heldFrom != startIndex || heldTo != endIndex;
  };
  // Set for this turn only; left standing, it would stop later drags from getting items on the
  // other side.
  wheelDirection = along > 0 ? 1 : -1;
  const bool changed = RecyclingWheel::turn(along, list);
  wheelDirection = 0;
  if (currentItems.empty()) return changed;
  bool pastStart = false, pastEnd = false;
  edges(pastStart, pastEnd);
  showEdges(pastStart, pastEnd);
  placeArrows();
  // Only a view that was beyond an end of the data before the turn settles
  // back; the turn itself stays within them.
  const DisplayObject* first = currentItems.front();
  const DisplayObject* last = currentItems.back();
  const double rest = pos(first) - startGap;
  // The view position where the last item ends at the view's end: an end at 1000 in a view of 400
  // gives 600. For a list shorter than the view this would lie before the start, so the start's
  // rest position is used instead.
  double endRest = pos(last) + size(last) - viewLength();
  if (startIndex <= 0) endRest = std::max(endRest, rest);
  if ((startIndex <= 0 && viewPos() < rest - 0.5) || (endIndex >= total && viewPos() > endRest + 0.5)) {
    settle();
  } else if (endIndex >= total && viewPos() >= endRest - 0.5) {
    // Come to rest at the end of the data: the bottom notice, as after a
    // drag that settled there.
    settled();
  }
  return changed;
}

void AchSlide::supplyStep() {
  if (currentItems.empty()) return;
  const double viewEnd = viewPos() + viewLength();
  auto endOf = [this](const DisplayObject* o) { return pos(o) + size(o); };
  const bool allInside = endOf(currentItems.back()) <= viewEnd && pos(currentItems.front()) >= viewPos();
  // With all items inside the view there is nothing to recycle, except in a loosely counted list
  // that is still below addNum.
  if (allInside && (!keepsCountLoosely() || static_cast<int>(currentItems.size()) >= addNum)) return;
  const double lastPos = pos(currentItems.back());
  const double lastSize = size(currentItems.back());
  bool reachedEnd = false;

  if (wheelDirection >= 0 && endOf(currentItems.back()) <= viewEnd) {
    // At most half of addNum, cut to the data left: with addNum 6, 20 data and endIndex 18, two
    // items are made.
    const int n = std::min(addNum / 2, static_cast<int>(datas.size()) - endIndex);
    for (int i = 0; i < n; ++i) {
      const double at = endOf(currentItems.back()) + gap;
      DisplayObject* item = make(endIndex);
      place(item, at, crossStart_);
      currentItems.push_back(item);
      ++endIndex;
      // A strict list drops one item for each it makes and so keeps its count; a loose one first
      // grows to addNum.
      if (!keepsCountLoosely() || static_cast<int>(currentItems.size()) > addNum) {
        DisplayObject* gone = currentItems.front();
        currentItems.erase(currentItems.begin());
        drop(gone);
        ++startIndex;
      }
    }
    // True only in the step that makes the last datum's item, not on later steps at the end.
    reachedEnd = n != 0 && endIndex == static_cast<int>(datas.size());
  } else if (wheelDirection <= 0 && pos(currentItems.front()) > viewPos()) {
    const int n = std::min(addNum / 2, startIndex);
    for (int i = 0; i < n; ++i) {
      --startIndex;
      const double firstPos = pos(currentItems.front());
      DisplayObject* item = make(startIndex);
      // The item has to exist before it can be placed, as its own size decides how far before the
      // old first item it starts.
      place(item, firstPos - size(item) - gap, crossStart_);
      currentItems.insert(currentItems.begin(), item);
      if (!keepsCountLoosely() || static_cast<int>(currentItems.size()) > addNum) {
        DisplayObject* gone = currentItems.back();
        currentItems.pop_back();
        drop(gone);
        --endIndex;
      }
    }
  }
  arrowsOnTop();
  supplied(reachedEnd, speed < 0 && lastPos + 1.5 * lastSize < viewEnd);
}

void AchSlide::settle() {
  if (currentItems.empty()) return;
  const DisplayObject* first = currentItems.front();
  const DisplayObject* last = currentItems.back();
  const double held = pos(last) + size(last) - pos(first);
  double d = 0;
  // A list that fits its view always lines up at its start. With the first item at 10, a start gap
  // of 10 and the view at -150, d is 150: three steps of 50.
  if (held <= viewLength() || pos(first) - viewPos() > startGap) {
    d = pos(first) - viewPos() - startGap;
  } else if (pos(last) + size(last) < viewPos() + viewLength()) {
    // Negative, so the view goes back: items ending at 1000 under a view from 700 to 1100 give
    // -100, two steps of -50.
    d = pos(last) + size(last) - (viewPos() + viewLength());
  } else {
    return;
  }
  // Less than a whole pixel is left alone, and the return below also keeps the step count from
  // being 0 in the division.
  d = std::trunc(d);
  if (d == 0) return;
  rollTimes = static_cast<int>(std::ceil(std::fabs(d) / kSettleStep));
  speed = d / rollTimes;
  isSlide = false;
  isAutoRoll = true;
}

}  // namespace card::util
