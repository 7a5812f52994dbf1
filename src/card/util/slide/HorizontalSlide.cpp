/*
 * Scrolls a view over a row of pages and brings it to rest on one of them. The pages keep their
 * places while maskRect.x moves; only a cyclic row shifts pages, in rearrange(). A press lets
 * update() follow the finger, and its end goes through released() to chooseRest(), which sets a
 * speed and a number of steps; slideToItem() does the same for a given page. update() then counts
 * the steps down and raises the events on arrival.
 */
#include "card/util/slide/HorizontalSlide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "card/util/slide/SlideEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace card::util {

using platform::DisplayObject;
using platform::Event;

HorizontalSlide::HorizontalSlide(double width, double height) : maskRect{0, 0, width, height} {
  applyView();
  // A transparent backing, so that the whole view takes the pointer and
  // reports its leaving.
  graphics().beginFill(0, 0);
  graphics().drawRect(0, 0, width, height);
  graphics().endFill();
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
    input_.attach(
        stage(), [this](platform::MouseEvent& e) { press(e); },
        [this](platform::MouseEvent& e) { released(e, false); });
  });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { input_.detach(); });
  leaveId_ = addEventListener(platform::MouseEvent::ROLL_OUT, [this](Event& e) {
    if (auto* m = e.as<platform::MouseEvent>()) released(*m, true);
  });
  wheel_.bySteps(
      this, platform::WheelScroll::Axis::Horizontal, [this](int pages) { return wheelSteps(pages); },
      [this] { return viewOnStage(*this, maskRect.width, maskRect.height); });
}

// Refuses during a drag. Before any page has been chosen currentItem matches none, and the page
// whose left edge is nearest to the view's counts as the present one.
bool HorizontalSlide::wheelSteps(int pages) {
  if (isSlide || items.empty()) return false;
  // From the page the view is on or going to.
  size_t at = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == currentItem) {
      at = i;
      break;
    }
    if (std::fabs(items[i]->x() - maskRect.x) < std::fabs(items[at]->x() - maskRect.x)) at = i;
  }
  const long last = static_cast<long>(items.size()) - 1;
  const long to = std::clamp(static_cast<long>(at) + pages, 0L, last);
  if (items[static_cast<size_t>(to)] == currentItem) return true;
  slideToItem(items[static_cast<size_t>(to)], true);
  return true;
}

HorizontalSlide::~HorizontalSlide() = default;

// Takes ownership of the pages and adds them behind those already held, so dispose() comes before
// a refill. With pages 960 wide and a gap of 10 they stand at 0, 970 and 1940; a null entry leaves
// its place empty.
void HorizontalSlide::setData(std::vector<std::unique_ptr<DisplayObject>> pages, int gapValue, int pageWidth,
                              bool cyclic) {
  gap = gapValue;
  mcWidth = pageWidth;
  rollBack = cyclic;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i]) continue;
    pages[i]->setX(static_cast<double>(i) * (pageWidth + gap));
    items.push_back(addChild(std::move(pages[i])));
  }
}

// Hands the pages back to the caller in their present order, which in a cyclic row may differ from
// the one given, and returns the view to x 0.
std::vector<std::unique_ptr<DisplayObject>> HorizontalSlide::dispose() {
  std::vector<std::unique_ptr<DisplayObject>> pages;
  for (DisplayObject* page : items) pages.push_back(removeChild(page));
  items.clear();
  currentItem = nullptr;
  maskRect.x = 0;
  applyView();
  return pages;
}

void HorizontalSlide::press(platform::MouseEvent& e) {
  platform::Point origin{x(), y()};
  if (parent()) origin = parent()->localToGlobal(origin);
  if (!(e.stageX > origin.x && e.stageX < origin.x + maskRect.width && e.stageY > origin.y &&
        e.stageY < origin.y + maskRect.height))
    return;
  // All three start equal, so the first frame after a press has speed 0 and the view does not
  // jump.
  startMouse = oldMouse = currentMouse = wholePixels(e.stageX);
  isSlide = true;
  // Stops a roll under way: update() takes the speed from the finger again and leaves the step
  // count alone.
  isAutoSlide = false;
  input_.trackMoves(stage(), [this](platform::MouseEvent& m) { currentMouse = wholePixels(m.stageX); });
}

