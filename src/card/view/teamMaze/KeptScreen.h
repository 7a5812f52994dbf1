#pragma once
#include <memory>

#include "platform/core/Trackable.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::teamMaze {

// A lobby screen made once and kept: held here while off the display list,
// owned by its container while shown. A container that is torn down with
// the screen on it takes the screen along; the next get() makes a new one.
template <class T>
class KeptScreen {
 public:
  T& get() {
    if (!ref_) {
      held_ = std::make_unique<T>();
      ref_ = held_.get();
    }
    return *ref_.get();
  }
  T* ptr() const { return ref_.get(); }
  bool shown() const { return ref_ && ref_->parent() != nullptr; }

  // On top of the container.
  void show(platform::DisplayObjectContainer* container) {
    T& view = get();
    if (!container) return;
    if (view.parent() == container) {
      container->setChildIndex(&view, container->numChildren() - 1);
      return;
    }
    hide();
    container->addChild(std::move(held_));
  }
  void hide() {
    T* view = ref_.get();
    if (view && view->parent()) held_.reset(static_cast<T*>(view->parent()->removeChild(view).release()));
  }

 private:
  std::unique_ptr<T> held_;
  platform::WeakRef<T> ref_;
};

}  // namespace card::teamMaze
