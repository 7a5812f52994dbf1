#pragma once
#include <functional>
#include <string>

#include "platform/display/Sprite.h"

namespace card::video {

// One row of a stage's or dungeon layer's strategy list: the player, the
// level and, for a stage, the stars; a tap plays its record.
class StrategyInfo : public platform::Sprite {
 public:
  StrategyInfo();
  const char* className() const override { return "StrategyInfo"; }
  // type 0 a stage record (stars shown), 1 a dungeon record (none).
  void setValue(const std::string& nickName, const std::string& level, int stars, const std::string& url,
                int type = 0);
  // Plays the row's record (fight type 8 for a stage, 14 for a dungeon).
  void requestUrl();
  int starCount() const { return stars_; }
  const std::string& url() const { return url_; }

 private:
  std::string url_;
  int type_ = 0;
  int stars_ = 0;
  platform::Sprite* clip_ = nullptr;
};

}  // namespace card::video
