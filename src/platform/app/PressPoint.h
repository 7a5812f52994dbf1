#pragma once
#include <optional>
#include <utility>

union SDL_Event;
struct SDL_Window;

namespace platform {

// Where a button press or release went, as the window system itself says.
//
// SDL places each button event where it last saw the pointer. While a web
// page is embedded in the window, the pointer's moves over the page go to
// the page alone, and SDL may not see the pointer come back from it: a
// press then lands where the pointer entered the page. Once the page is
// gone, the first press still lands there (on a slow machine the agree
// button's second click, taken in the same frame as the first, went to
// where the logo screen had been tapped: the login's quick login). The
// window system's own event for the press carries its point.
class PressPoint {
 public:
  // Asks SDL for the window system's own events, which the window then
  // notes; a window system without them leaves SDL's points.
  static void listen();
  // Notes the point of a press or release in the window, in its points,
  // from a window-system event (SDL_SYSWMEVENT); any other event changes
  // nothing. SDL queues that event just before its own for the same press.
  void note(const SDL_Event& e, SDL_Window* window);
  // The point noted last, once: the one of the button event SDL queued
  // after it; nullopt when none was noted since.
  std::optional<std::pair<int, int>> take();

 private:
  std::optional<std::pair<int, int>> noted_;
};

}  // namespace platform
