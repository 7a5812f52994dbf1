#pragma once
#include <memory>

#include "platform/app/Runtime.h"
#include "platform/core/Trackable.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::shop {

// One screen of the shop that is made on demand, goes on and off the main
// clip, and is freed at the end of the frame once dropped, because the tap
// that drops it is usually still being dispatched on one of its buttons.
// While on the main clip the clip owns it; while off, the slot does.
template <class T>
class ScreenSlot {
 public:
  T* get() const { return ref_.get(); }
  explicit operator bool() const { return get() != nullptr; }
  T* make() {
    if (!ref_) {
      off_ = std::make_unique<T>();
      ref_ = off_.get();
    }
    return ref_.get();
  }
  // Puts the screen on top of the container (again, if it is there).
  void show(platform::DisplayObjectContainer* main) {
    if (!ref_ || !main) return;
    if (off_)
      main->addChild(std::move(off_));
    else
      main->addChild(ref_.get());
  }
  void hide() {
    T* view = ref_.get();
    if (!view || off_ || !view->parent()) return;
    std::unique_ptr<platform::DisplayObject> owned = view->parent()->removeChild(view);
    off_.reset(static_cast<T*>(owned.release()));
  }
  bool shown() const { return ref_ && !off_ && ref_->parent(); }
  void drop() {
    hide();
    if (off_) {
      if (auto* rt = platform::Runtime::currentOrNull())
        rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(off_)));
      off_.reset();
    }
    ref_.reset();
  }

 private:
  platform::WeakRef<T> ref_;
  std::unique_ptr<T> off_;
};

}  // namespace card::shop
