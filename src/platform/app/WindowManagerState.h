#pragma once

struct SDL_Window;

namespace platform {

// How the window manager shows a window, as it says itself (the state it
// keeps on an X window). SDL notes the maximized state but not a full
// screen that the window manager chose (from a key or a menu of its own),
// so a window closed full screen would be kept as a plain window of the
// screen's size.
struct WindowManagerState {
  // False where there is no such state to read (no X window, no window
  // manager that keeps one): the flags then say nothing.
  bool known = false;
  bool fullscreen = false;
  bool maximized = false;

  static WindowManagerState of(SDL_Window* window);
  // Asks the window manager to show a shown window full screen, as its own
  // key would: it then keeps the window's size and place for when the
  // window leaves full screen, and lets it leave. (SDL's own full screen
  // would bring the window back to full screen each time the window
  // manager takes it out.) False where there is no window manager to ask.
  static bool requestFullscreen(SDL_Window* window);
};

}  // namespace platform
