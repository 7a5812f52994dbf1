#pragma once
#include <functional>
#include <string>

#include "card/vo/peakArena/PeakArenaGoods.h"
#include "platform/display/Sprite.h"

namespace card::peakArena {

// A goods row of the exchange shop. This edition draws nothing on it; a tap
// calls the shop's buy callback with the row's id.
class SellItem : public platform::Sprite {
 public:
  using Buy = std::function<void(const std::string& goodsId)>;
  explicit SellItem(Buy buy);
  ~SellItem() override;

  std::string itemId;

  // The row's id is its goods' GoodsId; nothing is drawn.
  void setData(const PeakArenaGoods& goods) { itemId = goods.GoodsId; }
  void buy() {}
  void dispose() {}
  // A row without an id sends nothing.
  void tapped();

 private:
  Buy buy_;
};

}  // namespace card::peakArena
