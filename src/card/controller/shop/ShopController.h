#pragma once
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::card {
class CardVo;
}

namespace card::shop {

class GoodsVo;
class ProductVo;

// The card shop and the premium-currency purchases. It takes the shop
// model's answers (the goods list, the welfare list and a purchase's cards)
// and keeps them for the shop screens, and offers the one entry to the
// purchase screen that other features call. The screens themselves are not
// built yet.
class ShopController : public ria::Controller<ShopController> {
 public:
  using Goods = std::vector<std::shared_ptr<GoodsVo>>;
  using Cards = std::vector<std::shared_ptr<card::CardVo>>;
  using Products = std::vector<std::shared_ptr<ProductVo>>;

  static const ria::ActionTable<ShopController>& actions();

  // Opens the shop screen if it is not open and, on it, the purchase screen
  // with the payment channels. No screen exists yet, so the call is only
  // noted in the "shop" log.
  void openPurchaseViewAction();

  // The model's answers.
  void setGoodsInfo(const Goods& goods) { goods_ = goods; }
  void welfareRes(const platform::Json& entries) { welfare_ = entries; }
  void buyGoodsSucceed(const Cards& cards, bool goodsViewOver);

  // The in-shop product list (unreached in this edition).
  void getProductRes(const Products& products) { products_ = products; }
  // A month card while the running one has more than two days left is
  // refused with a tip; anything else has nothing to do here.
  void purechaseAction(const ProductVo& product);
  // The App Store check succeeded.
  void purchaseRes();
  const Products& products() const { return products_; }

  const Goods& goods() const { return goods_; }
  const platform::Json& welfare() const { return welfare_; }
  const Cards& lastCards() const { return lastCards_; }
  int purchases() const { return purchases_; }

  // Per-frame step of the shop, shop result and welfare screens; none exists
  // yet.
  void update() {}

 private:
  Goods goods_;
  platform::Json welfare_;
  Cards lastCards_;
  Products products_;
  int purchases_ = 0;
};

}  // namespace card::shop
