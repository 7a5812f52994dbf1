#pragma once
#include <memory>

#include "platform/app/Runtime.h"
#include "platform/core/Trackable.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::dungeons {

// A dungeon screen that is made on first use and kept, on or off the main
// clip, until the player leaves the dungeon: the main clip owns it while it
// is on, this holder while it is off.
template <class T>
class HeldScreen {
 public:
  T* get() const { return ref_.get(); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }

  // Made on first use, off the display.
  template <class... A>
  T* make(A&&... args) {
    if (!get()) {
      off_ = std::make_unique<T>(std::forward<A>(args)...);
      ref_ = off_.get();
    }
    return get();
  }
  // On top of the container.
  void putOn(platform::DisplayObjectContainer* main) {
    T* s = get();
    if (!s || !main) return;
    if (off_)
      main->addChild(std::move(off_));
    else
      main->addChild(s);
  }
  // Off the display, kept.
  void takeOff() {
    T* s = get();
    if (!s || off_ || !s->parent()) return;
    off_.reset(static_cast<T*>(s->parent()->removeChild(s).release()));
  }
  bool onDisplay() const { return get() && !off_ && get()->parent(); }
  // A screen made elsewhere (or kept from before) taken in, off the
  // display, in place of the one held.
  void adopt(std::unique_ptr<T> screen) {
    drop();
    off_ = std::move(screen);
    ref_ = off_.get();
  }
  // The screen handed over, off the display, and forgotten here; nullptr
  // (and still held) when another owner took it off the display.
  std::unique_ptr<T> release() {
    T* s = get();
    if (!s) return nullptr;
    std::unique_ptr<T> out;
    if (off_)
      out = std::move(off_);
    else if (s->parent())
      out.reset(static_cast<T*>(s->parent()->removeChild(s).release()));
    else
      return nullptr;
    ref_.reset();
    return out;
  }
  // Forgotten; a screen whose tap is still running goes at the frame's end.
  void drop() {
    T* s = get();
    ref_.reset();
    if (!s) return;
    std::unique_ptr<platform::DisplayObject> owned;
    if (off_)
      owned = std::move(off_);
    else if (s->parent())
      owned = s->parent()->removeChild(s);
    if (owned)
      if (auto* rt = platform::Runtime::currentOrNull())
        rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }

 private:
  std::unique_ptr<T> off_;
  platform::WeakRef<T> ref_;
};

}  // namespace card::dungeons
