/*
 * Shows the two nicknames of one battle and, on a tap of the watch button, passes that battle's
 * whole record to PeakednessController. setData has to come before the tap, as the record it
 * stores is what gets passed on.
 */
#include "card/view/peakWar/PeakednessOnlookerItem.h"

#include <nlohmann/json.hpp>

#include "card/controller/peakWar/PeakednessController.h"
#include "card/res/peakWar/PeakWarClips.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"

namespace card::peakWar {

using Parts = pvp::PvpViewParts;

PeakednessOnlookerItem::PeakednessOnlookerItem() {
  setName("PeakednessOnlookerItem");
  ui_ = addChild(PeakWarClips::onlookerItem());
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name != "btn_onlooker") return false;
    PeakednessController::getInstance().onlooker(row_);
    return true;
  });
}

PeakednessOnlookerItem::~PeakednessOnlookerItem() = default;

void PeakednessOnlookerItem::setData(const platform::Json& row) {
  // Kept as a copy, because the tap comes long after the caller's row may be gone.
  row_ = row;
  Parts::fit(ui_, "txt_name1", Parts::textOf(platform::member(row, "nick1")));
  Parts::fit(ui_, "txt_name2", Parts::textOf(platform::member(row, "nick2")));
}

void PeakednessOnlookerItem::dispose() { removeListenersOf(this); }

}  // namespace card::peakWar
