#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::card {
class ItemBase;
}

namespace card::peakWar {

// A row of the season rewards: the rank range (rank-reward tab) or the
// peak level (level-reward tab), the award's kind label, picture and
// amount. Award type 6 is card chips here, the peak war's own numbering.
class OrderAwardItem : public platform::Sprite {
 public:
  OrderAwardItem();
  ~OrderAwardItem() override;
  const char* className() const override { return "OrderAwardItem"; }

  // The row of the tab held in OrderAwardView::AwardType.
  void setData(const platform::Json& row);
  void dispose();

  // The amount text of an award on a tab.
  static std::string amountText(const platform::Json& award, int tab);
  platform::Sprite* ui() const { return ui_; }
  // The card or rune picture, which a tap opens in the detail popup.
  card::ItemBase* item() const { return item_; }

 private:
  platform::Sprite* ui_ = nullptr;
  card::ItemBase* item_ = nullptr;
};

}  // namespace card::peakWar
