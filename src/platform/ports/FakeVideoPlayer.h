#pragma once
#include <string>
#include <vector>

#include "platform/ports/VideoPlayer.h"

namespace platform {

// Test double: records the films asked for; the test ends them with
// fireComplete(), and skip() reports "skip". Events arrive at the next frame.
class FakeVideoPlayer : public VideoPlayer {
 public:
  void play(const std::string& path) override;
  void skip() override;
  bool isPlaying() const override { return playing_; }

  const std::vector<std::string>& played() const { return played_; }
  int skipCount() const { return skips_; }
  void fireComplete();

 private:
  bool playing_ = false;
  int skips_ = 0;
  std::vector<std::string> played_;
};

}  // namespace platform
