#pragma once
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

// Full-screen video (the opening film). Between frames it dispatches
// Event::COMPLETE when the film played to its end, or "skip" when the
// player skipped it (skip()).
class VideoPlayer : public EventDispatcher {
 public:
  static constexpr const char* SKIP = "skip";

  virtual void play(const std::string& path) = 0;
  // The player chose to skip: "skip" follows instead of "complete".
  virtual void skip() = 0;
  virtual bool isPlaying() const = 0;
};

}  // namespace platform
