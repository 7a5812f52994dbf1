/*
 * Scrolls a grid by moving its scroll rectangle, maskRect, over tiles that keep their places, and
 * exchanges tiles at the ends. Press and release choose between the states isMoving, inertiaMove
 * and autoRoll; update() turns the state into a speed, movementStep applies it to the view and
 * supplyStep exchanges the tiles. currentItems holds, in order, the tiles of the data from
 * startIndex up to but not including endIndex, so an exchange must change the list and both
 * indices together.
 */
#include "card/util/slide/TapTileList.h"

#include <algorithm>
#include <cmath>

#include "card/util/slide/RecyclingWheel.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace card::util {

using platform::DisplayObject;
using platform::Event;

TapTileList::TapTileList(double width, double height) : maskRect{0, 0, width, height} {
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
    input_.attach(
        stage(), [this](platform::MouseEvent& e) { press(e); }, [this](platform::MouseEvent& e) { release(e); });
  });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { input_.detach(); });
  wheel_.byPixels(
      this, platform::WheelScroll::Axis::Vertical, [this](double, double dy) { return wheelBy(dy); },
      [this] { return viewOnStage(*this, maskRect.width, maskRect.height); });
}

TapTileList::~TapTileList() = default;

DisplayObject* TapTileList::make(int index) {
  std::unique_ptr<DisplayObject> tile = request_ ? request_(datas[static_cast<size_t>(index)]) : nullptr;
  // A tile the owner did not make stands empty, keeping the grid whole.
  if (!tile) tile = std::make_unique<platform::Sprite>();
  return addChild(std::move(tile));
}

// Without a release callback the tile is destroyed as owned goes out of scope, so callers take it
// out of currentItems and read nothing from it afterwards.
void TapTileList::drop(DisplayObject* tile) {
  std::unique_ptr<DisplayObject> owned = removeChild(tile);
  if (release_ && owned) release_(std::move(owned));
}

void TapTileList::setInfos(std::vector<SlideDatum> data, int stepX, int stepY, SlideRequest request,
                           SlideRelease release, int perRow, int rowsKept) {
  datas = std::move(data);
  gapX = stepX;
  gapY = stepY;
  request_ = std::move(request);
  release_ = std::move(release);
  rowCount = std::max(perRow, 1);
  addCol = std::max(rowsKept, 0);
  const int n = static_cast<int>(datas.size());
  int laid = n;
  // The division drops a partial row: with 3 to a row and 4 rows kept, 14 data give 4 and all 14
  // are laid, while 15 give 5 and only 12 are.
  if (n / rowCount > addCol) laid = addCol * rowCount;
  for (int i = 0; i < laid; ++i) {
    DisplayObject* tile = make(i);
    tile->setPosition((i % rowCount) * gapX, (i / rowCount) * gapY);
    currentItems.push_back(tile);
  }
  startIndex = 0;
  endIndex = laid;
  // With the speed at 0 movementStep only publishes the scroll rectangle and leaves the view where
  // it is.
  const double kept = speed;
  speed = 0;
  movementStep();
  speed = kept;
}

void TapTileList::dispose() {
  // The list is emptied first, so a release callback that reaches back into the grid finds no
  // pointer to a tile already dropped.
  std::vector<DisplayObject*> tiles;
  tiles.swap(currentItems);
  for (DisplayObject* tile : tiles) drop(tile);
  maskRect.y = 0;
  setScrollRect(maskRect);
}

bool TapTileList::insideGrid(double stageX, double stageY) const {
  // The grid's own position in its parent is taken as stage coordinates,
  // as its one owner sits at the stage origin.
  return stageX > x() && stageX < x() + maskRect.width && stageY > y() && stageY < y() + maskRect.height;
}

void TapTileList::press(platform::MouseEvent& e) {
  if (!insideGrid(e.stageX, e.stageY)) return;
  startMouse = oldMouse = currentMouse = wholePixels(e.stageY);
  isMoving = true;
  inertiaMove = false;
  autoRoll = false;
  // The handler only records the position; the next update() turns it into a speed, however many
  // moves arrive in one frame.
  input_.trackMoves(stage(), [this](platform::MouseEvent& m) { currentMouse = wholePixels(m.stageY); });
}

