/*
 * Applies one playback command to a clip and the timeline clips nested directly within it, level
 * by level. The four public commands differ only in the value they give apply, which picks the
 * clip and leaves the recursion to walk.
 */
#include "card/util/MovieClipManage.h"

#include "platform/display/MovieClip.h"

namespace card::util {

platform::ErrorOr<void> MovieClipManage::pause(platform::DisplayObject* clip) { return apply(clip, Command::Pause); }
platform::ErrorOr<void> MovieClipManage::play(platform::DisplayObject* clip) { return apply(clip, Command::Play); }
platform::ErrorOr<void> MovieClipManage::stop(platform::DisplayObject* clip) { return apply(clip, Command::Stop); }
platform::ErrorOr<void> MovieClipManage::replay(platform::DisplayObject* clip) { return apply(clip, Command::Replay); }

platform::ErrorOr<void> MovieClipManage::apply(platform::DisplayObject* clip, Command command) {
  auto* movie = dynamic_cast<platform::MovieClip*>(clip ? clip : target_);
  // The stored target is used only when no clip is passed; a passed object that is no timeline
  // clip is an error, not a reason to fall back.
  if (!movie) return platform::ErrorText{"MovieClipManage: no timeline clip to work on"};
  walk(*movie, command);
  return {};
}

void MovieClipManage::walk(platform::MovieClip& clip, Command command) {
  switch (command) {
    case Command::Pause:
      clip.stop();
      break;
    case Command::Play:
      clip.play();
      break;
    case Command::Stop:
      // Unlike Pause, which keeps the current frame, this rewinds to frame 1.
      clip.gotoAndStop(1);
      break;
    case Command::Replay:
      clip.gotoAndPlay(1);
      break;
  }
  // Children are read after the command, so if the jump changes them, the new ones are walked.
  for (int i = 0; i < clip.numChildren(); ++i)
    if (auto* nested = dynamic_cast<platform::MovieClip*>(clip.getChildAt(i))) walk(*nested, command);
}

}  // namespace card::util