void HorizontalSlide::released(platform::MouseEvent& e, bool leaving) {
  const int moved = wholePixels(e.stageX) - startMouse;
  if (moved > -kTapDistance && moved < kTapDistance) {
    SlideEvent click(SlideEvent::CURRENT_CLICK);
    // Leaving reports the list itself; a release, the object under the
    // pointer; either only when it is a container.
    DisplayObject* target = leaving ? this : dynamic_cast<DisplayObject*>(e.target());
    click.clickTarget = dynamic_cast<platform::DisplayObjectContainer*>(target) ? target : nullptr;
    // A listener may destroy the list while handling the click, so no member is touched before
    // this reference has been checked.
    platform::WeakRef<HorizontalSlide> self(this);
    dispatchEvent(click);
    if (!self) return;
  }
  // Leaving the view may already have ended the drag; the release that follows must not choose a
  // resting page a second time.
  if (!isSlide) return;
  input_.stopMoves();
  slideSpeed = static_cast<int>(speed * kThrow);
  const int cap = static_cast<int>(kThrowCap * mcWidth);
  // Only a forward throw is capped: a throw back may pass several pages.
  if (slideSpeed > cap) slideSpeed = cap;
  speed = 0;
  isSlide = false;
  chooseRest();
}

// Picks the page whose centre is nearest to the view's centre after the throw. With pages and view
// 960 wide, no gap, the view at 300 and a throw of 400, the centre would be at 1180; the page
// centres 480 and 1440 are 700 and 260 away, so the second page wins. On a tie the earlier page
// stays. The page the view came from can win too, and its arrival is reported all the same.
void HorizontalSlide::chooseRest() {
  if (items.empty()) return;
  isAutoSlide = true;
  const int target = static_cast<int>(maskRect.x + slideSpeed);
  const int centre = static_cast<int>(target + maskRect.width / 2);
  DisplayObject* best = nullptr;
  int bestDistance = 0;
  for (DisplayObject* page : items) {
    const int distance = std::abs(static_cast<int>(page->x() + mcWidth / 2.0) - centre);
    if (!best || distance < bestDistance) {
      best = page;
      bestDistance = distance;
    }
  }
  runTimes = kSettleSteps;
  speed = (best->x() - maskRect.x) / kSettleSteps;
  currentItem = best;
}

// The page becomes currentItem at once, before the view arrives, so a second call for it does
// nothing. Without notify only CURRENTITEM_CHANGE is left out; ROLL_ONES is still raised.
void HorizontalSlide::slideToItem(DisplayObject* page, bool notify) {
  if (!page || page == currentItem) return;
  speed = (page->x() - maskRect.x) / kSlideToSteps;
  currentItem = page;
  runTimes = kSlideToSteps;
  isAutoSlide = true;
  notThrow = !notify;
}

void HorizontalSlide::update() {
  if (!stage()) return;
  // A finger going from 500 to 480 gives 20, which moves the view right and the pages left.
  // isAutoSlide stays set after a roll has landed, so the view then rests until the next press.
  if (!isAutoSlide) speed = oldMouse - currentMouse;
  if (speed != 0) {
    maskRect.x += speed;
    applyView();
    if (rollBack) rearrange();
  }
  if (isAutoSlide && runTimes > 0) {
    if (--runTimes == 0) {
      SlideEvent ones(SlideEvent::ROLL_ONES);
      // The direction is read from speed, so it has to be taken before speed is cleared.
      ones.rotation = speed > 0 ? 1 : -1;
      speed = 0;
      platform::WeakRef<HorizontalSlide> self(this);
      dispatchEvent(ones);
      if (!self) return;
      if (notThrow) {
        notThrow = false;
      } else {
        SlideEvent change(SlideEvent::CURRENTITEM_CHANGE);
        change.changeItem = currentItem;
        dispatchEvent(change);
        if (!self) return;
      }
    }
  }
  if (isSlide) oldMouse = wholePixels(stage()->mouseX());
}

// Keeps a cyclic row going by moving at most one page a frame from one end to the other. With
// pages 960 wide at 0, 960 and 1920 and no gap, a view moving right past 1920 sends the first page
// to 2880. items is reordered along with it, so front and back remain the outermost pages.
void HorizontalSlide::rearrange() {
  if (items.size() < 2) return;
  if (speed > 0) {
    DisplayObject* last = items.back();
    if (last->x() < maskRect.x) {
      DisplayObject* first = items.front();
      first->setX(last->x() + mcWidth + gap);
      items.erase(items.begin());
      items.push_back(first);
    }
  } else if (speed < 0) {
    DisplayObject* first = items.front();
    if (first->x() > maskRect.x) {
      DisplayObject* last = items.back();
      last->setX(first->x() - mcWidth - gap);
      items.pop_back();
      items.insert(items.begin(), last);
    }
  }
}

}  // namespace card::util
