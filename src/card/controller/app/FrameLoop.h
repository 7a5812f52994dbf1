#pragma once
#include <functional>
#include <string>
#include <vector>

namespace card::app {

// The per-frame loop of the running client: 34 controllers, the bottom bar
// and the memory-collection hint, in a fixed order, on every frame from the
// first login to the end of the process, whether or not their screens are
// open; each controller decides for itself whether it has work. A step that
// fails ends the frame there: the steps after it wait for the next frame.
class FrameLoop {
 public:
  struct Step {
    std::string name;
    std::function<void()> run;
  };

  // The hint runs on about one frame in twenty and asks the collector to
  // finish a cycle that is at least 30 % done.
  static constexpr double kCollectChance = 0.05;
  static constexpr double kCollectImminence = 0.3;
  static constexpr const char* kCollectStep = "memory hint";

  FrameLoop();

  // One frame: every step in order. A failure of a step is not caught here.
  void run();

  const std::vector<Step>& steps() const { return steps_; }
  std::vector<std::string> names() const;
  // Puts another function in the place of the named step and answers the
  // one it replaced (empty when there is no such step).
  std::function<void()> replace(const std::string& name, std::function<void()> run);

 private:
  std::vector<Step> steps_;
};

}  // namespace card::app
