/*
 * Answers play() and skip() with an event delivered later, and a generation counter lets only the
 * latest request report.
 */
#include "platform/ports/DesktopVideoPlayer.h"

#include "platform/ports/Later.h"

namespace platform {

void DesktopVideoPlayer::play(const std::string&) {
  // Overtakes anything still queued: play() then skip() before delivery makes generations 1 and 2,
  // so COMPLETE is dropped and only SKIP arrives.
  uint64_t gen = ++generation_;
  playing_ = true;
  deliverLater(this, [gen](DesktopVideoPlayer& p) {
    if (p.generation_ != gen) return;
    p.playing_ = false;
    p.dispatchEvent(Event(Event::COMPLETE));
  });
}

void DesktopVideoPlayer::skip() {
  if (!playing_) return;
  uint64_t gen = ++generation_;
  playing_ = false;
  deliverLater(this, [gen](DesktopVideoPlayer& p) {
    if (p.generation_ != gen) return;
    p.dispatchEvent(Event(VideoPlayer::SKIP));
  });
}

}  // namespace platform
