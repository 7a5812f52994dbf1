/*
 * Fills a goods entry from the server's JSON through one shared field table and works out its
 * price from the three currency amounts.
 */
#include "card/vo/shop/GoodsVo.h"

namespace card::shop {

const ria::FieldTable<GoodsVo>& GoodsVo::fields() {
  static const ria::FieldTable<GoodsVo> table{
      RIA_FIELD(GoodsVo, GoodsId), RIA_FIELD(GoodsVo, Name),  RIA_FIELD(GoodsVo, Content),
      RIA_FIELD(GoodsVo, ExtraContent), RIA_FIELD(GoodsVo, Count), RIA_FIELD(GoodsVo, Cash),
      RIA_FIELD(GoodsVo, Coins),   RIA_FIELD(GoodsVo, Ticket),
  };
  return table;
}

std::shared_ptr<GoodsVo> GoodsVo::from(const platform::Json& obj) {
  auto r = std::make_shared<GoodsVo>();
  r->fill(obj);
  return r;
}

int GoodsVo::priceKind() const {
  if (Cash > 0) return CASH;
  if (Coins > 0) return COINS;
  if (Ticket > 0) return TICKET;
  return NONE;
}

int32_t GoodsVo::price() const {
  // Only the chosen currency's amount counts: Cash 0, Coins 500 and Ticket 2 make the kind COINS
  // and the price 500.
  switch (priceKind()) {
    case CASH: return Cash;
    case COINS: return Coins;
    case TICKET: return Ticket;
    default: return 0;
  }
}

}  // namespace card::shop
