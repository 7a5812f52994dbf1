#include "platform/app/Window.h"

#include <SDL2/SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/StageCanvas.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/web/WebSurface.h"

namespace platform {

namespace {
uint32_t keyCodeOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyboardEvent::BACK;
    case SDLK_MENU:
      return KeyboardEvent::MENU;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyboardEvent::ENTER;
    case SDLK_BACKSPACE:
      return KeyboardEvent::BACKSPACE;
    case SDLK_LEFT:
      return KeyboardEvent::LEFT;
    case SDLK_RIGHT:
      return KeyboardEvent::RIGHT;
    case SDLK_DELETE:
      return KeyboardEvent::DELETE_KEY;
    case SDLK_HOME:
      return KeyboardEvent::HOME;
    case SDLK_END:
      return KeyboardEvent::END;
    default:
      break;
  }
  // Letters report their upper-case code, as the runtime's key codes do.
  if (k >= 'a' && k <= 'z') return static_cast<uint32_t>(k - 'a' + 'A');
  if (k < 128) return static_cast<uint32_t>(k);
  return 0;
}

// While a web page is embedded in the window, the X server may tell SDL
// nothing of a pointer that comes back from the page, and SDL would place
// the next press where it last saw the pointer: the press goes where the
// pointer really is.
void pressPoint(SDL_Window* window, int& x, int& y) {
  if (WebSurface::pagesShown() > 0) WebSurface::pointerIn(window, x, y);
}
}  // namespace

bool Window::displayAvailable() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}

std::unique_ptr<Window> Window::open(Stage& stage, int width, int height, const std::string& title,
                                     std::string& error) {
  if (!displayAvailable()) {
    error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window(stage));
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!w->windowPixels()) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_StartTextInput();
  w->updateSize();
  return w;
}

Window::~Window() {
  if (canvasView_) SDL_FreeSurface(canvasView_);
  canvas_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Surface* Window::windowPixels() {
  // The window's own pixels go to the display by rectangles, through the X
  // server's shared memory where there is one. The other way, through a
  // texture that is drawn whole at every update, costs a whole frame of
  // copying (and, with a software GL, of rasterising) for one blinking
  // prompt. Where the window system has no such pixels, SDL's texture does.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1", SDL_HINT_DEFAULT);
    s = SDL_GetWindowSurface(window_);
  }
  return s;
}

void Window::updateSize() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // After a resize the window has new pixels, which hold nothing yet.
  SDL_Surface* out = windowPixels();
  if (!out || out->w <= 0 || out->h <= 0) return;
  const int pw = out->w, ph = out->h;
  pointScaleX_ = ww > 0 ? double(pw) / ww : 1;
  pointScaleY_ = wh > 0 ? double(ph) / wh : 1;
  copyAll_ = true;
  exposed_ = true;
  if (pw == pixelW_ && ph == pixelH_ && canvas_) return;
  pixelW_ = pw;
  pixelH_ = ph;
  if (canvasView_) SDL_FreeSurface(canvasView_);
  canvasView_ = nullptr;
  canvas_ = std::make_unique<StageCanvas>(pw, ph);
  if (uint8_t* data = cairo_image_surface_get_data(canvas_->surface())) {
    canvasView_ = SDL_CreateRGBSurfaceWithFormatFrom(
        data, pw, ph, 32, cairo_image_surface_get_stride(canvas_->surface()), SDL_PIXELFORMAT_ARGB8888);
    if (canvasView_) SDL_SetSurfaceBlendMode(canvasView_, SDL_BLENDMODE_NONE);
  }
  stage_.setWindowSize(pw, ph);
}

void Window::pump(const Callbacks& cb) {
  SDL_Event e;
  auto toStage = [&](int x, int y) { return stage_.fit().windowToStage(x * pointScaleX_, y * pointScaleY_); };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (cb.quit) cb.quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          pressPoint(window_, e.button.x, e.button.y);
          Point p = toStage(e.button.x, e.button.y);
          stage_.mouseDown(p.x, p.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          pressPoint(window_, e.button.x, e.button.y);
          Point p = toStage(e.button.x, e.button.y);
          stage_.mouseUp(p.x, p.y);
        }
        break;
      case SDL_MOUSEMOTION: {
        Point p = toStage(e.motion.x, e.motion.y);
        stage_.mouseMove(p.x, p.y);
        break;
      }
      case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        Point p = toStage(mx, my);
        stage_.mouseWheel(p.x, p.y, e.wheel.y);
        break;
      }
      case SDL_KEYDOWN: {
        uint32_t k = keyCodeOf(e.key.keysym.sym);
        if (k) stage_.keyDown(k);
        break;
      }
      case SDL_KEYUP: {
        uint32_t k = keyCodeOf(e.key.keysym.sym);
        if (k) stage_.keyUp(k);
        break;
      }
      case SDL_TEXTINPUT:
        stage_.textInput(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (cb.activate) cb.activate();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (cb.deactivate) cb.deactivate();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            updateSize();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

void Window::present() {
  if (!canvas_ || !canvasView_) return;
  bool changed = stage_.hasChanges(*canvas_);
  if (!changed && !exposed_) return;
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (!out || out->w != pixelW_ || out->h != pixelH_) {
    // Resized under us: the next frame draws into the new pixels.
    updateSize();
    return;
  }
  if (changed) stage_.draw(*canvas_);
  std::vector<SDL_Rect> rects;
  if (copyAll_) {
    SDL_BlitSurface(canvasView_, nullptr, out, nullptr);
  } else if (changed) {
    // Only what was drawn goes to the window's pixels and the display.
    for (const PixelRect& r : canvas_->drawn()) {
      SDL_Rect from{r.x, r.y, r.width, r.height}, to = from;
      SDL_BlitSurface(canvasView_, &from, out, &to);
      rects.push_back(from);
    }
  }
  if (copyAll_ || exposed_)
    SDL_UpdateWindowSurface(window_);
  else if (!rects.empty())
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
  copyAll_ = false;
  exposed_ = false;
}

}  // namespace platform