void TapTileList::release(platform::MouseEvent& e) {
  input_.stopMoves();
  // This is the net distance from the press, so a drag that comes back near its start counts as a
  // tap: 9 pixels still do, 10 do not.
  const int moved = wholePixels(e.stageY) - startMouse;
  auto* target = dynamic_cast<platform::DisplayObjectContainer*>(e.target());
  if (insideGrid(e.stageX, e.stageY) && moved > -kTapDistance && moved < kTapDistance && target) {
    SlideEvent click(SlideEvent::CURRENT_CLICK);
    click.clickTarget = target;
    // A click listener may destroy the grid, and then no member may be touched after the dispatch.
    platform::WeakRef<TapTileList> self(this);
    dispatchEvent(click);
    if (!self) return;
  }
  isMoving = false;
  if (!outOfBounds()) {
    speed *= AchSlide::kReleaseBoost;
    inertiaMove = true;
  } else {
    inertiaMove = false;
    settle();
  }
}

// Needs at least one held tile, as back() on an empty list is undefined. The full row step is
// added, so the edge includes the gap below the last row.
double TapTileList::endEdge() const { return currentItems.back()->y() + gapY; }

// Measures against the held tiles, not the whole data, so it is also true in mid data when the
// view has run past the held rows.
bool TapTileList::outOfBounds() const {
  if (currentItems.empty()) return false;
  return currentItems.front()->y() > maskRect.y || endEdge() < maskRect.y + maskRect.height;
}

bool TapTileList::stepped() const {
  const platform::Runtime* rt = platform::Runtime::currentOrNull();
  // One frame of grace covers a wheel turn that comes before the frame's own update(): after an
  // update in frame 100, turns in 100 and 101 pass and those from 102 on are refused.
  return !rt || rt->frameCount() <= steppedFrame_ + 1;
}

void TapTileList::update() {
  if (!stage()) return;
  if (const platform::Runtime* rt = platform::Runtime::currentOrNull()) steppedFrame_ = rt->frameCount();
  if (isMoving) {
    // A finger moving up from 100 to 90 gives +10, which moves the view down the grid.
    speed = oldMouse - currentMouse;
  } else if (inertiaMove) {
    speed *= AchSlide::kFriction;
    if (speed > -AchSlide::kStopSpeed && speed < AchSlide::kStopSpeed) {
      speed = 0;
      inertiaMove = false;
      settle();
      // Leaves before the step below, so the first move of a roll started by settle() falls in the
      // next update(), where rollTimes counts it.
      return;
    }
  } else if (autoRoll) {
    // Stopping at -1 gives exactly rollTimes moves: 3 counts down to 2, 1 and 0 with a move each,
    // and the fourth update stops.
    if (--rollTimes == -1) {
      speed = 0;
      autoRoll = false;
    }
  }
  if (speed != 0) {
    movementStep();
    supplyStep();
  }
  if (isMoving) oldMouse = wholePixels(stage()->mouseY());
}

void TapTileList::movementStep() {
  if (!currentItems.empty()) {
    // A roll is not braked, because its equal steps have to add up to the distance settle()
    // measured. A grid shorter than the view can meet both conditions and is then braked twice.
    if (maskRect.y < currentItems.front()->y() && !autoRoll) speed *= AchSlide::kEdgeBrake;
    if (maskRect.y + maskRect.height > endEdge() && !autoRoll) speed *= AchSlide::kEdgeBrake;
  }
  maskRect.y += speed;
  if (!currentItems.empty()) setScrollRect(maskRect);
}

