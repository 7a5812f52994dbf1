#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/ScriptRunner.h"
#include "platform/app/WindowPlacement.h"

namespace platform {

class BitmapData;
class Runtime;
class Stage;
class Window;

// Runs the client: owns the frame loop and the stage, and either a window
// (real clock) or nothing (headless, virtual clock), optionally driven by
// a script.
class Host : public ScriptHost {
 public:
  struct Options {
    bool headless = false;
    std::string scriptPath;
    // Written when the run ends.
    std::string screenshotPath;
    // The window's size and place at start: the one kept from the last
    // run, or the first.
    WindowPlacement placement;
    std::string title;
    // The window's icon; none leaves the window system's.
    std::shared_ptr<BitmapData> icon;
    // Headless without a script: how long the run lasts on the virtual clock.
    double headlessRunMs = 3000;
    double frameRate = 60;
  };

  explicit Host(Options options);
  ~Host() override;

  Runtime& runtime() override { return *runtime_; }
  Stage& stage() override { return *stage_; }
  bool screenshot(const std::string& path) override;
  void deactivate() override;
  void activate() override;
  void invoke(const std::vector<std::string>& args);
  bool active() const { return active_; }

  // Opens the window when one was asked for. Returns an error text; empty on
  // success. Without a display the host falls back to headless if allowed.
  std::string start(bool fallBackToHeadless);
  bool headless() const { return options_.headless; }
  // The window's size and place as they are now, to keep for the next
  // start; nullopt without a window.
  std::optional<WindowPlacement> windowPlacement() const;
  // Runs until the script ends, the window closes or quit() is called.
  // Returns the process exit code.
  int run();
  void quit(int exitCode = 0);
  const std::string& scriptError() const { return scriptError_; }

 private:
  int runHeadless(ScriptRunner* script);
  int runWindowed(ScriptRunner* script);
  int finish(int code);
  void offerWebSurface();

  Options options_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Window> window_;
  bool quit_ = false;
  int exitCode_ = 0;
  bool active_ = true;
  std::string scriptError_;
};

}  // namespace platform
