/*
 * Runs a row of cards in which one stands enlarged in front and the rest line up on both sides. A
 * press, a release, a tap or a wheel step only sets speed and flags; update() then coasts or
 * rolls, and in each moving frame calls moveCards() to find the front card, keepWindow() to trim
 * or fill the held cards, and layOut() to place them all from the front card's x. Cards enter as
 * backs, and replaceBack() exchanges them for real widgets one by one. start_ and end_ bound the
 * data held in currentCards, and current_ is an index into that vector, not into the data, so it
 * shifts when cards come or go at the front.
 */
#include "card/util/slide/CardEditSlide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "card/res/FramedPlate.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "ria/utils/HookRegistry.h"

namespace card::util {

using platform::DisplayObject;
using platform::Event;
using platform::MouseEvent;

namespace {

// One place for each card of the first fill; setSlideCards() caps its count at 8 to stay within
// this array.
constexpr double kInitialX[] = {20, 270, 400, 530, 660, 790, 920, 1045};

// A plain card back of the middle card size, until the widget pool lends
// its own.
std::unique_ptr<DisplayObject> drawnBack(const SlideDatum&, double scale) {
  auto back = std::make_unique<platform::Sprite>();
  back->setName("CardContrary");
  res::drawFramedPlate(back->graphics(), 225, 322, 16, 0x3A2A4A, 1, 6, 0xC8A050);
  back->setScale(scale);
  return back;
}

// The default collector does nothing with the back it is given, so the back is destroyed when the
// parameter goes.
CardEditSlide::Backs drawnBacks() {
  CardEditSlide::Backs b;
  ria::standIn(b.get, &drawnBack);
  ria::standIn(b.collect, [](std::unique_ptr<DisplayObject>) {});
  return b;
}

CardEditSlide::Backs& backs() {
  static CardEditSlide::Backs b = drawnBacks();
  return b;
}

using ListedHooks = CardEditSlide::Backs;
// The reset hands over an empty pair, which setBacks() fills with the drawn defaults.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "CardEditSlide", &backs,
    {
        RIA_HOOK(ListedHooks, get),
        RIA_HOOK(ListedHooks, collect),
    },
    [] { CardEditSlide::setBacks({}); });

}  // namespace

// The owner container owns the row; the returned pointer is borrowed. A handler left empty gets no
// listener.
CardEditSlide* CardEditSlide::addTo(platform::DisplayObjectContainer& owner, const void* tag, const std::string& name,
                                    double y, Handler onTap, Handler onFront) {
  auto made = std::make_unique<CardEditSlide>();
  made->setName(name);
  made->setPosition(0, y);
  CardEditSlide* slide = owner.addChild(std::move(made));
  // Pointers to the parameters, so that each handler can be moved into its listener below.
  const std::pair<const char*, Handler*> handlers[] = {{SlideEvent::CURRENT_CLICK, &onTap},
                                                       {SlideEvent::UPDATE_CURRENT_ITEM, &onFront}};
  for (const auto& [type, handler] : handlers) {
    if (!*handler) continue;
    slide->addEventListener(
        type,
        [fn = std::move(*handler)](Event& e) {
          if (auto* s = dynamic_cast<SlideEvent*>(&e)) fn(*s);
        },
        false, 0, tag);
  }
  return slide;
}

// Each missing function is filled in by itself, so one may be replaced without the other. back()
// and giveBack() call them without a check.
void CardEditSlide::setBacks(Backs b) {
  Backs d = drawnBacks();
  if (!b.get) b.get = std::move(d.get);
  if (!b.collect) b.collect = std::move(d.collect);
  backs() = std::move(b);
}

// Presses are heard on the row itself but releases through the stage, so that a drag ends even
// when the pointer has left the cards.
CardEditSlide::CardEditSlide() {
  addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
    if (auto* m = e.as<MouseEvent>(); m && stage()) press(*m);
  });
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
    input_.attach(
        stage(), [](MouseEvent&) {}, [this](MouseEvent& e) { release(e); });
  });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { input_.detach(); });
  // The row takes the turn where it takes presses: on its cards.
  wheel_.bySteps(this, platform::WheelScroll::Axis::Horizontal, [this](int places) { return wheelSteps(places); });
}

