#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::peakArena {

// One of the exchange shop's goods, as the goods answer lists it.
class PeakArenaGoods {
 public:
  // Sent back as text to buy the goods; empty when the entry has none.
  std::string GoodsId;
  int32_t Type = 0;
  int32_t Price = 0;
  int32_t IsBuy = 0;

  static const ria::FieldTable<PeakArenaGoods>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
};

}  // namespace card::peakArena
