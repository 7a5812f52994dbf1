/*
 * Ties the row's own click to the buy callback; the id is read at the tap, so the latest setData()
 * decides what is bought.
 */
#include "card/view/peakArena/SellItem.h"

#include "platform/events/MouseEvent.h"

namespace card::peakArena {

SellItem::SellItem(Buy buy) : buy_(std::move(buy)) {
  setName("SellItem");
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { tapped(); }, false, 0, this);
}

SellItem::~SellItem() = default;

void SellItem::tapped() {
  // Calling an empty std::function would throw, hence the first test.
  if (buy_ && !itemId.empty()) buy_(itemId);
}

}  // namespace card::peakArena
