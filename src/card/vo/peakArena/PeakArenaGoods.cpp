/*
 * Supplies the table behind fill; it is a function-local static, so it is built once, when first
 * asked for.
 */
#include "card/vo/peakArena/PeakArenaGoods.h"

namespace card::peakArena {

const ria::FieldTable<PeakArenaGoods>& PeakArenaGoods::fields() {
  static const ria::FieldTable<PeakArenaGoods> table{
      RIA_FIELD(PeakArenaGoods, GoodsId),
      RIA_FIELD(PeakArenaGoods, Type),
      RIA_FIELD(PeakArenaGoods, Price),
      RIA_FIELD(PeakArenaGoods, IsBuy),
  };
  return table;
}

}  // namespace card::peakArena
