/*
 * Shows a zone's ranking as a list that grows by pages. fieldId must be set before setRanks, which
 * uses it for the title and for the arrows of the rows. Reaching the bottom asks the container for
 * more through rankToBottom, and the answer comes back through addRanks. ranks_ holds the ranks
 * already listed, so overlapping pages add no row twice; setRanks starts it afresh.
 */
#include "card/view/pvp/PvpRankView.h"

#include <nlohmann/json.hpp>

#include "card/model/pvp/PvpModel.h"
#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"

namespace card::pvp {

using platform::Json;
using platform::member;
using Parts = PvpViewParts;

namespace {

// The zone named in the row is the one the player is heading for, not the one being listed.
std::unique_ptr<platform::Sprite> rankRow(const Json& row, int fieldId) {
  auto item = PvpClips::rankItem();
  Parts::fit(item.get(), "txt_name", Parts::textOf(member(row, "NickName")));
  Parts::fit(item.get(), "txt_rank", Parts::textOf(member(row, "Rank")), true);
  Parts::fit(item.get(), "txt_score", Parts::textOf(member(row, "Score")), true);
  Parts::fit(item.get(), "txt_win", Parts::textOf(member(row, "WinRate")) + "%", true);
  const int next = platform::toInt32(member(row, "NextWarZone"));
  if (auto* arrow = Parts::find<platform::MovieClip>(item.get(), "mc_arrow")) {
    arrow->setVisible(next != fieldId);
    // Frame 2 is for moving up and frame 1 for moving down; with equal zones the arrow is hidden.
    arrow->gotoAndStop(fieldId < next ? 2 : 1);
  }
  Parts::fit(item.get(), "txt_fieldName", PvpModel::getInstance().zoneName(next));
  auto portrait = Parts::portrait(row);
  portrait->setPosition(84, 8);
  // The portrait is the row's second layer from the bottom.
  item->addChildAt(std::move(portrait), 0);
  return item;
}

}  // namespace

PvpRankView::PvpRankView() {
  setName("PvpRankView");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::rankView());
  list_ = Parts::addList(*this, "mc_rankList", 810, 530, 20, 92);
  addChild(PvpClips::returnButton());
  list_->addEventListener(
      util::SlideEvent::ROLL_BOTTOM, [this](platform::Event&) { rollBottom(); }, false, 0, this);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "btn_top") return callMethod("getBattleFieldRanks", fieldId), true;
    if (name == "btn_report") {
      // The list stands still while the other screen is open; slideWakeup sets it going again.
      list_->setPause(true);
      callMethod("initReportView");
      return true;
    }
    if (name == "btn_allBattleField") {
      list_->setPause(true);
      callMethod("openFieldView");
      return true;
    }
    if (name == "btn_returnBtn") return callMethod("closeRankView"), true;
    return false;
  });
}

PvpRankView::~PvpRankView() = default;

size_t PvpRankView::rowCount() const { return list_->datas.size(); }

void PvpRankView::setIsMyRank(bool own) {
  // Besides showing btn_top, this flag turns the paging off: rollBottom asks for nothing while it
  // is set.
  own_ = own;
  Parts::show(ui_, "btn_top", own);
}

void PvpRankView::showTitle() {
  Parts::frame(ui_, "mc_fieldIcon", fieldId);
  Parts::fit(ui_, "txt_fieldName", PvpModel::getInstance().zoneName(fieldId));
}

void PvpRankView::setRanks(const Json& rows) {
  if (disposed_) return;
  list_->dispose();
  list_->datas.clear();
  ranks_.clear();
  // A fresh list may be paged again, even if the previous one had reached its end.
  stopped_ = false;
  std::vector<util::SlideDatum> data;
  if (rows.is_array())
    for (const Json& row : rows)
      if (ranks_.insert(platform::toInt32(member(row, "Rank"))).second) data.emplace_back(row);
  list_->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        // Rows are built when the list needs them, so the arrow is worked out from fieldId at that
        // moment.
        return rankRow(std::any_cast<Json>(d), fieldId);
      },
      nullptr, 10, 10);
  showTitle();
}

void PvpRankView::addRanks(const Json& rows) {
  if (disposed_) return;
  // The pages may overlap: a rank the list holds already is dropped, and a
  // page that brings nothing new ends the paging until the list is filled
  // again.
  std::vector<util::SlideDatum> more;
  if (rows.is_array())
    for (const Json& row : rows)
      if (ranks_.insert(platform::toInt32(member(row, "Rank"))).second) more.emplace_back(row);
  // With ranks 1 to 10 listed, a page of 8 to 12 adds two rows. An empty page, or a value that is
  // not an array, adds none and so ends the paging.
  if (more.empty()) {
    stopped_ = true;
    return;
  }
  list_->addNewDatas(more);
}

void PvpRankView::rollBottom() {
  if (disposed_ || own_ || stopped_) return;
  // The next page starts after the rows held: with 10 rows it asks from 11.
  callMethod("rankToBottom", static_cast<int>(rowCount()) + 1, fieldId);
}

void PvpRankView::slideWakeup() { list_->setPause(false); }

void PvpRankView::update() {
  if (!disposed_) list_->update();
}

void PvpRankView::dispose() {
  if (disposed_) return;
  // Set first, so that anything called during the clean-up below already finds the view closed.
  disposed_ = true;
  list_->setNull();
  list_->removeListenersOf(this);
  removeListenersOf(this);
}

}  // namespace card::pvp
