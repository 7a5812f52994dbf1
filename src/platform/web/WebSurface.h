#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/Geom.h"

struct SDL_Window;

namespace platform {

// Where embedded web pages go: the game window's native X window and how a
// stage rectangle maps onto its pixels today (the stage's fit changes when
// the window is resized). The host sets it while its window is open; a run
// without one (headless) embeds nothing.
struct WebSurface {
  unsigned long x11Window = 0;
  std::function<Rectangle(const Rectangle&)> stageToWindow;

  // Replacing or clearing the surface first tells the watchers, so that
  // pages embedded in the old window go before that window does.
  static void set(std::optional<WebSurface> surface);
  // nullptr while no window is open.
  static const WebSurface* current();
  // fn runs whenever the surface goes away, as long as owner lives.
  static void watch(std::weak_ptr<const void> owner, std::function<void()> fn);
  // The X id of an SDL window; 0 when it is not an X window.
  static unsigned long x11WindowOf(SDL_Window* window);
};

}  // namespace platform
