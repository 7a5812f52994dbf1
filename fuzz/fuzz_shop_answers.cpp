// Arbitrary texts as the shop's and the payment channels' answers: the goods
// list, a purchase's card list, the channel list with its products, the
// card-payment results and the birthday fields. No crash, no hang.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/model/shop/AndroidShopModel.h"
#include "card/model/shop/MinorBirthday.h"
#include "card/model/shop/ShopModel.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "platform/core/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)card::shop::AndroidShopModel::yibaoResult(text);
  (void)card::shop::AndroidShopModel::myCardResult(text);
  const size_t a = text.find('-');
  const size_t b = a == std::string::npos ? a : text.find('-', a + 1);
  if (b != std::string::npos)
    (void)card::shop::MinorBirthday::acceptText(text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1));

  platform::Json answer = platform::Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  for (const auto& g : card::shop::ShopModel::goodsOf(platform::member(answer, "data"))) (void)g->price();
  (void)card::shop::ShopModel::purchasedCards(answer);
  card::shop::AndroidShopModel::Payments map;
  std::vector<int> channels;
  card::shop::AndroidShopModel::parse(answer, map, channels);
  return 0;
}
