/*
 * Keeps a stack of screens in which ownership moves with visibility: takeOff pulls a screen from
 * its parent into the entry's off pointer, and putOn hands it back to a parent. The public calls
 * combine these two with drop, which also gives the screen up for destruction. A displayed screen
 * belongs to its parent, so the stack reaches it through the weak handle and checks that for null.
 */
#include "card/controller/peakWar/PeakViewStack.h"

#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::peakWar {

void PeakViewStack::takeOff(Entry& e) {
  PeakScreen* v = e.view.get();
  if (!v || e.off || !v->parent()) return;
  std::unique_ptr<platform::DisplayObject> owned = v->parent()->removeChild(v);
  e.off.reset(static_cast<PeakScreen*>(owned.release()));
}

void PeakViewStack::putOn(Entry& e, platform::DisplayObjectContainer* parent) {
  PeakScreen* v = e.view.get();
  if (!v || !parent) return;
  if (e.off)
    parent->addChild(std::move(e.off));
  else
    parent->addChild(v);  // already there: brought to the front
}

void PeakViewStack::drop(Entry& e, bool dispose) {
  takeOff(e);
  if (dispose)
    if (PeakScreen* v = e.view.get()) v->dispose();
  // A tap on the screen may still be running: it goes at the end of the
  // frame.
  if (e.off) {
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(e.off)));
    // Without a runtime the screen is destroyed here at once; after the move above, off is already
    // empty.
    e.off.reset();
  }
}

void PeakViewStack::show(std::unique_ptr<PeakScreen> view, platform::DisplayObjectContainer* parent,
                         bool replaceTop) {
  if (!entries_.empty()) {
    if (replaceTop) {
      drop(entries_.back(), true);
      entries_.pop_back();
    } else {
      takeOff(entries_.back());
    }
  }
  Entry e;
  // The handle is taken first because the move below empties view. With a null parent putOn does
  // nothing, and the entry keeps the screen in off.
  e.view = view.get();
  e.off = std::move(view);
  putOn(e, parent);
  entries_.push_back(std::move(e));
}

void PeakViewStack::closeFromTop(platform::DisplayObjectContainer* parent, bool dispose) {
  if (entries_.empty()) return;
  // The entry leaves the stack before the screen is disposed, so code run by dispose already sees
  // the screen below as top.
  Entry e = std::move(entries_.back());
  entries_.pop_back();
  drop(e, dispose);
  if (!entries_.empty()) putOn(entries_.back(), parent);
}

void PeakViewStack::readdTop(platform::DisplayObjectContainer* parent) {
  if (!entries_.empty()) putOn(entries_.back(), parent);
}

void PeakViewStack::removeTop() {
  if (!entries_.empty()) takeOff(entries_.back());
}

void PeakViewStack::clear() {
  while (!entries_.empty()) {
    drop(entries_.back(), true);
    entries_.pop_back();
  }
}

PeakScreen* PeakViewStack::top() const { return entries_.empty() ? nullptr : entries_.back().view.get(); }

bool PeakViewStack::contains(const PeakScreen* view) const {
  for (const Entry& e : entries_)
    if (e.view.get() == view) return true;
  return false;
}

bool PeakViewStack::topShown() const {
  if (entries_.empty()) return false;
  const Entry& e = entries_.back();
  return e.view && !e.off && e.view->parent();
}

}  // namespace card::peakWar
