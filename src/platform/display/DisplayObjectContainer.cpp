/*
 * Owns child objects from bottom to top and keeps parent links, redraw marks and stage events in
 * step with the list. Additions end in insertOwned() and removals in detach(), while reordering
 * stays inside the list and sends no events. Listeners run in the middle of adding and removing
 * and may change the tree, so weak references and fresh lookups guard the steps after them. Bounds
 * and hit tests recurse through the children.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
// addedToStage / removedFromStage go to the object and every descendant,
// parents before children, without bubbling.
void broadcastStageEvent(DisplayObject* obj, const char* type) {
  // The nodes are gathered before any listener runs, and held weakly because a listener may
  // destroy ones still waiting.
  std::vector<WeakRef<DisplayObject>> nodes;
  std::vector<DisplayObject*> stack{obj};
  while (!stack.empty()) {
    DisplayObject* n = stack.back();
    stack.pop_back();
    nodes.emplace_back(n);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(n)) {
      // Pushed last to first so that the first child is popped first: for children A and B, A and
      // all below it come before B.
      for (int i = c->numChildren() - 1; i >= 0; --i) stack.push_back(c->getChildAt(i));
    }
  }
  for (auto& w : nodes) {
    if (DisplayObject* n = w.get()) {
      if (n->hasEventListener(type)) {
        Event e(type);
        n->dispatchEvent(e);
      }
    }
  }
}
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children go first, top to bottom; no events are sent while the tree dies.
  while (!children_.empty()) {
    // The child leaves the list and loses its parent before c destroys it at the end of the pass,
    // so its destructor cannot reach this container through parent_.
    auto c = std::move(children_.back());
    children_.pop_back();
    c->setParent(nullptr);
  }
}

void DisplayObjectContainer::insertOwned(std::unique_ptr<DisplayObject> child, int index) {
  if (!child) return;
  // A negative index puts the child at the bottom, one past the end puts it on top.
  index = std::clamp(index, 0, numChildren());
  DisplayObject* raw = child.get();
  children_.insert(children_.begin() + index, std::move(child));
  raw->setParent(this);
  // Must follow setParent(), or the new ancestors' revisions would not rise and no frame would be
  // drawn for the child.
  raw->invalidate();
  childrenChanged();
  WeakRef<DisplayObject> w(raw);
  Event added(Event::ADDED, true);
  raw->dispatchEvent(added);
  // A listener for ADDED may have removed or destroyed the child. The order of the tests matters:
  // a living child whose parent is still this shows that the container lives too, so stage() may
  // be called.
  if (w.get() && w.get()->parent() == this && stage()) broadcastStageEvent(raw, Event::ADDED_TO_STAGE);
}

// The index must be valid; both callers check it. A null result means that a listener took the
// child away first, and the caller owns nothing.
std::unique_ptr<DisplayObject> DisplayObjectContainer::detach(int index) {
  DisplayObject* raw = children_[index].get();
  WeakRef<DisplayObject> w(raw);
  WeakRef<DisplayObject> self(this);
  {
    // Sent while the child is still in the list, so that the event can bubble through its
    // ancestors and listeners still see its parent.
    Event removed(Event::REMOVED, true);
    raw->dispatchEvent(removed);
  }
  if (w.get() && self.get() && stage()) broadcastStageEvent(raw, Event::REMOVED_FROM_STAGE);
  // A listener may have moved or destroyed the child, or this container.
  if (!self.get() || !w.get()) return nullptr;
  // Looked up again because listeners may have shifted the list: a child at 2 sits at 1 once a
  // lower sibling has gone.
  int now = getChildIndex(raw);
  if (now < 0) return nullptr;
  std::unique_ptr<DisplayObject> out = std::move(children_[now]);
  children_.erase(children_.begin() + now);
  out->setParent(nullptr);
  // Only where the child painted changes; the stage draws it again there.
  if (!out->drawnArea_.isEmpty()) vacated_.push_back(out->drawnArea_);
  // Cleared so that the old area does not follow the child into another container.
  out->drawnArea_ = {};
  touch();
  childrenChanged();
  return out;
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObject* existing) {
  // Moving an own child does not lengthen the list, so its top place is one lower than for a
  // newcomer.
  return addChildAt(existing, existing && existing->parent() == this ? numChildren() - 1 : numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObject* existing, int index) {
  if (!existing) return nullptr;
  // Adding an ancestor here would close a loop, and the walks along the parent links would never
  // end.
  for (const DisplayObject* n = this; n; n = n->parent()) {
    if (n == existing) {
      Log::error("display", "a container cannot be added into itself or its own child");
      return nullptr;
    }
  }
  DisplayObjectContainer* from = existing->parent();
  if (!from) {
    Log::error("display", "addChild of an object without owner; pass a unique_ptr instead");
    return nullptr;
  }
  if (from == this) {
    setChildIndex(existing, std::clamp(index, 0, numChildren() - 1));
    return existing;
  }
  std::unique_ptr<DisplayObject> owned = from->removeChild(existing);
  if (!owned) return nullptr;
  // The index is clamped in there, after the removal, whose listeners may have changed this list.
  insertOwned(std::move(owned), index);
  return existing;
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return detach(i);
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return detach(index);
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
  // end is inclusive. With five children, (1, 3) removes 3, 2 and 1; with none, end becomes -1 and
  // the loop does not run.
  if (end < 0 || end >= numChildren()) end = numChildren() - 1;
  begin = std::max(begin, 0);
  // Runs downwards so that a removal does not shift the children still to go; the check inside
  // covers listeners that remove more.
  for (int i = end; i >= begin; --i) {
    if (i < numChildren()) removeChildAt(i);
  }
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

DisplayObject* DisplayObjectContainer::findByName(const std::string& name) const {
  for (auto& c : children_) {
    if (c->name() == name) return c.get();
    // A child's whole subtree is searched before its next sibling, so a deep match can win over a
    // later direct child.
    if (auto* cc = dynamic_cast<DisplayObjectContainer*>(c.get()))
      if (DisplayObject* f = cc->findByName(name)) return f;
  }
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

bool DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int i = getChildIndex(child);
  if (i < 0) return false;
  index = std::clamp(index, 0, numChildren() - 1);
  if (i == index) return true;
  auto owned = std::move(children_[i]);
  children_.erase(children_.begin() + i);
  // index is the final place, counted after the erase: moving A to 2 in A, B, C leaves B, C, then
  // appends A.
  children_.insert(children_.begin() + index, std::move(owned));
  // The order changes only where the moved child overlaps others.
  child->invalidate();
  childrenChanged();
  return true;
}

bool DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0) return false;
  std::swap(children_[i], children_[j]);
  // Both are marked, since each may now cover or uncover what lies between them.
  a->invalidate();
  b->invalidate();
  childrenChanged();
  return true;
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
  for (const DisplayObject* n = obj; n; n = n->parent())
    if (n == this) return true;
  return false;
}

Rectangle DisplayObjectContainer::localBounds() const {
  if (scrollRect()) return {0, 0, scrollRect()->width, scrollRect()->height};
  Rectangle b = contentBounds();
  for (auto& c : children_) {
    // Hidden children count, as they do for the runtime; empty ones do not.
    Rectangle lb = c->localBounds();
    if (lb.isEmpty()) continue;
    // Each child's bounds are brought into this object's space before they are joined, so its
    // scale and rotation count.
    b = b.unite(c->matrix().transformRect(lb));
  }
  return b;
}

bool DisplayObjectContainer::hitTestLocal(const Point& local) const {
  Point p = local;
  if (scrollRect()) {
    const Rectangle& r = *scrollRect();
    if (p.x < 0 || p.y < 0 || p.x >= r.width || p.y >= r.height) return false;
    p = {p.x + r.x, p.y + r.y};
  }
  // Goes from the topmost child down and stops at the first hit; own content is tried last, as it
  // lies beneath the children.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    const DisplayObject* c = it->get();
    // Hidden children and masks cannot be hit, although localBounds() counts them.
    if (!c->visible() || c->isMask()) continue;
    Point cp = c->matrix().inverted().apply(p);
    if (c->hitTestLocal(cp)) return true;
  }
  return hitTestContent(p);
}

}  // namespace platform
