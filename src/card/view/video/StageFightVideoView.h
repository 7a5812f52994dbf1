#pragma once
#include <functional>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::video {

// The strategy list of a campaign stage or a dungeon layer: one row per
// recorded battle, every row built at once.
class StageFightVideoView : public platform::Sprite {
 public:
  StageFightVideoView();
  ~StageFightVideoView() override;
  const char* className() const override { return "StageFightVideoView"; }
  void init();
  // The rows of the answer's data; stars is the count every stage row shows.
  void setData(const platform::Json& rows, int stars);
  void update();
  void dispose();
  void clearVerticalAchSlide();
  util::VerticalAchSlide* list() const { return list_; }
  // The return button's tap.
  std::function<void()> closed;

 private:
  platform::Sprite* clip_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::video
