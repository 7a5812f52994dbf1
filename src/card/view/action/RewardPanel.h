#pragma once
#include <memory>
#include <vector>

#include "card/vo/action/AwardInfo.h"
#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace platform {
class BitmapData;
}

namespace card::card {
class ItemBase;
class ItemSkillView;
}  // namespace card::card

namespace card::util {
class VerticalAchSlide;
}

namespace card::action {

// The sign-reward tab (face 0): one row per sign reward, what it brings
// and at which login, and beside the list the last reward, when it is a
// card, as a larger card whose tap opens its detail.
class RewardPanel : public platform::Sprite {
 public:
  static constexpr double ROWS = 10;
  static constexpr double kHeader = 58;

  RewardPanel();
  ~RewardPanel() override;
  const char* className() const override { return "RewardPanel"; }

  void init(const std::vector<std::shared_ptr<AwardInfo>>& awards);
  void setFinalAward(const std::shared_ptr<AwardInfo>& award);
  void update();
  void dispose();

  util::VerticalAchSlide* verticalAchSlide = nullptr;
  // The list's scroll fraction, which the tab strip's thumb follows.
  double percent = 0;
  // The final award's card, or null.
  card::ItemBase* finalAwardSprite = nullptr;
  double cellHeight() const { return cellHeight_; }

 private:
  void dropFinalAward();

  platform::Sprite* mc_ = nullptr;
  double cellHeight_ = 0;
  int count_ = 0;
  std::shared_ptr<platform::BitmapData> moneyIcon_, magicCoinIcon_;
  platform::WeakRef<card::ItemSkillView> popup_;
};

}  // namespace card::action
