/*
 * Busy clips are kept in one program-wide map, and each moves between that map and the container
 * as its key is shown and hidden. show makes or reuses the clip and hands it to the container;
 * hide takes it back for the next show. Both, like setPercent, first go through shownOverlay,
 * which checks that the clip still exists. setRes has to come before show, which does nothing
 * without a container.
 */
#include "card/view/dialog/DataLoading.h"

#include <map>

#include "card/res/dialog/LoadingMc.h"
#include "platform/core/Trackable.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace card::dialog {

namespace {

// Both pointers refer to one clip: held is filled only while the clip is off the screen, and the
// weak clip tells whether it still exists, whoever owns it.
struct Overlay {
  // The clip while it is off the screen; the container owns it while shown.
  std::unique_ptr<platform::MovieClip> held;
  platform::WeakRef<platform::MovieClip> clip;
  bool shown = false;
};

struct State {
  DataLoading::ClipFactory factory;
  platform::WeakRef<platform::DisplayObjectContainer> container;
  std::map<std::string, Overlay> overlays;
};

State& state() {
  static State* s = new State;
  return *s;
}

// A clip that was on the screen when its container was destroyed went with
// it; the key then counts as not shown and gets a new clip.
Overlay* shownOverlay(const std::string& key) {
  auto& overlays = state().overlays;
  auto it = overlays.find(key);
  if (it == overlays.end() || !it->second.shown) return nullptr;
  if (!it->second.clip.get()) {
    it->second.shown = false;
    return nullptr;
  }
  return &it->second;
}

void showDigit(platform::DisplayObjectContainer* percent, const char* name, int digit, bool visible) {
  auto* clip = percent ? percent->child<platform::MovieClip>(name) : nullptr;
  if (!clip) return;
  // Frames count from 1, so digit 0 is frame 1 and digit 9 is frame 10.
  clip->gotoAndStop(digit + 1);
  clip->setVisible(visible);
}

}  // namespace

void DataLoading::setRes(ClipFactory busyClip, platform::DisplayObjectContainer* container) {
  State& s = state();
  s.factory = std::move(busyClip);
  s.container = container;
}

void DataLoading::show(const std::string& key) {
  if (shownOverlay(key)) return;
  State& s = state();
  platform::DisplayObjectContainer* container = s.container.get();
  if (!container) return;
  Overlay& o = s.overlays[key];
  // True on a key's first show and again after its clip was destroyed with a container. A factory
  // that returns nothing leaves the key not shown.
  if (!o.clip.get()) {
    o.held = s.factory ? s.factory() : std::make_unique<LoadingMc>();
    if (!o.held) return;
    o.clip = o.held.get();
  }
  platform::MovieClip* clip = o.clip.get();
  o.shown = true;
  clip->play();
  if (auto* percent = clip->getChildByName("mc_percent")) percent->setVisible(false);
  if (o.held)
    container->addChild(std::move(o.held));
  else
    container->addChild(static_cast<platform::DisplayObject*>(clip));
}

void DataLoading::hide(const std::string& key) {
  Overlay* o = shownOverlay(key);
  if (!o) return;
  platform::MovieClip* clip = o->clip.get();
  platform::DisplayObjectContainer* container = state().container.get();
  if (container && clip->parent() == container) {
    // Ownership has to go back into held, or the clip would be destroyed when taken goes out of
    // scope.
    std::unique_ptr<platform::DisplayObject> taken = container->removeChild(clip);
    o->held.reset(static_cast<platform::MovieClip*>(taken.release()));
  }
  clip->stop();
  o->shown = false;
}

void DataLoading::setPercent(const std::string& key, int percent) {
  Overlay* o = shownOverlay(key);
  if (!o) return;
  platform::MovieClip* clip = o->clip.get();
  auto* display = clip->child<platform::DisplayObjectContainer>("mc_percent");
  if (!display) return;
  // Negative input counts as 0. 7 shows "07" with the hundreds digit hidden, and 100 shows the
  // digits 1, 0 and 0.
  const int p = percent < 0 ? 0 : percent;
  showDigit(display, "mc_1", 1, p >= 100);
  showDigit(display, "mc_2", (p / 10) % 10, true);
  showDigit(display, "mc_3", p % 10, true);
  display->setVisible(true);
}

bool DataLoading::isShown(const std::string& key) { return shownOverlay(key) != nullptr; }

platform::MovieClip* DataLoading::clipOf(const std::string& key) {
  auto& overlays = state().overlays;
  auto it = overlays.find(key);
  return it == overlays.end() ? nullptr : it->second.clip.get();
}

void DataLoading::resetForTests() {
  State& s = state();
  for (auto& [key, o] : s.overlays) {
    platform::MovieClip* clip = o.clip.get();
    // A shown clip belongs to its parent, so clearing the map alone would leave it on the screen.
    if (clip && !o.held && clip->parent()) clip->parent()->removeChild(clip);
  }
  s.overlays.clear();
  s.factory = nullptr;
  s.container.reset();
}

}  // namespace card::dialog
