#pragma once
#include <memory>
#include <vector>

#include "card/view/peakWar/PeakScreen.h"
#include "platform/core/Trackable.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::peakWar {

// The peak war's open screens, the last one on top; only the top one is on
// the main clip. A screen on the display is owned by its parent, one off it
// by the stack, and reached through a checked handle either way.
class PeakViewStack {
 public:
  // Puts view on top: the old top is taken off the display and kept, or,
  // with replaceTop, disposed and dropped.
  void show(std::unique_ptr<PeakScreen> view, platform::DisplayObjectContainer* parent, bool replaceTop = false);
  // Pops the top (disposed when asked) and shows the new top again.
  void closeFromTop(platform::DisplayObjectContainer* parent, bool dispose = false);
  // The top back on the display, in front.
  void readdTop(platform::DisplayObjectContainer* parent);
  // The top off the display, kept on the stack.
  void removeTop();
  // Disposes and drops every screen.
  void clear();

  PeakScreen* top() const;
  size_t size() const { return entries_.size(); }
  bool contains(const PeakScreen* view) const;
  // The top is on the display.
  bool topShown() const;

 private:
  struct Entry {
    platform::WeakRef<PeakScreen> view;
    std::unique_ptr<PeakScreen> off;
  };
  static void takeOff(Entry& e);
  static void putOn(Entry& e, platform::DisplayObjectContainer* parent);
  static void drop(Entry& e, bool dispose);

  std::vector<Entry> entries_;
};

}  // namespace card::peakWar
