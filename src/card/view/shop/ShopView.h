#pragma once
#include <memory>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::shop {

class GoodsItem;
class GoodsVo;

// The card-pack shop screen: the player's cash, coins and tickets, the
// goods list, and the buy, recharge, welfare and return buttons. Buy checks
// the selected goods against the player's figures before anything is sent:
// a tip where coins or tickets are short, the way to the purchase screen
// where cash is short, a question before spending cash or tickets.
class ShopView : public ria::ViewComponent {
 public:
  using Goods = std::vector<std::shared_ptr<GoodsVo>>;

  ShopView();
  ~ShopView() override;
  const char* className() const override { return "ShopView"; }

  // Set by the purchase-screen entry; only the in-shop product list reads it.
  bool closeWhole = false;

  void setGoodsItem(const Goods& goods);
  void setFigures(int cash, int coins, int tickets);
  void update();
  void setNull();
  // The buy button's checks, in order.
  void buy();

  // For the shop lesson.
  std::shared_ptr<GoodsVo> getTicketItem() const;
  void setSelectItem(int index);
  platform::Sprite* getBuyBtn() const { return buyBtn_; }
  std::shared_ptr<GoodsVo> getCurrentItem() const { return selected_; }

  util::VerticalAchSlide* list() const { return list_; }
  const Goods& goods() const { return goods_; }
  // The built row of these goods, if it is in the list's window.
  GoodsItem* rowOf(const std::shared_ptr<GoodsVo>& goods) const;

 private:
  void tapped(platform::DisplayObject* target);
  void select(const std::shared_ptr<GoodsVo>& goods);

  platform::Sprite* ui_ = nullptr;
  platform::Sprite* buyBtn_ = nullptr;
  platform::Sprite* rechargeBtn_ = nullptr;
  platform::Sprite* welfareBtn_ = nullptr;
  platform::Sprite* returnBtn_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  Goods goods_;
  std::shared_ptr<GoodsVo> selected_;
};

}  // namespace card::shop
