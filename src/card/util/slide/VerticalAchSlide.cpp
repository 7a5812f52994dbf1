/*
 * Extends AchSlide through its overridden hooks with arrows, a pause shared by all lists of this
 * class, jumps and a notice at the bottom. supplied() marks the notice as due and settled() sends
 * it as one ROLL_BOTTOM event. A jump drops the held rows, lays a new range with layRange and ends
 * in settle().
 */
#include "card/util/slide/VerticalAchSlide.h"

#include <algorithm>

#include "card/res/pictures/EmbeddedPictures.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace card::util {

using platform::DisplayObject;

namespace {
// A plain flag, not a count: one restart() ends any number of pauses.
bool classPause = false;
}

VerticalAchSlide::VerticalAchSlide(double width, double height, bool arrows) : AchSlide(width, height, true) {
  // Both bitmaps exist even without arrows, so the other methods use them without a null check.
  upArrow = addNew<platform::Bitmap>();
  downArrow = addNew<platform::Bitmap>();
  if (arrows) {
    upArrow->setBitmapData(res::EmbeddedPictures::make("img_slideArrowUp"));
    downArrow->setBitmapData(res::EmbeddedPictures::make("img_slideArrowDown"));
    upArrow->setPosition(width - upArrow->width(), 0);
    downArrow->setPosition(width - downArrow->width(), height - downArrow->height());
  }
}

VerticalAchSlide::~VerticalAchSlide() = default;

void VerticalAchSlide::pause() { classPause = true; }
void VerticalAchSlide::restart() { classPause = false; }
bool VerticalAchSlide::classWidePaused() { return classPause; }

bool VerticalAchSlide::isJumpObject(const DisplayObject* target) const {
  return target && std::find(jumpObjs_.begin(), jumpObjs_.end(), target) != jumpObjs_.end();
}

// Objects are compared by address only and neither owned nor watched, so they should be removed
// before they are destroyed. One added twice has to be removed twice.
void VerticalAchSlide::addJumpObject(const DisplayObject* object) { jumpObjs_.push_back(object); }

void VerticalAchSlide::removeJumpObject(const DisplayObject* object) {
  auto it = std::find(jumpObjs_.begin(), jumpObjs_.end(), object);
  if (it != jumpObjs_.end()) jumpObjs_.erase(it);
}

void VerticalAchSlide::arrowsOnTop() {
  setChildIndex(upArrow, numChildren() - 1);
  setChildIndex(downArrow, numChildren() - 1);
}

void VerticalAchSlide::showEdges(bool atStart, bool atEnd) {
  upArrow->setVisible(!atStart);
  downArrow->setVisible(!atEnd);
}

void VerticalAchSlide::placeArrows() {
  upArrow->setY(maskRect.y);
  // The arrows move with the view: at 500, with a height of 300 and an arrow 20 high, this one
  // goes to 780.
  downArrow->setY(maskRect.y + maskRect.height - downArrow->height());
}

void VerticalAchSlide::itemsSet() { upArrow->setVisible(false); }

void VerticalAchSlide::settled() {
  if (!needRollBottom) return;
  // Cleared before the dispatch, so a listener that adds data can make the next notice due without
  // having it wiped here.
  needRollBottom = false;
  SlideEvent bottom(SlideEvent::ROLL_BOTTOM);
  dispatchEvent(bottom);
}

void VerticalAchSlide::supplied(bool reachedEnd, bool pulledPastEnd) {
  if (reachedEnd || pulledPastEnd) needRollBottom = true;
}

std::vector<SlideDatum> VerticalAchSlide::addNewDatas(const std::vector<SlideDatum>& more) {
  // Works on a copy, so more may even be datas itself.
  std::vector<SlideDatum> joined = datas;
  joined.insert(joined.end(), more.begin(), more.end());
  datas = joined;
  supplyStep();
  return joined;
}

void VerticalAchSlide::setArrowPoint(const platform::Point& up, const platform::Point& down) {
  upArrow->setPosition(up.x, up.y);
  downArrow->setPosition(down.x, down.y);
}

void VerticalAchSlide::layRange(int from, int to) {
  dropAll();
  for (int i = from; i < to; ++i) {
    DisplayObject* item = make(i);
    // Counts the item's own height for every row before it, so rows must be equally high to line
    // up: height 80, gap 10, startGap 5 and index 3 give 275.
    place(item, (item->height() + gap) * i + startGap, crossStart_);
    currentItems.push_back(item);
  }
  startIndex = from;
  endIndex = to;
  arrowsOnTop();
}

void VerticalAchSlide::localSetIndex(int index, double value, bool computed) {
  // Index 0 is ignored too, and leaves both the view and the rows as they are.
  if (index < 1) return;
  setViewPos(computed ? startGap + index * (value + gap) : value);
  const int total = static_cast<int>(datas.size());
  const int from = std::max(0, index - addNum / 2);
  // Half of addNum goes to either side, cut at the ends of the data: with addNum 10 and 52 data,
  // index 50 lays 45 to 52. For an index past the end, to becomes total and the min below keeps
  // the range empty rather than reversed.
  const int to = std::min(total, index + std::min(addNum / 2, total - index));
  layRange(std::min(from, to), to);
  settle();
}

void VerticalAchSlide::localEnd() {
  const int total = static_cast<int>(datas.size());
  layRange(std::max(0, total - addNum), total);
  double heights = 0;
  for (const DisplayObject* item : currentItems) heights += item->height();
  // Rows that do not fill the view leave its position unchanged. Otherwise the last row's bottom
  // meets the view's: a row at 1910, 80 high, in a view of 300 puts it at 1690.
  if (heights > maskRect.height && !currentItems.empty()) {
    const DisplayObject* last = currentItems.back();
    setViewPos(last->y() + last->height() - maskRect.height);
  }
  arrowsOnTop();
  settle();
}

}  // namespace card::util
