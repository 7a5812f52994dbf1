/*
 * Holds the process's one current surface and the callbacks that run before it is replaced or
 * cleared; a set() made while there is no surface notifies nobody.
 */
#include "platform/web/WebSurface.h"

#include <vector>

// Last: it brings Xlib's macros.
#include <SDL2/SDL_syswm.h>

namespace platform {

namespace {
struct Watcher {
  std::weak_ptr<const void> owner;
  std::function<void()> fn;
};

struct State {
  std::optional<WebSurface> surface;
  std::vector<Watcher> watchers;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

void WebSurface::set(std::optional<WebSurface> surface) {
  State& s = state();
  if (s.surface) {
    // A copy is walked because a callback may call watch(), and growing the list would invalidate
    // the loop's iterators.
    std::vector<Watcher> watchers = s.watchers;
    for (auto& w : watchers)
      if (!w.owner.expired()) w.fn();
    std::erase_if(s.watchers, [](const Watcher& w) { return w.owner.expired(); });
  }
  // Assigned last, so that current() still returns the old surface while the callbacks run.
  s.surface = std::move(surface);
}

const WebSurface* WebSurface::current() {
  State& s = state();
  return s.surface ? &*s.surface : nullptr;
}

void WebSurface::watch(std::weak_ptr<const void> owner, std::function<void()> fn) {
  state().watchers.push_back({std::move(owner), std::move(fn)});
}

unsigned long WebSurface::x11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return static_cast<unsigned long>(info.info.x11.window);
  return 0;
}

}  // namespace platform
