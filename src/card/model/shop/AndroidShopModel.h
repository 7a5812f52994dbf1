#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::shop {

class AndroidProdtcuVo;

// The purchase of premium currency: the payment channels the server lets
// the player use, with one product list per channel, and the start of a
// purchase on a channel (the store's billing, a passport payment page in
// the system browser, or a prepaid card sent to a passport service). The
// client never adds the bought currency itself; the server credits it.
class AndroidShopModel : public ria::Model<AndroidShopModel> {
 public:
  using Products = std::vector<std::shared_ptr<AndroidProdtcuVo>>;
  using Payments = std::map<int, Products>;

  // The channels this edition acts on; every other number starts nothing.
  static constexpr int TAPJOY = 0;
  static constexpr int ALIPAY = 1;
  static constexpr int PAY_PAL = 2;
  static constexpr int MYCARD = 3;
  static constexpr int YI_BAO = 4;
  static constexpr int GOOGLE = 5;
  static constexpr int TENPAY = 7;
  static constexpr int JUNWANG = 19;
  static constexpr int MO_9 = 22;
  static constexpr int UPPAY = 26;
  static constexpr int Credit_Card = 37;
  // The highest channel number any edition uses.
  static constexpr int kLastChannel = 66;

  // The tip of a store product without a price (a text of the program).
  static constexpr const char* kNoPriceTip =
      "충전 과정에 오류가 발생하였습니다. 처음부터 다시 시도하여 주세요.";

  // The last channel lists, replaced by each answer.
  Payments payments;

  void getProducts();
  // The channel map and the channels in the server's order from a channel
  // answer. A missing PayInfos or Products reads as empty.
  static void parse(const platform::Json& answer, Payments& map, std::vector<int>& channels);

  void startAndroidMyCardPay(const std::string& productId, const std::string& cardNumber,
                             const std::string& password);
  void startAndroidPay(const std::string& productId, int channel, const AndroidProdtcuVo& product);
  // An amount that is not a whole positive number is refused with the
  // message "cardAmountError" and nothing is sent; false then.
  bool startYibaoPay(const std::string& productId, const std::string& amount, const std::string& cardNumber,
                     const std::string& password, const std::string& cardKind);
  static bool wholePositive(const std::string& amount);
  void jpMobirooPay(const std::string&) {}
  // False (and the tip) for a product without a price.
  bool startGooglePay(const std::string& productId, const std::optional<std::string>& price,
                      const std::string& name);
  void uppay(const AndroidProdtcuVo& product);
  std::shared_ptr<AndroidProdtcuVo> getProductById(const std::string& productId) const;

  // The message key of a MyCard or Yeepay answer text; empty shows nothing.
  static std::string myCardResult(const std::string& text);
  static std::string yibaoResult(const std::string& text);
};

}  // namespace card::shop
