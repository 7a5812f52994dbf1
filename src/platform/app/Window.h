#pragma once
#include <functional>
#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Stage;

// The desktop window: takes the pointer, touch, keys and focus changes to
// the stage and presents what the stage draws, scaled to fit with bars.
class Window {
 public:
  struct Callbacks {
    std::function<void()> quit;
    std::function<void()> activate;
    std::function<void()> deactivate;
  };
  // nullptr with error set when no display can be opened.
  static std::unique_ptr<Window> open(Stage& stage, int width, int height, const std::string& title,
                                      std::string& error);
  ~Window();

  // Hands the window's pending events to the stage (call in the input phase).
  void pump(const Callbacks& cb);
  // Draws and presents the stage when anything changed (or the window needs it).
  void present();
  // Whether a display is there to open a window on.
  static bool displayAvailable();
  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window(Stage& stage) : stage_(stage) {}
  void updateSize();

  Stage& stage_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* surface_ = nullptr;
  int pixelW_ = 0, pixelH_ = 0;
  double pointScaleX_ = 1, pointScaleY_ = 1;
  bool exposed_ = true;
};

}  // namespace platform