// A turn at an end counts as taken though nothing moves. With eight cards held and the seventh in
// front, three places on is cut to the eighth.
bool CardEditSlide::wheelSteps(int places) {
  if (isStart || isStopMove || currentCards.empty()) return false;
  // Only the cards made: at most the window's, and never past the ends.
  const int to = std::clamp(current_ + places, 0, static_cast<int>(currentCards.size()) - 1);
  if (to != current_) slideToItem(currentCards[static_cast<size_t>(to)].view);
  return true;
}

CardEditSlide::~CardEditSlide() = default;

// The index must lie within data_. A source that gives nothing is replaced by a drawn back, so a
// card always has a view; the scale is set again whatever the source made of it.
CardEditSlide::Card CardEditSlide::back(int index, double scale) {
  Card card;
  card.record = data_[static_cast<size_t>(index)];
  std::unique_ptr<DisplayObject> made = backs().get(card.record, scale);
  card.view = addChild(made ? std::move(made) : drawnBack(card.record, scale));
  card.view->setScale(scale);
  return card;
}

// Backs return to their pool and widgets to the owner's collector, or are destroyed if there is
// none. The entry stays in currentCards with a null view, so the caller must remove it or give it
// a new view at once.
void CardEditSlide::giveBack(Card& card) {
  std::unique_ptr<DisplayObject> owned = removeChild(card.view);
  card.view = nullptr;
  if (!owned) return;
  if (card.isBack) {
    backs().collect(std::move(owned));
  } else if (collect_) {
    collect_(std::move(owned));
  }
}

// Sent even when there is no front card; clickValue is then left as the event was made.
void CardEditSlide::announce() {
  SlideEvent e(SlideEvent::UPDATE_CURRENT_ITEM);
  if (current_ >= 0 && current_ < static_cast<int>(currentCards.size())) e.clickValue = currentCards[current_].record;
  dispatchEvent(e);
}

// Cards are added to those already held while start_, end_ and current_ begin anew, so the row
// must be empty beforehand or the indices no longer match the data.
void CardEditSlide::setSlideCards(std::vector<SlideDatum> cards, SlideRequest request, Collect collect,
                                  Retrieval retrieval) {
  request_ = std::move(request);
  collect_ = std::move(collect);
  retrieval_ = std::move(retrieval);
  data_ = std::move(cards);
  const int n = std::min<int>(static_cast<int>(data_.size()), 8);
  for (int i = 0; i < n; ++i) {
    Card card = back(i, i == 0 ? 1 : SCALE);
    card.view->setPosition(kInitialX[i], i == 0 ? MAX_Y : 0);
    currentCards.push_back(card);
  }
  start_ = 0;
  end_ = n;
  current_ = 0;
  announce();
}

DisplayObject* CardEditSlide::getCurrentCard() const {
  if (current_ < 0 || current_ >= static_cast<int>(currentCards.size())) return nullptr;
  return currentCards[current_].view;
}

int CardEditSlide::indexOf(const DisplayObject* view) const {
  for (size_t i = 0; i < currentCards.size(); ++i)
    if (currentCards[i].view == view) return static_cast<int>(i);
  return -1;
}

// Stops any coast or roll. All pointer positions start equal, so the first frame of the drag has
// no speed.
void CardEditSlide::press(MouseEvent& e) {
  isStart = true;
  pressX_ = lastFrameX_ = sampledX_ = moveX_ = wholePixels(e.stageX);
  coasting_ = false;
  isRoll = false;
  speed = 0;
  input_.trackMoves(stage(), [this](MouseEvent& m) { moveX_ = wholePixels(m.stageX); });
}

