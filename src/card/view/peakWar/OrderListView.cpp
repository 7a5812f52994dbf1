/*
 * Pages through a ranking: rollBottom() and top() set StartNum and send "renovate", and
 * setOrderList() reads StartNum again to decide whether the rows it gets replace the list or
 * extend it. StartNum must therefore still hold the start that was asked when the rows come in.
 * myLocation() sends nothing and filters the page received last.
 */
#include "card/view/peakWar/OrderListView.h"

#include <nlohmann/json.hpp>

#include "card/res/peakWar/PeakWarClips.h"
#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/peakWar/OrderListItem.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"

namespace card::peakWar {

using Parts = pvp::PvpViewParts;
using platform::Json;

OrderListView::OrderListView(int type) : Type(type) {
  setName("OrderListView");
  addChild(pvp::PvpClips::background());
  list_ = Parts::addList(*this, "mc_orderList", 820, 560, 20, 70);
  panel_ = addChild(PeakWarClips::advancePanel());
  panel_->setPosition(845, 200);
  addChild(pvp::PvpClips::returnButton());
  if (Type == 1) {
    // The rewards button takes the place of the my-place button.
    Parts::show(panel_, "btn_myLocation", false);
    if (auto* rewards = panel_->getChildByName("btn_seasonRewards")) rewards->setY(70);
  }
  // Registered on the list with this view as owner, so dispose() has to remove it from the list as
  // well as clearing the view's own listeners.
  list_->addEventListener(
      util::SlideEvent::ROLL_BOTTOM, [this](platform::Event&) { rollBottom(); }, false, 0, this);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "btn_top") return top(), true;
    if (name == "btn_myLocation") return myLocation(), true;
    if (name == "btn_seasonRewards") return callMethod("Award"), true;
    if (name == "btn_returnBtn") {
      // StartNum is static and outlives the view; left at 21, say, it would make the next view
      // opened append its first rows as a later page.
      StartNum = 1;
      callMethod("closePrepareView");
      return true;
    }
    return false;
  });
}

OrderListView::~OrderListView() = default;

size_t OrderListView::rowCount() const { return list_->datas.size(); }

void OrderListView::fill(const Json& rows) {
  list_->dispose();
  list_->datas.clear();
  // Copied so that the row maker holds the number and not a pointer to the view.
  const int type = Type;
  list_->setItems(
      Parts::rows(rows),
      [type](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto item = std::make_unique<OrderListItem>(type);
        item->setData(std::any_cast<Json>(d));
        return item;
      },
      nullptr, 10, 10);
}

void OrderListView::setOrderList(const Json& rows, int32_t myRank) {
  if (disposed_) return;
  // Holds the newest page alone; earlier pages live on only as rows of the list.
  lastPage_ = rows.is_array() ? rows : Json::array();
  myRank_ = myRank;
  // A start of 1 replaces the whole list, while 11, 21 and so on append. An empty later page
  // leaves the list as it is.
  if (StartNum != 1) {
    if (!lastPage_.empty()) list_->addNewDatas(Parts::rows(lastPage_));
    return;
  }
  fill(lastPage_);
}

void OrderListView::rollBottom() {
  // Fewer than 10 rows means not even one full page, so there is no next one to ask for. This also
  // stops paging while myLocation() shows a shorter list.
  if (disposed_ || rowCount() < 10) return;
  // Raised before the call so that the action carries the new start: 1 becomes 11, then 21.
  StartNum += 10;
  callMethod("renovate", Type, StartNum);
}

void OrderListView::top() {
  // Back to 1 first, so that the rows answering this request replace the list instead of extending
  // it.
  StartNum = 1;
  callMethod("renovate", Type, 1);
}

void OrderListView::myLocation() {
  // A rank of 0 leaves the list untouched; it is also the value held before the first
  // setOrderList().
  if (myRank_ == 0) return;
  Json mine = Json::array();
  for (const Json& row : lastPage_)
    if (platform::toInt32(platform::member(row, "Rank")) == myRank_) mine.push_back(row);
  fill(mine);
}

void OrderListView::update() {
  if (!disposed_) list_->update();
}

void OrderListView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  list_->setNull();
  list_->removeListenersOf(this);
  removeListenersOf(this);
}

}  // namespace card::peakWar
