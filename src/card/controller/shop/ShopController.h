#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "card/view/shop/ScreenSlot.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::card {
class CardVo;
}

namespace platform {
class Bitmap;
class DisplayObjectContainer;
class Sprite;
}  // namespace platform

namespace card::shop {

class GoodsVo;
class ProductVo;
class ShopResultView;
class ShopView;
class WelfareView;

// The card-pack shop: its screen with the goods list, the reveal of a
// purchase's cards one by one and the result list, and the pay-welfare
// screen. It is also the one entry of the client to the premium-currency
// purchase screen (openPurchaseViewAction), which opens the recharge screen
// over the shop; leaving the recharge screen always lands in the goods list.
class ShopController : public ria::Controller<ShopController> {
 public:
  using Goods = std::vector<std::shared_ptr<GoodsVo>>;
  using Cards = std::vector<std::shared_ptr<card::CardVo>>;
  using Products = std::vector<std::shared_ptr<ProductVo>>;
  // The end of a reveal: the cards, and the caller's record when it gave one.
  using OverFun = std::function<void(Cards&, const platform::Json*)>;

  // What the shop reaches of features built elsewhere. Defaults do nothing.
  struct Hooks {
    // Offers a card of four stars or more for sharing (the push service).
    std::function<void(int cardId)> cardSend;
    // Opens the card-fragment screen.
    std::function<void()> showFragment;
  };
  static void setHooks(Hooks hooks);
  // The hooks in place, for start-up to fill one at a time.
  static Hooks& currentHooks();
  static const ria::ActionTable<ShopController>& actions();
  // The main clip the screens go on. Default: the application's.
  static void setMainClipSource(std::function<platform::DisplayObjectContainer*()> source);

  ShopController();
  ~ShopController() override;

  ScreenSlot<ShopView> shopView;
  ScreenSlot<ShopResultView> shopResView;
  ScreenSlot<WelfareView> welfareView;
  // The goods of the last purchase; the result list's buttons buy it again.
  std::shared_ptr<GoodsVo> buyGoodsItem;
  bool isSkip = false;

  void init();
  void showShopAction();
  void setGoodsInfo(const Goods& goods);
  void buyGoodsAction(const std::shared_ptr<GoodsVo>& row);
  void shilianchouAction(const std::shared_ptr<GoodsVo>& row);
  void openPurchaseViewAction();
  void getProductAction();
  void welfareAction();
  void welfareRes(const platform::Json& entries);
  void closeWelfareAction();
  void closeShopAction();
  void dispose();
  void showFragmentAction();
  void update();

  // The reveal: each card in the detail popup, one tap each, with a short
  // fade to black between cards; then overViewFun. isShowSkip false offers
  // no skip and ignores the skip flag (the card tournament).
  void buyGoodsSucceed(const Cards& goods, OverFun overViewFun, const platform::Json* data = nullptr,
                       bool isShowSkip = true);
  // The shop's end of a reveal.
  void goodsViewOver(Cards& goods);
  void initGoodsViewAction(Cards& goods);
  void backShopViewAction();
  // The skip button of the reveal under way.
  void skip();

  // For the shop lesson.
  std::shared_ptr<GoodsVo> getTicketItem() const;
  void setSelectItem(int index);
  platform::Sprite* getBuyBtn() const;
  std::shared_ptr<GoodsVo> getCurrentItem() const;

  // The in-shop product list (unreached in this edition).
  void getProductRes(const Products& products) { products_ = products; }
  // A month card while the running one has more than two days left is
  // refused with a tip; anything else has nothing to do here.
  void purechaseAction(const ProductVo& product);
  // The App Store check succeeded.
  void purchaseRes();
  const Products& products() const { return products_; }

  // What the model handed over last, and the purchases revealed so far.
  const Goods& goods() const { return goods_; }
  const platform::Json& welfare() const { return welfare_; }
  const Cards& lastCards() const { return lastCards_; }
  int purchases() const { return purchases_; }

  // The reveal's parts, for the screens' tests.
  platform::Sprite* lightMask() const { return lightMask_.get(); }
  platform::Sprite* skipBtn() const { return skipBtn_.get(); }
  size_t cardsLeft() const { return goodsArr_.size(); }
  bool revealing() const { return revealing_; }

 private:
  platform::DisplayObjectContainer* mainClip() const;
  void registerProfile();
  void showFigures();
  void tapReveal();
  void fadeEnded();
  void endReveal();
  void detachReveal();

  Products products_;
  Goods goods_;
  platform::Json welfare_;
  Cards lastCards_;
  int purchases_ = 0;
  // The reveal.
  platform::WeakRef<platform::Sprite> lightMask_;
  std::unique_ptr<platform::Sprite> maskOff_;
  platform::WeakRef<platform::Sprite> skipBtn_;
  std::unique_ptr<platform::Sprite> skipOff_;
  Cards goodsArr_;
  Cards revealed_;
  OverFun overFun_;
  platform::Json overData_;
  bool hasOverData_ = false;
  bool revealing_ = false;
  int revealToken_ = 0;
};

}  // namespace card::shop
