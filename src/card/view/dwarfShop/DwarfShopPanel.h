#pragma once
#include <string>
#include <vector>

#include "platform/display/Geom.h"
#include "ria/view/ViewComponent.h"
#include "card/vo/dwarfShop/DwarfShopAnswers.h"

namespace card::util {
class HorizontalAchSlide;
class VerticalAchSlide;
}  // namespace card::util

namespace card::dwarfShop {

// The point-exchange event's screen: its period, the player's name and
// point total, the reward rows by threshold, the cards to hand in, and the
// buttons close, exchange and rank ("close", "exchange", "rank"). A grey
// exchange button takes no taps.
class DwarfShopPanel : public ria::ViewComponent {
 public:
  explicit DwarfShopPanel(bool withRank = true);
  ~DwarfShopPanel() override;
  const char* className() const override { return "DwarfShopPanel"; }

  void updateTime(const std::string& start, const std::string& end);
  void setPoint(int64_t total);
  // The total shown; held as a number, never read back from the text.
  int64_t getPoint() const { return point_; }
  platform::Rectangle getTitlePos() const;
  void setData(const std::vector<ExchangeRow>& rows);
  void setItems(const std::vector<HandIn>& items);
  void setBtnExchange(bool enabled);
  bool exchangeUsable() const;
  void update();
  void clearAchSlide();
  void dispose() override;

  platform::Sprite* clip() const { return clip_; }
  util::VerticalAchSlide* rewardList() const { return rewards_; }
  util::HorizontalAchSlide* handInList() const { return handIns_; }

 private:
  void tapped(platform::DisplayObject* target);
  void tileTapped(platform::DisplayObject* target);

  platform::Sprite* clip_ = nullptr;
  util::VerticalAchSlide* rewards_ = nullptr;
  util::HorizontalAchSlide* handIns_ = nullptr;
  int64_t point_ = 0;
  uint64_t popupListener_ = 0;
};

}  // namespace card::dwarfShop
