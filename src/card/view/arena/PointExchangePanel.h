#pragma once
#include <vector>

#include "card/vo/arena/GveRewardItem.h"
#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::arena {

// The journey boss's point rewards over the list screen: one row per
// reward of every point target, reached or not, in a touch list; CLOSE
// takes the panel down and lets the list screen's list scroll again. The
// list screen makes it once, hidden; the hub shows it over the arena view
// with the answer's rewards.
class PointExchangePanel : public platform::Sprite {
 public:
  // The list's place on the screen.
  static constexpr double kListX = 135;
  static constexpr double kListY = 160;
  static constexpr double kListWidth = 690;
  static constexpr double kListHeight = 370;

  PointExchangePanel();
  ~PointExchangePanel() override;
  const char* className() const override { return "PointExchangePanel"; }

  // Where the panel goes back to, hidden, when it closes.
  void setHome(platform::DisplayObjectContainer* home) { home_ = home; }
  // Clears what an earlier opening left, then opens on top of the
  // container with an empty list.
  void show(platform::DisplayObjectContainer* container);
  // One row per item, all made at once.
  void setItems(const std::vector<GveRewardItem>& items);
  // The per-frame step of the list.
  void update();
  void hide();
  void dispose();
  bool isOpen() const { return visible() && list_ != nullptr; }
  util::VerticalAchSlide* list() const { return list_; }

 private:
  platform::Sprite* clip_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  platform::WeakRef<platform::DisplayObjectContainer> home_;
};

}  // namespace card::arena
