#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::shop {

// One entry of the shop's goods list as the game server sends it; the keys
// the client does not read are ignored.
class GoodsVo {
 public:
  // The currencies a price is paid in; NONE is bought with no price check.
  static constexpr int NONE = 0;
  static constexpr int COINS = 1;
  static constexpr int CASH = 2;
  static constexpr int TICKET = 3;

  int32_t GoodsId = 0;
  std::string Name;
  std::string Content;
  std::string ExtraContent;
  int32_t Count = 0;
  int32_t Cash = 0;
  int32_t Coins = 0;
  int32_t Ticket = 0;

  static const ria::FieldTable<GoodsVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
  static std::shared_ptr<GoodsVo> from(const platform::Json& obj);

  // Cash wins over coins and coins over tickets, whatever else is set.
  int priceKind() const;
  int32_t price() const;
};

}  // namespace card::shop