void CardEditSlide::release(MouseEvent& e) {
  if (!isStart) return;
  input_.stopMoves();
  isStart = false;
  coasting_ = true;
  // sampledX_ is refreshed only every second frame, so the flick speed spans more than the last
  // frame's move: 40 pixels since the sample give 48.
  speed = (moveX_ - sampledX_) * 1.2;
  const int moved = wholePixels(e.stageX) - pressX_;
  if (moved <= -kTapDistance || moved >= kTapDistance) return;
  // The widget under the pointer, or the one it lies in; card backs are
  // never tapped.
  for (auto* o = dynamic_cast<DisplayObject*>(e.target()); o; o = o->parent()) {
    // Climbs from the object hit to the card holding it, so a tap on a part inside a widget still
    // finds the card.
    const int i = indexOf(o);
    if (i < 0) continue;
    if (currentCards[i].isBack) return;
    DisplayObject* widget = currentCards[i].view;
    SlideEvent click(SlideEvent::CURRENT_CLICK);
    click.clickTarget = widget;
    // The listener may destroy the row. If it only changed the cards, slideToItem() looks the
    // widget up again and does nothing when it is gone.
    platform::WeakRef<CardEditSlide> self(this);
    dispatchEvent(click);
    if (self) slideToItem(widget);
    return;
  }
}

void CardEditSlide::update() {
  if (!stage()) return;
  // Neither coasting nor rolling means the pointer has the row. isRoll stays set after a roll has
  // ended, which keeps a resting row out of this branch until the next press.
  if (!coasting_ && !isRoll) {
    speed = (moveX_ - lastFrameX_) * 2.5;
  } else if (coasting_) {
    speed *= 0.8;
    if (std::fabs(speed) < 3) {
      speed = 0;
      coasting_ = false;
      snapRoll();
    }
  }
  if (speed != 0) {
    if (!isStopMove) moveCards();
    bool rollEnded = false;
    // Counted after the move, so a roll of 2 frames moves twice and ends within the second.
    if (isRoll && --rollFrames_ <= 0) {
      rollEnded = true;
      speed = 0;
      if (currentCards.size() > 1) {
        auto distance = [this](int i) { return std::fabs(currentCards[i].view->x() - SCALE_POS); };
        int best = current_;
        // Only the neighbours are compared, and a tie keeps the present front card.
        if (current_ > 0 && distance(current_ - 1) < distance(best)) best = current_ - 1;
        if (current_ + 1 < static_cast<int>(currentCards.size()) && distance(current_ + 1) < distance(best))
          best = current_ + 1;
        current_ = best;
      }
    }
    // The window comes first, because the cards it adds get only a rough x that layOut() then
    // corrects. Listeners are told last and find the row at rest.
    keepWindow();
    layOut();
    if (rollEnded) announce();
  }
  if (isStart) lastFrameX_ = wholePixels(stage()->mouseX());
  // At most one back is exchanged every two frames, which spreads out the making of widgets.
  if (frame_ % 2 == 0) {
    replaceBack();
    if (input_.tracking()) sampledX_ = wholePixels(stage()->mouseX());
  }
  ++frame_;
}

void CardEditSlide::snapRoll() {
  if (currentCards.empty()) return;
  const double x = currentCards[current_].view->x();
  // The 30 favours falling back. Were the two positions 200 apart, a card 120 past SCALE_POS would
  // roll the 80 on (90 against 80), while one 110 past would roll the 110 back (80 against 90).
  const double distance = x - SCALE_POS - 30 > RIGHT_POS - x ? RIGHT_POS - x : SCALE_POS - x;
  speed = distance / 2;
  rollFrames_ = 2;
  isRoll = true;
  coasting_ = false;
  // A speed of 0 never reaches the moving part of update(), where the end of a roll is announced,
  // so the front card is announced here.
  if (std::fabs(speed) < 4) announce();
}

void CardEditSlide::raise(DisplayObject* view) { setChildIndex(view, numChildren() - 1); }