void TapTileList::settle() {
  if (currentItems.empty()) return;
  const double first = currentItems.front()->y();
  double d = 0;
  // A grid no taller than the view always lines up with its top. With the first tile at 0 and the
  // view at -30, d is 30; with the end at 900 and a view of 300 at 620, it is -20.
  if (endEdge() - first <= maskRect.height || first > maskRect.y) {
    d = first - maskRect.y;
  } else if (endEdge() < maskRect.y + maskRect.height) {
    d = endEdge() - (maskRect.y + maskRect.height);
  } else {
    return;
  }
  d = std::trunc(d);
  if (d == 0) return;
  // Rounding the count up makes steps of at most kSettleStep that together cover d exactly. d is
  // not 0 here, so the count is at least 1.
  rollTimes = static_cast<int>(std::ceil(std::fabs(d) / AchSlide::kSettleStep));
  speed = d / rollTimes;
  inertiaMove = false;
  autoRoll = true;
}

bool TapTileList::wheelBy(double along) {
  if (isMoving || currentItems.empty() || !stepped()) return false;
  speed = 0;
  inertiaMove = false;
  autoRoll = false;
  const int total = static_cast<int>(datas.size());
  RecyclingWheel::List list;
  list.held = [this, total] {
    const double first = currentItems.front()->y();
    return RecyclingWheel::Held{.view = maskRect.y,
                                .length = maskRect.height,
                                .firstItem = first,
                                .rest = first,
                                .end = endEdge(),
                                .atStart = startIndex <= 0,
                                .atEnd = endIndex >= total};
  };
  list.moveTo = [this](double p) {
    maskRect.y = p;
    setScrollRect(maskRect);
  };
  // supplyStep returns nothing, but each exchange shifts both indices, so comparing them shows
  // whether tiles changed.
  list.supply = [this] {
    const int heldFrom = startIndex, heldTo = endIndex;
    supplyStep();
    return heldFrom != startIndex || heldTo != endIndex;
  };
  // The grid's next rows are due only once its view passes the held ones.
  list.endMargin = 1;
  const bool changed = RecyclingWheel::turn(along, list);
  if (outOfBounds()) settle();
  return changed;
}

void TapTileList::supplyStep() {
  if (currentItems.empty()) return;
  const int total = static_cast<int>(datas.size());
  const int half = addCol / 2 * rowCount;
  const int lastColumn = gapX * (rowCount - 1);
  if (currentItems.front()->y() > maskRect.y) {
    const int m = std::min(half, startIndex);
    // Rounds up to whole rows: 4 tiles at 3 to a row give 6. The loop's own index check still ends
    // it at the first datum.
    const int times = (m + rowCount - 1) / rowCount * rowCount;
    for (int i = 0; i < times && startIndex > 0; ++i) {
      --startIndex;
      const DisplayObject* first = currentItems.front();
      const double fx = first->x(), fy = first->y();
      DisplayObject* tile = make(startIndex);
      // The first held tile can stand in mid row after a partial last row was supplied, so the new
      // place follows from its neighbour: one column to the left or, from column 0, the last
      // column of the row above.
      if (fx > 0) {
        tile->setPosition(fx - gapX, fy);
      } else {
        tile->setPosition(lastColumn, fy - gapY);
      }
      currentItems.insert(currentItems.begin(), tile);
      DisplayObject* gone = currentItems.back();
      currentItems.pop_back();
      drop(gone);
      --endIndex;
    }
  } else if (endEdge() < maskRect.y + maskRect.height) {
    const int m = std::min(half, total - endIndex);
    const int times = (m + rowCount - 1) / rowCount * rowCount;
    for (int i = 0; i < times && endIndex < total; ++i) {
      const DisplayObject* last = currentItems.back();
      const double lx = last->x(), ly = last->y();
      DisplayObject* tile = make(endIndex);
      if (lx < lastColumn) {
        tile->setPosition(lx + gapX, ly);
      } else {
        tile->setPosition(0, ly + gapY);
      }
      // One tile comes in for each that goes out, so the number held stays the same and the list
      // never runs empty between the two.
      currentItems.push_back(tile);
      ++endIndex;
      DisplayObject* gone = currentItems.front();
      currentItems.erase(currentItems.begin());
      drop(gone);
      ++startIndex;
    }
  }
}

}  // namespace card::util
