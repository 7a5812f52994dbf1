#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::card {
class CardVo;
}

namespace card::shop {

class GoodsVo;

// The card-pack shop's requests: the goods list, the purchase of one pack
// or ten, and the pay-welfare list; and the requests other features send
// through the shop (gift codes, the dwarf shop, the under-age checks). A
// purchase takes its price off the profile at once, so the player's figures
// follow before the server's next profile answer, and asks for the goods
// list again so that prices and daily counts follow too. While the shop
// lesson runs a built-in list stands in for the server's, so the lesson
// always finds its ticket pack in the third row.
class ShopModel : public ria::Model<ShopModel> {
 public:
  using Goods = std::vector<std::shared_ptr<GoodsVo>>;
  using Cards = std::vector<std::shared_ptr<card::CardVo>>;

  // Product kinds of the pay product rows.
  static constexpr int TAPJOY = 0;
  static constexpr int ALIPAY = 1;
  static constexpr int PAYPAL = 2;
  static constexpr int MYCARD = 3;
  static constexpr int YIBAO = 4;

  // The shop lesson belongs to the tutorial; until it plugs in, a step is
  // only noted.
  // The receivers of the requests sent for other features belong to them;
  // until they plug in, each answer takes the busy overlay down and is noted.
  struct Hooks {
    // guide(step) of the shop lesson.
    std::function<void(int step)> guideStep;
    // responseGSCode of the main menu.
    std::function<void(const platform::Json& answer)> gsCodeAnswer;
    // responseActsStatus and responseActsRewards of the dwarf shop.
    std::function<void(const platform::Json& answer)> dwarfStatusAnswer;
    std::function<void(const platform::Json& answer)> dwarfRewardsAnswer;
    // Goes on with the recharge of the product selected on the recharge
    // screen (the birthday was accepted as of age).
    std::function<void()> continueRecharge;
    // The under-age warning window.
    std::function<void()> showMinorWarning;
    // purechaseAction of the shop for its selected product.
    std::function<void()> buySelectedProduct;
  };
  static void setHooks(Hooks hooks);
  // The hooks in place, for a feature that plugs in its own and leaves the
  // others as they are.
  static Hooks& currentHooks();
  // Moves the shop lesson to the step (through its hook).
  static void guide(int step);

  void getGoodsReq();
  // Buys the goods with that id; the kind and price are those of its row.
  void buyGoodsReq(int32_t goodsId, int priceKind, int32_t price, int tenDraw = 0);
  void buyGoodsReq(const GoodsVo& goods, int tenDraw = 0);
  void getWelfare();

  // The goods of a list answer's data: an array as it is, an object's
  // member values in the order the answer gave them; anything else none.
  static Goods goodsOf(const platform::Json& data);
  // The lesson's own three packs.
  static const platform::Json& guideGoods();
  // The cards of a purchase answer: the static records of the ids in data,
  // then chip copies of the ids in chips. Ids the card tables lack are
  // skipped (and logged), so a stale table never shows a blank card.
  static Cards purchasedCards(const platform::Json& answer);

  // What the last purchase request takes off the profile when it answers.
  int keptKind() const { return kind_; }
  int32_t keptPrice() const { return price_; }

  // Gift code of the main menu.
  void sendGSCode(const std::string& code);
  // Dwarf-shop event. The status answer goes to answered when one is given
  // (the event's refresh after an exchange), else to the status hook.
  void getDwarfShopActsStatus(std::function<void(const platform::Json& answer)> answered = nullptr);
  void getDwarfShopRewards();
  // The free-offer product of the recharge screen: nothing to do.
  void tapjoyFree() {}
  // The in-shop product list and the App Store hand-over (no screen of
  // this edition reaches them).
  void getProducts();
  void getProductsRes(const platform::Json& answer);
  void startPurechase(const std::string& productId, int amount = 0);
  void purchasedEvent(const std::string& type, const platform::Json& data);

  // Under-age checks; date is year-month-day.
  void sendBirthday(const std::string& date);
  void requestCurrentCost(int32_t money);

 private:
  void goodsAnswer(const platform::Json& answer);
  void buyAnswer(const platform::Json& answer);
  void deduct();

  bool listening_ = false;
  int kind_ = 0;
  int32_t price_ = 0;
};

}  // namespace card::shop