void CardEditSlide::moveCards() {
  if (currentCards.empty()) return;
  // RIGHT_POS itself is excluded: when a card reaches it, layOut() has the card before it at
  // SCALE_POS, and that one is in front.
  auto inFront = [](double x) { return x >= SCALE_POS && x < RIGHT_POS; };
  const int total = static_cast<int>(data_.size());
  if (speed < 0) {
    size_t i = 0;
    while (i < currentCards.size()) {
      DisplayObject* view = currentCards[i].view;
      view->setX(view->x() + speed);
      // Cards after the front one are not moved here; layOut() places them from it.
      if (inFront(view->x())) {
        current_ = static_cast<int>(i);
        return;
      }
      if (i + 1 < currentCards.size()) {
        ++i;
        continue;
      }
      if (end_ < total) {
        // The card that was last is moved once more with the search.
        Card card = back(end_, SCALE);
        card.view->setX(view->x() + GAP);
        currentCards.push_back(card);
        ++end_;
        continue;
      }
      // The last datum has no successor, so its card is held at the front position and the motion
      // ends.
      view->setX(SCALE_POS);
      current_ = static_cast<int>(i);
      raise(view);
      speed = 0;
      return;
    }
    return;
  }
  for (int i = static_cast<int>(currentCards.size()) - 1; i >= 0; --i) {
    DisplayObject* view = currentCards[i].view;
    view->setX(view->x() + speed);
    if (inFront(view->x())) {
      current_ = i;
      // The first datum's card must not be pulled further right, as there is none to take its
      // place.
      if (current_ == 0 && start_ == 0) {
        view->setX(SCALE_POS);
        speed = 0;
      }
      return;
    }
  }
  DisplayObject* first = currentCards.front().view;
  if (start_ > 0) {
    --start_;
    Card card = back(start_, SCALE);
    card.view->setX(first->x() - GAP);
    currentCards.insert(currentCards.begin(), card);
    return;
  }
  first->setX(SCALE_POS);
  current_ = 0;
  raise(first);
  speed = 0;
}

// Keeps at most MAX_INDEX cards before the front one and CARD_NUM in all, as far as the data
// allows. The front end is dealt with first because it changes the count that the back end is
// measured by.
void CardEditSlide::keepWindow() {
  const int total = static_cast<int>(data_.size());
  const int k = current_ - MAX_INDEX;
  for (int i = 0; i < -k && start_ > 0; ++i) {
    --start_;
    Card card = back(start_, SCALE);
    card.view->setX(currentCards.empty() ? LEFT_POS : currentCards.front().view->x() - GAP);
    currentCards.insert(currentCards.begin(), card);
    ++current_;
  }
  for (int i = 0; i < k && !currentCards.empty(); ++i) {
    giveBack(currentCards.front());
    currentCards.erase(currentCards.begin());
    ++start_;
    // Keeps current_ on the same card: two dropped at the front lower it by two.
    --current_;
  }
  const int m = static_cast<int>(currentCards.size()) - CARD_NUM;
  for (int i = 0; i < -m && end_ < total; ++i) {
    Card card = back(end_, SCALE);
    card.view->setX(currentCards.empty() ? RIGHT_POS : currentCards.back().view->x() + GAP);
    currentCards.push_back(card);
    ++end_;
  }
  for (int i = 0; i < m && !currentCards.empty(); ++i) {
    giveBack(currentCards.back());
    currentCards.pop_back();
    --end_;
  }
}

