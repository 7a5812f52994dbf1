/*
 * Pops windows up over optional modal masks, raises objects in the drawing order and greys out
 * interactive objects, all through static functions sharing one process-wide `State`. `popWindow`
 * puts the window in its container, lays the mask beneath it, files a `PopRecord`, then centres
 * and animates it; `closeWindow` uses that record to remove the mask and hide the window. Masks
 * are owned by their containers, while the tables only watch them, so each access allows for
 * objects that have died. Disabling an object saves its former state in a record that enabling
 * consumes.
 */
#include "ria/utils/managers/WindowManager.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Trackable.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/Sprite.h"
#include "ria/utils/ArgumentError.h"
#include "ria/utils/managers/AnimateManager.h"

namespace ria {

namespace {

const char* kCategory = "ria";

// A table keyed by display objects that does not keep them alive. Entries
// whose key died are dropped whenever the table is touched, so that a new
// object that happens to reuse the address never finds an old entry.
template <class K, class V>
class WeakTable {
 public:
  // The pointer leads into a vector, so it holds only until the next call that inserts into,
  // erases from or prunes this table.
  V* find(const K* key) {
    prune();
    for (auto& e : entries_)
      if (e.key.refersTo(key)) return &e.value;
    return nullptr;
  }
  // Overwrites the value of a known key, so a key has at most one entry.
  V& insert(K* key, V value) {
    if (V* v = find(key)) {
      *v = std::move(value);
      return *v;
    }
    entries_.push_back(Entry{platform::WeakRef<K>(key), std::move(value)});
    return entries_.back().value;
  }
  void erase(const K* key) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key.refersTo(key); }),
        entries_.end());
  }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    platform::WeakRef<K> key;
    V value;
  };
  void prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.key.expired(); }),
                   entries_.end());
  }
  std::vector<Entry> entries_;
};

// The sizes are those settled when the window was popped, so the exit animation gets the same
// numbers as the entrance, whatever the window measures by then.
struct PopRecord {
  bool modal = false;
  platform::WeakRef<platform::DisplayObject> mask;
  double windowWidth = 0;
  double windowHeight = 0;
};

struct DisabledRecord {
  std::shared_ptr<platform::BitmapFilter> greyFilter;
  platform::FilterList previousFilters;
  bool mouseEnabled = true;
  bool isContainer = false;
  bool mouseChildren = true;
};

using MaskStack = std::vector<platform::WeakRef<platform::DisplayObject>>;

struct State {
  platform::WeakRef<platform::DisplayObjectContainer> defaultParent;
  WindowManager::AnimateHandler showHandler;
  WindowManager::AnimateHandler hideHandler;
  WeakTable<platform::DisplayObjectContainer, MaskStack> masks;
  WeakTable<platform::DisplayObject, PopRecord> popups;
  WeakTable<platform::InteractiveObject, DisabledRecord> disabled;
};

State& state() {
  // Never deleted, so calls made while other static objects are being destroyed still find valid
  // tables.
  static State* s = new State;
  return *s;
}

// Returns a copy, so a handler that replaces the default while it runs does not destroy the
// function being executed.
WindowManager::AnimateHandler showHandler() {
  const auto& h = state().showHandler;
  return h ? h : WindowManager::AnimateHandler(&AnimateManager::showWin7Window);
}

WindowManager::AnimateHandler hideHandler() {
  const auto& h = state().hideHandler;
  return h ? h : WindowManager::AnimateHandler(&AnimateManager::hideWin7Window);
}

// Red, green and blue each become the luminance; alpha stays.
std::shared_ptr<platform::BitmapFilter> greyFilter() {
  // The weights of each row add up to 1, so white stays white; a pixel of 200, 100, 50 gives 60 +
  // 59 + 5.5 = 124.5 in all three channels.
  return std::make_shared<platform::ColorMatrixFilter>(std::array<double, 20>{
      0.3, 0.59, 0.11, 0, 0,  //
      0.3, 0.59, 0.11, 0, 0,  //
      0.3, 0.59, 0.11, 0, 0,  //
      0,   0,    0,    1, 0,  //
  });
}

// Drops masks that died with their container's children.
void pruneStack(MaskStack& stack) {
  stack.erase(std::remove_if(stack.begin(), stack.end(), [](const auto& m) { return m.expired(); }), stack.end());
}

// The parent is checked because a mask may have been moved elsewhere or taken out since it was
// added.
void removeFromItsContainer(platform::DisplayObject* mask, platform::DisplayObjectContainer* container) {
  if (mask && container && mask->parent() == container) container->removeChild(mask);
}

}  // namespace

void WindowManager::setDefaultParent(platform::DisplayObjectContainer* container) { state().defaultParent = container; }

platform::DisplayObjectContainer* WindowManager::defaultParent() { return state().defaultParent.get(); }

