#pragma once
#include <memory>
#include <utility>

#include "platform/app/Runtime.h"
#include "platform/core/Trackable.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::util {

// A screen a controller keeps for reuse: owned by the controller while it
// is off the display, by its parent while it is shown, and reachable
// through a checked handle either way.
template <class V>
class OffscreenView {
 public:
  V* get() const { return view_.get(); }
  explicit operator bool() const { return bool(view_); }

  // Makes the screen once.
  template <class... A>
  V* make(A&&... args) {
    if (!view_) {
      off_ = std::make_unique<V>(std::forward<A>(args)...);
      view_ = off_.get();
    }
    return view_.get();
  }
  // Puts it on top of the parent.
  void show(platform::DisplayObjectContainer* parent) {
    if (!view_ || !parent) return;
    if (off_)
      parent->addChild(std::move(off_));
    else
      parent->addChild(view_.get());
  }
  // Takes it off its parent, keeping it.
  void hide() {
    V* v = view_.get();
    if (!v || off_ || !v->parent()) return;
    std::unique_ptr<platform::DisplayObject> owned = v->parent()->removeChild(v);
    off_.reset(static_cast<V*>(owned.release()));
  }
  bool shown() const { return view_ && !off_ && view_->parent(); }
  // Lets the screen go at the end of the frame (a tap on it may still be
  // under way).
  void release() {
    hide();
    view_.reset();
    if (!off_) return;
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(off_)));
    off_.reset();
  }

 private:
  platform::WeakRef<V> view_;
  std::unique_ptr<V> off_;
};

}  // namespace card::util
