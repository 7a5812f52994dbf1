#pragma once
#include <memory>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}
namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card

namespace card::factionBattle {

// One item of the mystery shop's chain: the card (or its chips) it gives as
// a small card widget under a padlock, its price in stones, the count, the
// arrow on to the next item and the exchange button. A locked item shows
// its card greyed and no arrow.
class ExchangeItemBanner : public platform::Sprite {
 public:
  static constexpr double kWidth = 160;
  static constexpr double kHeight = 300;

  ExchangeItemBanner();
  ~ExchangeItemBanner() override;
  const char* className() const override { return "ExchangeItemBanner"; }

  void setData(const platform::Json& item);
  void setArrowVisible(bool flag);
  void setEnable(bool flag);
  void clearItemPic();
  void dispose();

  // The card the item gives (a chip-marked copy for chips), none for an id
  // the static data lacks.
  std::shared_ptr<card::CardVo> cardVo;
  // The card widget, none without a card.
  platform::DisplayObject* itemPic() const;
  bool enabled() const;

 private:
  platform::Sprite* clip_ = nullptr;
  platform::Sprite* holder_ = nullptr;
  platform::Sprite* lock_ = nullptr;
  platform::TextField* count_ = nullptr;
  card::ItemBase* pic_ = nullptr;
};

}  // namespace card::factionBattle
