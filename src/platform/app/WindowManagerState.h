#pragma once
#include <vector>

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

  // The window's _NET_WM_STATE property as the X server hands it over: its
  // type (0 when the window has none), its format (8, 16 or 32 bits an
  // item) and its items. What is in it is the window manager's to write.
  struct Property {
    unsigned long type = 0;
    int format = 0;
    std::vector<unsigned long> items;
  };
  // The display's atoms: of a list of atoms, and of the states it names.
  struct Atoms {
    unsigned long atom = 0;
    unsigned long fullscreen = 0;
    unsigned long maximizedVert = 0;
    unsigned long maximizedHorz = 0;
  };
  // The state that property says: known for a list of atoms of 32 bits (a
  // window manager's states) or for no property at all (a managed window
  // in no state); anything else says nothing.
  static WindowManagerState read(const Property& property, const Atoms& atoms);
  // Asks the window manager to show a shown window full screen, as its own
  // key would: it then keeps the window's size and place for when the
  // window leaves full screen, and lets it leave. (SDL's own full screen
  // would bring the window back to full screen each time the window
  // manager takes it out.) False where there is no window manager to ask.
  static bool requestFullscreen(SDL_Window* window);
};

}  // namespace platform