void CardEditSlide::layOut() {
  if (currentCards.empty()) return;
  current_ = std::clamp(current_, 0, static_cast<int>(currentCards.size()) - 1);
  DisplayObject* front = currentCards[current_].view;
  if (isRoll && rollFrames_ <= 0) {
    // A card that ends its roll at least half of MAX_GAP beyond the front position gives way to
    // the one before it; the winner is then set exactly in place, which removes rounding left from
    // the steps.
    if (front->x() >= SCALE_POS + MAX_GAP / 2 && current_ > 0) front = currentCards[--current_].view;
    front->setPosition(SCALE_POS, MAX_Y);
    front->setScale(1);
  } else {
    const double c = front->x();
    // Height and size follow the distance to RIGHT_POS: at RIGHT_POS y is 0 and the scale SCALE;
    // half of MAX_GAP before it, y is -50 and the scale one and a half times SCALE.
    front->setY(-(RIGHT_POS - c) * 100 / MAX_GAP);
    front->setScale(SCALE + std::max(0.0, RIGHT_POS - c) * SCALE / MAX_GAP);
  }
  // Read again, as the front card may have been changed or moved above.
  const double c = front->x();
  double nextX = 0;
  for (int i = current_ - 1; i >= 0; --i) {
    DisplayObject* view = currentCards[i].view;
    if (i == current_ - 1) {
      // The card before shrinks as the front one grows: it stands at SCALE_POS while the front
      // card is at RIGHT_POS, and LEFT_GAP further left once that has come MAX_GAP nearer.
      const double x = SCALE_POS - (RIGHT_POS - c) * LEFT_GAP / MAX_GAP;
      view->setX(x);
      if (x < SCALE_POS) {
        view->setY(MAX_Y + (SCALE_POS - x) * 100 / LEFT_GAP);
        view->setScale(1 - (SCALE_POS - x) * SCALE / LEFT_GAP);
      } else {
        view->setY(0);
        view->setScale(SCALE);
      }
    } else {
      view->setX(i == current_ - 2 ? LEFT_POS - GAP + (nextX + GAP) * GAP / LEFT_GAP : nextX - GAP);
      view->setY(0);
      view->setScale(SCALE);
    }
    nextX = view->x();
  }
  double prevX = 0;
  for (int i = current_ + 1; i < static_cast<int>(currentCards.size()); ++i) {
    DisplayObject* view = currentCards[i].view;
    // The next card is pushed up to 125 to the right as the front card moves MAX_GAP away from
    // SCALE_POS; those after it follow at a fixed GAP.
    view->setX(i == current_ + 1 ? RIGHT_POS + (c - SCALE_POS) * 125 / MAX_GAP : prevX + GAP);
    view->setY(0);
    view->setScale(SCALE);
    prevX = view->x();
  }
}

void CardEditSlide::replaceBack() {
  if (!request_) return;
  for (Card& card : currentCards) {
    if (!card.isBack) continue;
    std::unique_ptr<DisplayObject> made = request_(card.record);
    // With no widget to be had the pass ends, and the same card is asked for again next time.
    if (!made) return;
    DisplayObject* widget = addChild(std::move(made));
    widget->setPosition(card.view->x(), card.view->y());
    widget->setScaleX(card.view->scaleX());
    widget->setScaleY(card.view->scaleY());
    // Must come before view and isBack are changed, since it removes the old view and picks the
    // collector by that flag.
    giveBack(card);
    card.view = widget;
    card.isBack = false;
    if (retrieval_) retrieval_(widget);
    return;
  }
}

// Sets up a roll only; the new front card is chosen as the cards move. Frames and speed depend on
// how many places away the card is.
void CardEditSlide::slideToItem(DisplayObject* view) {
  const int at = indexOf(view);
  if (at < 0 || at == current_) return;
  const double d = view->x() - SCALE_POS;
  const int delta = at - current_;
  if (delta >= 5) {
    rollFrames_ = delta + 5;
    speed = -d / (delta + 2);
  } else if (delta >= 3) {
    rollFrames_ = delta + 3;
    speed = (-d - 5) / (delta + 1);
  } else if (delta == 2) {
    rollFrames_ = 2;
    speed = -d / 2;
  } else if (delta == 1) {
    rollFrames_ = 3;
    // Whole pixels a frame: a card 250 away moves -83 three times, and layOut() closes the last
    // pixel.
    speed = std::trunc(-d / 3);
  } else {
    // Cards to the left come in a single frame; their distance is negative, so the speed is
    // positive.
    rollFrames_ = 1;
    speed = -d;
  }
  isRoll = true;
  coasting_ = false;
}

void CardEditSlide::dispose() {
  // Goes backwards because removing a child shifts those after it. currentCards is cleared only at
  // the end, as it tells backs from widgets; a child that is no held card goes to the owner's
  // collector too.
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* child = getChildAt(i);
    const int held = indexOf(child);
    const bool isBack = held >= 0 ? currentCards[held].isBack : false;
    std::unique_ptr<DisplayObject> owned = removeChildAt(i);
    if (isBack) {
      backs().collect(std::move(owned));
    } else if (collect_) {
      collect_(std::move(owned));
    }
  }
  current_ = 0;
  data_.clear();
  currentCards.clear();
}

}  // namespace card::util
