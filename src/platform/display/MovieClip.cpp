/*
 * Moves a clip through its numbered frames, either by a jump or by a step callback registered with
 * the Runtime. Both routes end in enterFrame, which puts the frame children in place, invalidates
 * the clip, calls the frame handler and then queues or runs the frame's script. The step callback
 * lasts while playing_ is set and there is more than one frame, and stepping_ keeps a second one
 * from being registered.
 */
#include "platform/display/MovieClip.h"

#include "platform/app/Runtime.h"

namespace platform {

MovieClip::MovieClip(int totalFrames) : total_(std::max(1, totalFrames)) { ensureStepping(); }

MovieClip::~MovieClip() = default;

void MovieClip::setTotalFrames(int n) {
  total_ = std::max(1, n);
  if (current_ > total_) enterFrame(total_);
  syncFrameChildren();
  ensureStepping();
}

std::string MovieClip::currentLabel() const {
  // With labels on frames 1 and 10 and the clip on 7, upper_bound finds 10 and the entry before it
  // gives the label of 1.
  auto it = labels_.upper_bound(current_);
  if (it == labels_.begin()) return "";
  return std::prev(it)->second;
}

std::string MovieClip::currentFrameLabel() const {
  auto it = labels_.find(current_);
  return it == labels_.end() ? "" : it->second;
}

void MovieClip::addFrameLabel(int frame, const std::string& label) { labels_[frame] = label; }

int MovieClip::frameOfLabel(const std::string& label) const {
  // The map is ordered by frame, so a label used twice gives its lowest frame.
  for (auto& [f, l] : labels_)
    if (l == label) return f;
  return 0;
}

void MovieClip::play() {
  playing_ = true;
  ensureStepping();
}

void MovieClip::stop() { playing_ = false; }

void MovieClip::gotoAndStop(int frame) {
  playing_ = false;
  enterFrame(std::clamp(frame, 1, total_));
}

void MovieClip::gotoAndStop(const std::string& label) {
  int f = frameOfLabel(label);
  if (f > 0) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
  // Set before entering, so that a stop() made by the frame handler still holds when
  // ensureStepping checks.
  playing_ = true;
  enterFrame(std::clamp(frame, 1, total_));
  ensureStepping();
}

void MovieClip::gotoAndPlay(const std::string& label) {
  int f = frameOfLabel(label);
  if (f > 0) gotoAndPlay(f);
}

void MovieClip::nextFrame() { gotoAndStop(current_ < total_ ? current_ + 1 : current_); }
void MovieClip::prevFrame() { gotoAndStop(current_ > 1 ? current_ - 1 : 1); }

void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
  if (fn)
    scripts_[frame] = std::move(fn);
  else
    scripts_.erase(frame);
}

void MovieClip::addFrameChild(std::unique_ptr<DisplayObject> child, int from, int to) {
  // Braced initialisers run left to right, so the pointer is read before child is moved from.
  frameChildren_.push_back(FrameChild{child.get(), std::move(child), from, to});
  syncFrameChildren();
}

void MovieClip::syncFrameChildren() {
  for (size_t i = 0; i < frameChildren_.size(); ++i) {
    auto& fc = frameChildren_[i];
    bool on = current_ >= fc.from && current_ <= fc.to;
    if (!on && !fc.held) {
      // Somebody else may have taken it off already.
      if (fc.ptr->parent() == this) fc.held = removeChild(fc.ptr);
    } else if (on && fc.held) {
      // Keep the declared order among the frame children.
      int index = numChildren();
      // Insert before the nearest later-declared child that is on the list, or on top when there
      // is none.
      for (size_t j = i + 1; j < frameChildren_.size(); ++j) {
        int at = frameChildren_[j].held ? -1 : getChildIndex(frameChildren_[j].ptr);
        if (at >= 0) {
          index = at;
          break;
        }
      }
      addChildAt(std::move(fc.held), index);
    }
  }
}

void MovieClip::enterFrame(int frame) {
  bool changed = frame != current_;
  current_ = frame;
  // Going to the frame the clip is already on reruns neither handler nor script.
  if (!changed) return;
  syncFrameChildren();
  invalidate();
  if (frameHandler_) frameHandler_(frame);
  auto it = scripts_.find(frame);
  if (it != scripts_.end()) {
    auto* rt = Runtime::currentOrNull();
    WeakRef<MovieClip> self(this);
    int f = frame;
    auto run = [self, f] {
      MovieClip* c = self.get();
      if (!c) return;
      auto s = c->scripts_.find(f);
      // The clip may have moved on before its scripts ran; the script of the
      // frame it entered still runs, as the runtime's timelines do.
      if (s != c->scripts_.end()) {
        // A copy, as the script may replace or remove its own entry while running.
        auto fn = s->second;
        fn();
      }
    };
    if (rt)
      rt->queueFrameScript(lifeToken(), run);
    else
      run();
  }
}

void MovieClip::ensureStepping() {
  if (stepping_ || !playing_ || total_ <= 1) return;
  auto* rt = Runtime::currentOrNull();
  if (!rt) return;
  stepping_ = true;
  WeakRef<MovieClip> self(this);
  rt->addFrameStep(lifeToken(), [self]() -> bool {
    MovieClip* c = self.get();
    if (!c) return false;
    if (!c->playing_ || c->total_ <= 1) {
      // Lets a later play() register a new callback.
      c->stepping_ = false;
      return false;
    }
    c->enterFrame(c->current_ >= c->total_ ? 1 : c->current_ + 1);
    return true;
  });
}

}  // namespace platform
