/*
 * Keeps the playing state itself and reports a film's end through deliverLater().
 */
#include "platform/ports/FakeVideoPlayer.h"

#include "platform/ports/Later.h"

namespace platform {

void FakeVideoPlayer::play(const std::string& path) {
  played_.push_back(path);
  playing_ = true;
}

void FakeVideoPlayer::skip() {
  if (!playing_) return;
  ++skips_;
  // Cleared at once, not with the event, so a second skip() before the next frame does nothing.
  playing_ = false;
  deliverLater(this, [](FakeVideoPlayer& p) { p.dispatchEvent(Event(VideoPlayer::SKIP)); });
}

void FakeVideoPlayer::fireComplete() {
  playing_ = false;
  deliverLater(this, [](FakeVideoPlayer& p) { p.dispatchEvent(Event(Event::COMPLETE)); });
}

}  // namespace platform
