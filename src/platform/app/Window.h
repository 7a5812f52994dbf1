#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/app/PressPoint.h"
#include "platform/app/WindowPlacement.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class BitmapData;
class Stage;
class StageCanvas;

// The desktop window: takes the pointer, touch, keys and focus changes to
// the stage and presents what the stage draws, scaled to fit with bars.
class Window {
 public:
  struct Callbacks {
    std::function<void()> quit;
    std::function<void()> activate;
    std::function<void()> deactivate;
  };
  // nullptr with error set when no display can be opened. A kept place
  // that no screen shows any more is left to the window system.
  static std::unique_ptr<Window> open(Stage& stage, const WindowPlacement& placement, const std::string& title,
                                      const BitmapData* icon, std::string& error);
  ~Window();

  // Hands the window's pending events to the stage (call in the input phase).
  void pump(const Callbacks& cb);
  // Draws and presents the stage when anything changed (or the window needs it).
  void present();
  // Whether a display is there to open a window on.
  static bool displayAvailable();
  SDL_Window* sdlWindow() const { return window_; }
  // The size and place to keep: those of the window when last neither
  // maximized nor full screen, and whether it is maximized or full screen
  // now.
  WindowPlacement placement() const;

 private:
  Window(Stage& stage) : stage_(stage) {}
  void updateSize();
  void setIcon(const BitmapData& icon);
  struct Shown {
    bool minimized = false, maximized = false, fullscreen = false;
  };
  // How the window is shown now, as the window manager says where it says.
  Shown shown() const;
  // Notes the window's size and place while it is a plain window.
  void noteNormalPlacement();
  SDL_Surface* windowPixels();

  Stage& stage_;
  SDL_Window* window_ = nullptr;
  // The frame the window shows, drawn by changed regions, and the same
  // pixels as SDL sees them.
  std::unique_ptr<StageCanvas> canvas_;
  SDL_Surface* canvasView_ = nullptr;
  // The window's pixels are new and hold nothing of the canvas yet.
  bool copyAll_ = true;
  int pixelW_ = 0, pixelH_ = 0;
  double pointScaleX_ = 1, pointScaleY_ = 1;
  bool exposed_ = true;
  WindowPlacement normal_;
  PressPoint pressPoint_;
};

}  // namespace platform
