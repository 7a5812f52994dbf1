#include "platform/app/Window.h"

#include <SDL2/SDL.h>
#include <cairo.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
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
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_StartTextInput();
  w->updateSize();
  return w;
}

Window::~Window() {
  if (surface_) cairo_surface_destroy(surface_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::updateSize() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (pw <= 0 || ph <= 0) return;
  pointScaleX_ = ww > 0 ? double(pw) / ww : 1;
  pointScaleY_ = wh > 0 ? double(ph) / wh : 1;
  if (pw == pixelW_ && ph == pixelH_) return;
  pixelW_ = pw;
  pixelH_ = ph;
  if (texture_) SDL_DestroyTexture(texture_);
  if (surface_) cairo_surface_destroy(surface_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  stage_.setWindowSize(pw, ph);
  exposed_ = true;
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
  if (!surface_ || !texture_) return;
  if (!stage_.needsRender() && !exposed_) return;
  exposed_ = false;
  stage_.renderTo(surface_);
  cairo_surface_flush(surface_);
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_), cairo_image_surface_get_stride(surface_));
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform
