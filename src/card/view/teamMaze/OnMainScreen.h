#pragma once
#include <memory>

#include "platform/core/Trackable.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::teamMaze {

// A screen made once that goes onto the main clip and off it again: while
// off it is held here, while on the clip owns it. Put on only when not
// there, taken off only when there.
template <class T>
class OnMainScreen {
 public:
  explicit OnMainScreen(std::unique_ptr<T> view) : view_(view.get()), held_(std::move(view)) {}
  T* get() const { return view_.get(); }
  T* operator->() const { return get(); }
  bool isOn() const { return !held_ && view_.get() && view_->parent(); }
  void putOn(platform::DisplayObjectContainer* main) {
    if (!main || !held_) return;
    main->addChild(std::move(held_));
  }
  void takeOff() {
    T* v = view_.get();
    if (held_ || !v || !v->parent()) return;
    std::unique_ptr<platform::DisplayObject> owned = v->parent()->removeChild(v);
    held_.reset(static_cast<T*>(owned.release()));
  }

 private:
  platform::WeakRef<T> view_;
  std::unique_ptr<T> held_;
};

}  // namespace card::teamMaze