void WindowManager::setDefaultShowAnimateHandler(AnimateHandler handler) { state().showHandler = std::move(handler); }

void WindowManager::setDefaultHideAnimateHandler(AnimateHandler handler) { state().hideHandler = std::move(handler); }

void WindowManager::popWindowToStage(platform::DisplayObject* window, bool modal, bool animate, double windowWidth,
                                     double windowHeight, AnimateHandler show) {
  platform::DisplayObjectContainer* parent = defaultParent();
  // The default parent is held weakly, so this also happens once that container has been
  // destroyed.
  if (!parent) throw ArgumentError("请先设置场景变量");
  popWindow(window, parent, modal, animate, defaultWindowWidth, defaultWindowHeight, windowWidth, windowHeight,
            std::move(show));
}

// Ownership passes to the container before the window is popped, which is why the raw pointer can
// be returned. With a null container the window is destroyed on return.
platform::DisplayObject* WindowManager::popWindow(std::unique_ptr<platform::DisplayObject> window,
                                                  platform::DisplayObjectContainer* container, bool modal, bool animate,
                                                  double areaWidth, double areaHeight, double windowWidth,
                                                  double windowHeight, AnimateHandler show) {
  if (!window || !container) return nullptr;
  platform::DisplayObject* raw = container->addChild(std::move(window));
  popWindow(raw, container, modal, animate, areaWidth, areaHeight, windowWidth, windowHeight, std::move(show));
  return raw;
}

void WindowManager::popWindow(platform::DisplayObject* window, platform::DisplayObjectContainer* container, bool modal,
                              bool animate, double areaWidth, double areaHeight, double windowWidth,
                              double windowHeight, AnimateHandler show) {
  if (!window || !container) return;
  State& s = state();
  // A window that is already popped is only raised: the new sizes, modality and handler are
  // ignored, and no second mask appears.
  if (s.popups.find(window)) {
    setFront(window, container);
    return;
  }
  if (window->parent() != container && !container->addChild(window)) {
    platform::Log::debug(kCategory, "WindowManager: a window without a parent cannot be popped by pointer");
    return;
  }
  // Sizes are settled before the mask goes in, so its rectangle cannot affect the measurement.
  if (areaWidth == 0) areaWidth = container->width();
  if (areaHeight == 0) areaHeight = container->height();
  if (windowWidth == 0) windowWidth = window->width();
  if (windowHeight == 0) windowHeight = window->height();

  PopRecord record;
  record.modal = modal;
  if (modal) {
    platform::Sprite* mask = addMask(container, areaWidth, areaHeight, 0, 0.1);
    record.mask = mask;
    setFront(mask, container);
  }
  record.windowWidth = windowWidth;
  record.windowHeight = windowHeight;
  // Raised after the mask, which leaves the mask above the other children and directly below the
  // window.
  setFront(window, container);
  // Filed before the animation runs, so a handler that asks `isPopped` or calls `closeWindow`
  // finds the window.
  s.popups.insert(window, record);

  // Centres the window in the area: 400 by 300 in 960 by 640 lands at 280, 170.
  window->setPosition(areaWidth / 2 - windowWidth / 2, areaHeight / 2 - windowHeight / 2);
  // Undoes the hiding by an earlier `closeWindow`.
  window->setVisible(true);
  if (animate) {
    AnimateHandler run = show ? std::move(show) : showHandler();
    run(window, windowWidth, windowHeight);
  }
}

void WindowManager::closeWindow(platform::DisplayObject* window, bool animate, AnimateHandler hide) {
  if (!window) return;
  State& s = state();
  PopRecord* found = s.popups.find(window);
  if (!found) return;
  // Copied, because the hide handler may pop or close other windows, which can move or drop the
  // entry behind `found`.
  PopRecord record = *found;
  // The mask is null here if it died with its container's children; `removeMaskByObj` ignores
  // that.
  if (record.modal) removeMaskByObj(record.mask.get());
  if (animate) {
    // With an animation, hiding the window is left to the handler. The record stays until the
    // handler returns, so `isPopped` is still true while it runs.
    AnimateHandler run = hide ? std::move(hide) : hideHandler();
    run(window, record.windowWidth, record.windowHeight);
  } else {
    window->setVisible(false);
  }
  s.popups.erase(window);
}

