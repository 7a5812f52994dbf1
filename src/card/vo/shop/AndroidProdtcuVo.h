#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace card::shop {

// A product of the shop's own product list.
class ProductVo {
 public:
  virtual ~ProductVo() = default;
  std::string id;
  std::string name;
  std::string desc;
  std::string price;
  // Unset when the server names none.
  std::optional<std::string> currency;
  int32_t ptype = 0;
};

// A product of the recharge screen, from the server's channel list: one row
// of a payment channel.
class AndroidProdtcuVo : public ProductVo {
 public:
  // The premium currency the product gives; unset on card-kind rows.
  std::optional<double> cash;
  // Row kind: 4 on a prepaid-card kind row, 1 otherwise.
  int32_t type = 1;
  // The shop's product kind (ShopModel::ALIPAY and so on).
  int32_t kind = 1;
  // The entry's Products, for the shop's own list.
  platform::Json platformIds;
};

}  // namespace card::shop
