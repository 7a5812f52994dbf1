#include "platform/app/Window.h"

#include <SDL2/SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/app/PressPoint.h"
#include "platform/app/WindowManagerState.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/StageCanvas.h"
#include "platform/events/KeyboardEvent.h"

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

// A press goes where the window system says it went, where it says.
void placeAt(const std::optional<std::pair<int, int>>& point, int& x, int& y) {
  if (!point) return;
  x = point->first;
  y = point->second;
}
}  // namespace

bool Window::displayAvailable() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}

namespace {
// The screen that shows a good part of the rectangle's top, the most of it
// where several do; -1 when none does: a window kept on a screen that is
// gone would open where nobody sees it.
int screenShowing(int x, int y, int width, int height) {
  const int screens = SDL_GetNumVideoDisplays();
  int best = -1;
  long long bestArea = -1;
  for (int i = 0; i < screens; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) != 0) continue;
    const int left = std::max(x, r.x), right = std::min(x + width, r.x + r.w);
    if (right - left < std::min(width, 64) || y < r.y || y >= r.y + r.h - 32) continue;
    const long long area = static_cast<long long>(right - left) * (std::min(y + height, r.y + r.h) - y);
    if (area > bestArea) {
      best = i;
      bestArea = area;
    }
  }
  return best;
}

// The kept placement on the screens there are now: its place dropped when
// no screen shows it, and its size and place kept to the usable area of
// the screen it opens on (a kept size far beyond any screen would cost the
// window's pixels at that size at every start).
WindowPlacement onScreen(const WindowPlacement& kept) {
  WindowPlacement p = kept;
  int screen = 0;
  if (p.x && p.y) {
    screen = screenShowing(*p.x, *p.y, p.width, p.height);
    if (screen < 0) {
      p.x.reset();
      p.y.reset();
      screen = 0;
    }
  }
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(screen, &usable) == 0)
    p = p.fittedTo({usable.x, usable.y, usable.w, usable.h});
  return p;
}
}  // namespace

std::unique_ptr<Window> Window::open(Stage& stage, const WindowPlacement& placement, const std::string& title,
                                     const BitmapData* icon, std::string& error) {
  if (!displayAvailable()) {
    error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  PressPoint::listen();
  std::unique_ptr<Window> w(new Window(stage));
  const WindowPlacement wanted = onScreen(placement);
  // A new window's place is its outer corner's, frame included, as kept.
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (wanted.x && wanted.y) {
    x = *wanted.x;
    y = *wanted.y;
  }
  // Full screen is the window manager's here: the window stays as it is
  // when another window takes the focus. (SDL minimizes a window it takes
  // for full screen as soon as it loses the focus, to give a changed
  // display mode back.)
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0", SDL_HINT_DEFAULT);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (wanted.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  w->window_ = SDL_CreateWindow(title.c_str(), x, y, wanted.width, wanted.height, flags);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!w->windowPixels()) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  if (icon) w->setIcon(*icon);
  // The plain window's size and place are those asked for until the window
  // moves: just opened, its place may not yet count its frame.
  w->normal_ = wanted;
  w->normal_.maximized = false;
  w->normal_.fullscreen = false;
  if (wanted.fullscreen) WindowManagerState::requestFullscreen(w->window_);
  SDL_StartTextInput();
  w->updateSize();
  return w;
}

void Window::setIcon(const BitmapData& icon) {
  // SDL wants straight alpha; the picture keeps its pixels premultiplied.
  std::vector<uint32_t> pixels = icon.getPixels(icon.rect());
  const int w = icon.width(), h = icon.height();
  if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

Window::Shown Window::shown() const {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  const WindowManagerState wm = WindowManagerState::of(window_);
  Shown s;
  s.minimized = (flags & SDL_WINDOW_MINIMIZED) != 0;
  if (wm.known) {
    s.fullscreen = wm.fullscreen;
    s.maximized = wm.maximized;
  } else {
    s.fullscreen = (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    s.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  }
  return s;
}

void Window::noteNormalPlacement() {
  const Shown now = shown();
  if (now.minimized || now.maximized || now.fullscreen) return;
  int ww = 0, wh = 0, wx = 0, wy = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetWindowPosition(window_, &wx, &wy);
  if (ww >= WindowPlacement::kMinSize && wh >= WindowPlacement::kMinSize && ww <= WindowPlacement::kMaxSize &&
      wh <= WindowPlacement::kMaxSize) {
    normal_.width = ww;
    normal_.height = wh;
  }
  // SDL gives the inside's place; the window opens by its frame's, and
  // the next start fits the frame too onto the screen.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  auto side = [](int n) { return std::clamp(n, 0, WindowPlacement::kMaxFrameSide); };
  normal_.frame = {side(top), side(left), side(bottom), side(right)};
  normal_.x = wx - normal_.frame.left;
  normal_.y = wy - normal_.frame.top;
}

WindowPlacement Window::placement() const {
  WindowPlacement p = normal_;
  const Shown now = shown();
  p.maximized = now.maximized;
  p.fullscreen = now.fullscreen;
  return p;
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
    if (e.type == SDL_SYSWMEVENT) {
      pressPoint_.note(e, window_);
      continue;
    }
    // The window system's point of a press belongs to the event SDL
    // queued right after it, and to no later one.
    const std::optional<std::pair<int, int>> pressed = pressPoint_.take();
    switch (e.type) {
      case SDL_QUIT:
        if (cb.quit) cb.quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          placeAt(pressed, e.button.x, e.button.y);
          Point p = toStage(e.button.x, e.button.y);
          stage_.mouseDown(p.x, p.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          placeAt(pressed, e.button.x, e.button.y);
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
        // A touchpad's smooth scroll comes as parts of a notch.
#if SDL_VERSION_ATLEAST(2, 0, 18)
        double nx = e.wheel.preciseX, ny = e.wheel.preciseY;
#else
        double nx = e.wheel.x, ny = e.wheel.y;
#endif
        // "Natural" scrolling reports the turn reversed, and says so.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
          nx = -nx;
          ny = -ny;
        }
        // With Shift the wheel turns sideways, as on the rest of the desktop.
        if (nx == 0 && (SDL_GetModState() & KMOD_SHIFT)) {
          nx = -ny;
          ny = 0;
        }
        int mx = 0, my = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
        mx = e.wheel.mouseX;
        my = e.wheel.mouseY;
#else
        SDL_GetMouseState(&mx, &my);
#endif
        placeAt(pressed, mx, my);
        Point p = toStage(mx, my);
        stage_.mouseWheel(p.x, p.y, ny, nx);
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
            noteNormalPlacement();
            break;
          case SDL_WINDOWEVENT_MOVED:
            noteNormalPlacement();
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