platform::Sprite* WindowManager::addMask(platform::DisplayObjectContainer* container, double width, double height,
                                         uint32_t color, double alpha) {
  if (!container) return nullptr;
  // A measured side is the container's bounds, and the rectangle is drawn
  // where they lie, so that it covers what the container shows even when
  // its content does not start at its origin.
  const platform::Rectangle bounds = container->getBounds(container);
  // Each side is settled on its own. With bounds starting at x = -50 and 300 wide, a width of 0
  // draws from -50 to 250, whereas a given width of 960 draws from 0 to 960.
  double left = 0, top = 0;
  if (width == 0) {
    width = bounds.width;
    left = bounds.x;
  }
  if (height == 0) {
    height = bounds.height;
    top = bounds.y;
  }
  auto mask = std::make_unique<platform::Sprite>();
  mask->graphics().beginFill(color, alpha);
  mask->graphics().drawRect(left, top, width, height);
  mask->graphics().endFill();
  mask->setCacheAsBitmap(true);
  // Taken before the move below empties `mask`.
  platform::Sprite* raw = mask.get();
  MaskStack* stack = state().masks.find(container);
  if (!stack) stack = &state().masks.insert(container, MaskStack{});
  pruneStack(*stack);
  stack->emplace_back(raw);
  container->addChild(std::move(mask));
  return raw;
}

void WindowManager::removeLastMask(platform::DisplayObjectContainer* container, bool all) {
  if (!container) return;
  MaskStack* stack = state().masks.find(container);
  if (!stack) return;
  // Dead entries go first, so that a call for one mask removes a live one instead of being spent
  // on an entry whose mask is gone.
  pruneStack(*stack);
  while (!stack->empty()) {
    platform::DisplayObject* mask = stack->back().get();
    stack->pop_back();
    removeFromItsContainer(mask, container);
    if (!all) break;
  }
}

// Finds the stack through the mask's parent, so a mask that has no parent, or whose parent has no
// stack, is left alone.
void WindowManager::removeMaskByObj(platform::DisplayObject* mask) {
  if (!mask) return;
  platform::DisplayObjectContainer* container = mask->parent();
  if (!container) return;
  MaskStack* stack = state().masks.find(container);
  if (!stack) return;
  pruneStack(*stack);
  if (stack->empty()) return;
  // Windows may close in any order, so the mask is sought through the whole stack and not just at
  // its top.
  stack->erase(std::remove_if(stack->begin(), stack->end(), [&](const auto& m) { return m.refersTo(mask); }),
               stack->end());
  // Comes last because the container owns the mask, and the pointer may be dead after the removal.
  removeFromItsContainer(mask, container);
}

void WindowManager::setFront(platform::DisplayObject* obj, const platform::DisplayObject* stopAt) {
  platform::DisplayObject* current = obj;
  while (current && current != stopAt) {
    platform::DisplayObjectContainer* parent = current->parent();
    if (!parent) break;
    // The top is the last index: among five children the object moves to 4. The stop object itself
    // is not raised, and if it is no ancestor the climb goes on to the root.
    parent->setChildIndex(current, parent->numChildren() - 1);
    current = parent;
  }
}

void WindowManager::disableDisplayObject(platform::InteractiveObject* obj, bool disable) {
  if (!obj) return;
  auto& table = state().disabled;
  auto* container = dynamic_cast<platform::DisplayObjectContainer*>(obj);
  if (disable) {
    // A second disable must not save again: it would record the grey filter and the blocked input
    // as the former state, and enabling could no longer bring back the real one.
    if (table.find(obj)) return;
    DisabledRecord record;
    record.greyFilter = greyFilter();
    record.previousFilters = obj->filters();
    record.mouseEnabled = obj->mouseEnabled();
    obj->setFilters({record.greyFilter});
    obj->setMouseEnabled(false);
    if (container) {
      record.isContainer = true;
      record.mouseChildren = container->mouseChildren();
      container->setMouseChildren(false);
    }
    table.insert(obj, std::move(record));
    return;
  }
  DisabledRecord* found = table.find(obj);
  if (!found) return;
  // Moved out first, since erasing destroys the entry that `found` points to.
  DisabledRecord record = std::move(*found);
  table.erase(obj);
  // Puts back the saved values, so filters or mouse settings changed while the object was disabled
  // are lost.
  obj->setFilters(record.previousFilters);
  obj->setMouseEnabled(record.mouseEnabled);
  if (container && record.isContainer) container->setMouseChildren(record.mouseChildren);
}

bool WindowManager::isPopped(const platform::DisplayObject* window) { return state().popups.find(window) != nullptr; }

bool WindowManager::isDisabled(const platform::InteractiveObject* obj) { return state().disabled.find(obj) != nullptr; }

int WindowManager::maskCount(const platform::DisplayObjectContainer* container) {
  MaskStack* stack = state().masks.find(container);
  if (!stack) return 0;
  // Masks destroyed along with the container's children would otherwise still be counted.
  pruneStack(*stack);
  return static_cast<int>(stack->size());
}

// Only the bookkeeping is cleared: popped windows and masks stay in their containers, and disabled
// objects stay grey with nothing left to restore them from.
void WindowManager::resetForTests() {
  State& s = state();
  s.defaultParent.reset();
  s.showHandler = nullptr;
  s.hideHandler = nullptr;
  s.masks.clear();
  s.popups.clear();
  s.disabled.clear();
  defaultWindowWidth = 0;
  defaultWindowHeight = 0;
}

}  // namespace ria
