#pragma once
#include <memory>

#include "platform/app/Runtime.h"
#include "platform/core/Trackable.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::legion {

// A legion screen made once, on first use, and then moved on and off its
// parent: while off it is held here, while on its parent owns it. A screen
// that its parent took down with itself is made anew at the next use.
template <class T>
class LegionParked {
 public:
  T& get() {
    if (!ref_) {
      off_ = std::make_unique<T>();
      ref_ = off_.get();
    }
    return *ref_.get();
  }
  bool made() const { return static_cast<bool>(ref_); }
  bool shown() const { return ref_ && !off_ && ref_.get()->parent(); }
  // On top of the parent; a screen already there stays where it is.
  void show(platform::DisplayObjectContainer* parent) {
    get();
    if (!parent || shown()) return;
    if (off_) parent->addChild(std::move(off_));
  }
  // Moves to the top of the parent, shown or not.
  void raise(platform::DisplayObjectContainer* parent) {
    if (!parent) return;
    hide();
    show(parent);
  }
  void hide() {
    T* v = ref_.get();
    if (!v || off_ || !v->parent()) return;
    std::unique_ptr<platform::DisplayObject> owned = v->parent()->removeChild(v);
    off_.reset(static_cast<T*>(owned.release()));
  }

 private:
  std::unique_ptr<T> off_;
  platform::WeakRef<T> ref_;
};

}  // namespace card::legion
