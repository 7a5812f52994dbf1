#pragma once
#include <cstdint>

#include "platform/ports/VideoPlayer.h"

namespace platform {

// The desktop build has no video decoder: a film "plays" for no time and
// reports "complete" at the next frame, whether or not the file exists, so
// the client goes straight on to what follows the film.
class DesktopVideoPlayer : public VideoPlayer {
 public:
  void play(const std::string& path) override;
  void skip() override;
  bool isPlaying() const override { return playing_; }

 private:
  bool playing_ = false;
  uint64_t generation_ = 0;
};

}  // namespace platform
