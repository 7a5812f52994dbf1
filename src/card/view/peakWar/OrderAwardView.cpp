/*
 * Keeps both reward tables and shows one at a time: setAwardList() stores them and selectTab()
 * rebuilds the list from the one AwardType names. The rows read the same static while they are
 * made, so it has to change before the list is filled. Being static it outlives the view, and a
 * new view marks the remembered tab at once but has no rows until setAwardList().
 */
#include "card/view/peakWar/OrderAwardView.h"

#include <nlohmann/json.hpp>

#include "card/res/peakWar/PeakWarClips.h"
#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/peakWar/OrderAwardItem.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MovieClip.h"

namespace card::peakWar {

using Parts = pvp::PvpViewParts;
using platform::Json;

OrderAwardView::OrderAwardView() {
  setName("OrderAwardView");
  addChild(pvp::PvpClips::background());
  title_ = addChild(PeakWarClips::awardTitle());
  list_ = Parts::addList(*this, "mc_awardList", 820, 520, 70, 150);
  addChild(pvp::PvpClips::returnButton());
  Parts::fit(title_, "txt_king", "王者奖励");
  Parts::fit(title_, "txt_dianfeng", "阶段奖励");
  showTab();
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    // The comma runs the action first and then returns true; a name not listed here returns false.
    if (name == "btn_wangzhe") return selectTab(1), true;
    if (name == "btn_jieduan") return selectTab(2), true;
    if (name == "btn_returnBtn") return callMethod("closePrepareView"), true;
    return false;
  });
}

OrderAwardView::~OrderAwardView() = default;

size_t OrderAwardView::rowCount() const { return list_->datas.size(); }

void OrderAwardView::showTab() {
  const bool rank = AwardType == 1;
  auto look = [this](const char* name, bool selected) {
    // Frame 1 marks the chosen tab and frame 2 the other. The chosen button also stops taking the
    // mouse, so tapping it again does not rebuild the list.
    Parts::frame(title_, name, selected ? 1 : 2);
    if (auto* b = dynamic_cast<platform::InteractiveObject*>(title_->getChildByName(name))) b->setMouseEnabled(!selected);
  };
  look("btn_wangzhe", rank);
  look("btn_jieduan", !rank);
}

void OrderAwardView::selectTab(int tab) {
  // Whatever is not 2 becomes 1, so AwardType holds one of the two tabs whatever the caller
  // passes.
  AwardType = tab == 2 ? 2 : 1;
  showTab();
  if (disposed_) return;
  list_->dispose();
  list_->datas.clear();
  list_->setItems(
      Parts::rows(AwardType == 1 ? rank_ : level_),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto item = std::make_unique<OrderAwardItem>();
        // This any_cast throws on another type, so the data handed to setItems() must hold Json.
        item->setData(std::any_cast<Json>(d));
        return item;
      },
      nullptr, 10, 10);
}

void OrderAwardView::setAwardList(const Json& rankRows, const Json& levelRows, int32_t myLevel, int32_t myRank) {
  if (disposed_) return;
  // Anything but an array, such as null, becomes an empty array, which gives a list without rows.
  rank_ = rankRows.is_array() ? rankRows : Json::array();
  level_ = levelRows.is_array() ? levelRows : Json::array();
  Parts::fit(title_, "txt_myRanking", std::to_string(myRank), true);
  Parts::fit(title_, "txt_top", "LV." + std::to_string(myLevel));
  // Selecting the current tab again is what turns the stored tables into rows.
  selectTab(AwardType);
}

void OrderAwardView::update() {
  if (!disposed_) list_->update();
}

void OrderAwardView::dispose() {
  if (disposed_) return;
  // From here on update() and setAwardList() return early, and selectTab() no longer reaches the
  // list; a second dispose() does nothing.
  disposed_ = true;
  list_->setNull();
  removeListenersOf(this);
}

}  // namespace card::peakWar
