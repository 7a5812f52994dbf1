#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _XDisplay Display;

namespace testsupport {

class ChildProcess;

// A virtual X server (Xvfb) with one screen of a given size, on a display
// number the server picks itself, so that parallel tests never collide.
// The server ends with this object.
class VirtualDisplay {
 public:
  // nullptr with the reason when no X server can be started here.
  static std::unique_ptr<VirtualDisplay> start(int width, int height, std::string& why, int timeoutMs = 60000);
  ~VirtualDisplay();

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // Pixels as 0xRRGGBB, row by row.
  struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  };

  // The first top-level window that is shown with this title (inside its
  // frame where a window manager frames it), waiting for it at most
  // timeoutMs; 0 when none came.
  unsigned long findWindow(const std::string& title, int timeoutMs);
  // Where the window is on the screen (its inside, without decorations).
  std::optional<Rect> geometry(unsigned long window);
  // Moves and resizes the window as a user (or a window manager) would,
  // and waits at most timeoutMs until the server reports the new size.
  bool moveResize(unsigned long window, const Rect& to, int timeoutMs = 20000);
  // The width and height of the window's first icon (_NET_WM_ICON), or
  // nullopt when it has none.
  std::optional<std::pair<int, int>> iconSize(unsigned long window);
  // What the screen shows in a rectangle (a window's pixels as seen).
  std::optional<Image> capture(const Rect& area);

 private:
  VirtualDisplay() = default;
  Display* connection();

  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  int width_ = 0, height_ = 0;
  Display* x_ = nullptr;
};

// Real pointer input through xdotool (the XTEST extension), as a user's
// mouse gives it: move to a screen point, then press and release the left
// button. False with the tool's output in error when it fails.
bool clickAt(const VirtualDisplay& display, int screenX, int screenY, std::string& error);
// A real drag with the left button held: press at the first screen point,
// move in steps to the second, release there.
bool dragAt(const VirtualDisplay& display, int fromX, int fromY, int toX, int toY, std::string& error);
// Real turns of a mouse wheel through xdotool at a screen point: so many
// notches away from the user (button 4, which scrolls up), or towards them
// when negative (button 5).
bool wheelAt(const VirtualDisplay& display, int screenX, int screenY, int notches, std::string& error);
// Real key presses typing the text into the focused window.
bool typeText(const VirtualDisplay& display, const std::string& text, std::string& error);
// A real press and release of one key, by its X name ("F11"), as a user
// presses it: what the desktop binds to it, the desktop does.
bool pressKey(const VirtualDisplay& display, const std::string& key, std::string& error);

// Whether this run must not skip a test for want of an X server: under CI
// (CI=true, as the CI run sets) a skip is a failure.
bool skipsAreFailures();

}  // namespace testsupport
