/*
 * Lists battles under two tabs and asks the owner for the rows of the tab chosen. A tab tap sends
 * "getBattleList", and the rows come in through setList, which rebuilds the whole list. After
 * dispose, setList and update do nothing, so a late answer or frame cannot reach the list that was
 * shut down.
 */
#include "card/view/peakWar/PeakednessOnlookerView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/peakWar/PeakWarClips.h"
#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/peakWar/PeakednessOnlookerItem.h"
#include "card/view/pvp/PvpViewParts.h"

namespace card::peakWar {

using config::LanConfig;
using Parts = pvp::PvpViewParts;
using platform::Json;

PeakednessOnlookerView::PeakednessOnlookerView() {
  setName("PeakednessOnlookerView");
  addChild(pvp::PvpClips::background());
  ui_ = addChild(PeakWarClips::onlookerUI());
  list_ = Parts::addList(*this, "mc_onlookerList", 730, 520, 200, 90);
  addChild(pvp::PvpClips::returnButton());
  Parts::fit(ui_, "txt_relaxListTitle", LanConfig::get("bop_relaxListTitle"));
  Parts::fit(ui_, "txt_reaneListTitle", LanConfig::get("bop_areanListTitle"));
  // Frame 2 marks the chosen tab. This matches the initial currentType of 1, but asks for no rows;
  // that happens in selectTab.
  Parts::frame(ui_, "btn_relax", 2);
  Parts::frame(ui_, "btn_reane", 1);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "btn_relax") return selectTab(1), true;
    if (name == "btn_reane") return selectTab(2), true;
    if (name == "btn_returnBtn") return callMethod("onlookerViewClose"), true;
    return false;
  });
}

PeakednessOnlookerView::~PeakednessOnlookerView() = default;

void PeakednessOnlookerView::selectTab(int type) {
  Parts::frame(ui_, "btn_relax", type == 1 ? 2 : 1);
  Parts::frame(ui_, "btn_reane", type == 2 ? 2 : 1);
  // Set before the action goes out, so a handler that runs at once already reads the new tab.
  // Tapping the current tab again repeats the request.
  currentType = type;
  callMethod("getBattleList", type);
}

size_t PeakednessOnlookerView::rowCount() const { return list_->datas.size(); }

void PeakednessOnlookerView::setList(const Json& rows) {
  if (disposed_) return;
  list_->dispose();
  list_->datas.clear();
  list_->setItems(
      Parts::rows(rows),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto item = std::make_unique<PeakednessOnlookerItem>();
        // The datum must hold exactly a Json, or any_cast throws.
        item->setData(std::any_cast<Json>(d));
        return item;
      },
      nullptr, 20, 5);
}

void PeakednessOnlookerView::update() {
  if (!disposed_) list_->update();
}

void PeakednessOnlookerView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  list_->setNull();
  removeListenersOf(this);
}

}  // namespace card::peakWar
