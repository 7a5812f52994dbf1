/*
 * Drives one run of the client on a Runtime and a Stage that it creates and destroys together. The
 * caller constructs it, calls start() to open a window when one is wanted, then run(), which plays
 * an optional script and returns the exit code. Headless runs push a virtual clock forward
 * themselves; windowed runs follow the real clock, with the window pumping its events in the
 * runtime's input phase and presenting in its render phase. quit() only sets a flag, which both
 * loops test between frames.
 */
#include "platform/app/Host.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/app/Runtime.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/events/InvokeEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/web/WebSurface.h"

namespace platform {

Host::Host(Options options) : options_(std::move(options)) {
  std::unique_ptr<Clock> clock;
  if (options_.headless)
    clock = std::make_unique<VirtualClock>();
  else
    clock = std::make_unique<RealClock>();
  Runtime::Options ro;
  ro.frameRate = options_.frameRate;
  runtime_ = std::make_unique<Runtime>(std::move(clock), ro);
  stage_ = std::make_unique<Stage>();
  stage_->setWindowSize(options_.placement.width, options_.placement.height);
}

// The web surface's callback holds raw pointers to the stage and the SDL window, so it is
// withdrawn before either is destroyed.
Host::~Host() {
  // Pages embedded in the window go first, then the stage and window,
  // then the runtime that their objects use.
  if (window_) WebSurface::set(std::nullopt);
  window_.reset();
  stage_.reset();
  HttpClient::releaseShared();
  runtime_.reset();
}

// A non-empty result does not always mean failure: after a fallback the reason is still returned,
// and headless() then tells that the run can go on.
std::string Host::start(bool fallBackToHeadless) {
  if (options_.headless) return "";
  std::string error;
  window_ = Window::open(*stage_, options_.placement, options_.title, options_.icon.get(), error);
  if (window_) {
    offerWebSurface();
    return "";
  }
  if (!fallBackToHeadless) return error;
  // Without a window the run goes on headless: a fresh runtime on the
  // virtual clock (nothing has been put on the stage yet).
  options_.headless = true;
  // The old runtime must be gone before the new one is made, because the Runtime constructor
  // throws while another exists.
  stage_.reset();
  runtime_.reset();
  Runtime::Options ro;
  ro.frameRate = options_.frameRate;
  runtime_ = std::make_unique<Runtime>(std::make_unique<VirtualClock>(), ro);
  stage_ = std::make_unique<Stage>();
  return error;
}

// Web pages are embedded by the window's X id; another kind of window
// leaves the id 0 and the web view falls back to the system browser.
void Host::offerWebSurface() {
  WebSurface surface;
  surface.x11Window = WebSurface::x11WindowOf(window_->sdlWindow());
  Stage* stage = stage_.get();
  SDL_Window* sdl = window_->sdlWindow();
  // Example: with 1920 drawing pixels over 960 points, sx is 0.5; at a fit scale of 2, a stage
  // width of 100 becomes 100 points.
  surface.stageToWindow = [stage, sdl](const Rectangle& r) {
    // The stage's fit is in drawing pixels; X places windows in points.
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(sdl, &pw, &ph);
    SDL_GetWindowSize(sdl, &ww, &wh);
    // A window reporting no pixels gets a ratio of 1 instead of a division by zero.
    double sx = pw > 0 ? double(ww) / pw : 1, sy = ph > 0 ? double(wh) / ph : 1;
    StageFit fit = stage->fit();
    Point tl = fit.stageToWindow(r.x, r.y);
    return Rectangle{tl.x * sx, tl.y * sy, r.width * fit.scale * sx, r.height * fit.scale * sy};
  };
  WebSurface::set(std::move(surface));
}

std::optional<WindowPlacement> Host::windowPlacement() const {
  if (!window_) return std::nullopt;
  return window_->placement();
}

bool Host::screenshot(const std::string& path) { return stage_->writePng(path); }

namespace {
// The application hears the event first and is then skipped in the broadcast list, so it is not
// told twice. Each listener gets an event object of its own.
void broadcastLifecycle(Runtime& rt, const char* type) {
  Event e(type);
  rt.application().dispatchEvent(e);
  for (auto& w : EventDispatcher::broadcastListeners(type)) {
    EventDispatcher* d = w.get();
    if (d && d != &rt.application()) {
      Event each(type);
      d->dispatchEvent(each);
    }
  }
}
}  // namespace

// The flag changes before the broadcast, so a repeated call, even from a listener, does nothing.
// As active_ starts true, activate() has no effect until a deactivate().
void Host::deactivate() {
  if (!active_) return;
  active_ = false;
  broadcastLifecycle(*runtime_, Event::DEACTIVATE);
}

void Host::activate() {
  if (active_) return;
  active_ = true;
  broadcastLifecycle(*runtime_, Event::ACTIVATE);
}

void Host::invoke(const std::vector<std::string>& args) {
  InvokeEvent e(args);
  runtime_->application().dispatchEvent(e);
}

void Host::quit(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

// A screenshot that cannot be written turns success into exit code 1 but leaves an earlier failure
// code as it is.
int Host::finish(int code) {
  if (!options_.screenshotPath.empty()) {
    if (!screenshot(options_.screenshotPath)) {
      std::fprintf(stderr, "card-client: cannot write screenshot %s\n", options_.screenshotPath.c_str());
      if (code == 0) code = 1;
    }
  }
  return code;
}

// A script that does not load ends the run before any frame, without the final screenshot.
int Host::run() {
  std::optional<ScriptRunner> script;
  if (!options_.scriptPath.empty()) {
    std::string error;
    script = ScriptRunner::load(options_.scriptPath, error);
    if (!script) {
      scriptError_ = error;
      std::fprintf(stderr, "card-client: %s\n", error.c_str());
      return 1;
    }
  }
  return options_.headless ? runHeadless(script ? &*script : nullptr) : runWindowed(script ? &*script : nullptr);
}

int Host::runHeadless(ScriptRunner* script) {
  Runtime& rt = *runtime_;
  if (!script) {
    // With the defaults, 3000 ms at 60 frames a second, this takes about 180 steps.
    double end = rt.now() + options_.headlessRunMs;
    while (!quit_ && rt.now() < end) rt.advance(rt.frameIntervalMs());
    return finish(exitCode_);
  }
  for (;;) {
    ScriptRunner::Status st = script->step(*this);
    if (st == ScriptRunner::Status::Failed) {
      scriptError_ = script->error();
      std::fprintf(stderr, "card-client: %s: %s\n", options_.scriptPath.c_str(), script->error().c_str());
      // Called for the screenshot alone; the result is 1 either way.
      finish(1);
      return 1;
    }
    if (st == ScriptRunner::Status::Done || quit_) break;
    script->letTimePass(*this);
  }
  return finish(exitCode_);
}

int Host::runWindowed(ScriptRunner* script) {
  Runtime& rt = *runtime_;
  Window::Callbacks cb{[this] { quit(0); }, [this] { activate(); }, [this] { deactivate(); }};
  rt.setInputHook([this, cb] {
    if (window_) window_->pump(cb);
  });
  rt.setRenderHook([this] {
    if (window_) window_->present();
  });
  bool scriptDone = script == nullptr;
  int code = 0;
  double nextFrame = rt.now();
  while (!quit_) {
    double now = rt.now();
    // Waits in slices of at most 4 ms, and spends them polling while the network is busy, so
    // answers need not wait for the next frame.
    if (now < nextFrame) {
      double wait = nextFrame - now;
      if (rt.networkBusy())
        rt.pollNetwork(std::min(wait, 4.0));
      else
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(std::min(wait, 4.0) * 1000)));
      continue;
    }
    nextFrame += rt.frameIntervalMs();
    // Missed frames are dropped, not caught up in a burst: due at 100, interval 16.7, now 150
    // gives 166.7 as the next.
    if (nextFrame < rt.now()) nextFrame = rt.now() + rt.frameIntervalMs();
    rt.runFrame();
    if (!scriptDone) {
      ScriptRunner::Status st = script->step(*this);
      if (st == ScriptRunner::Status::Failed) {
        scriptError_ = script->error();
        std::fprintf(stderr, "card-client: %s: %s\n", options_.scriptPath.c_str(), script->error().c_str());
        code = 1;
        break;
      }
      // A script that merely runs out leaves the window open for use; one that asked to quit ends
      // the run.
      if (st == ScriptRunner::Status::Done) {
        scriptDone = true;
        if (script->quitRequested()) break;
      }
    }
  }
  // The hooks capture this host, so they are taken off before the runtime can outlive the loop
  // that needs them.
  rt.setInputHook(nullptr);
  rt.setRenderHook(nullptr);
  return finish(code ? code : exitCode_);
}

}  // namespace platform
