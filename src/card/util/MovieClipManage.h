#pragma once
#include "platform/codec/ErrorOr.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace card::util {

// Pauses, plays, stops or restarts a timeline clip together with every
// timeline clip nested in it (depth first; a clip inside a child that is no
// timeline clip is left alone). Without a timeline clip to work on, each
// command answers an error.
class MovieClipManage {
 public:
  explicit MovieClipManage(platform::MovieClip* target = nullptr) : target_(target) {}

  platform::MovieClip* target() const { return target_; }

  platform::ErrorOr<void> pause(platform::DisplayObject* clip = nullptr);
  platform::ErrorOr<void> play(platform::DisplayObject* clip = nullptr);
  platform::ErrorOr<void> stop(platform::DisplayObject* clip = nullptr);
  platform::ErrorOr<void> replay(platform::DisplayObject* clip = nullptr);

 private:
  enum class Command { Pause, Play, Stop, Replay };
  platform::ErrorOr<void> apply(platform::DisplayObject* clip, Command command);
  static void walk(platform::MovieClip& clip, Command command);

  platform::MovieClip* target_;
};

}  // namespace card::util
