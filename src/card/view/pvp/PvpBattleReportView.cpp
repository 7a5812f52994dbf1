/*
 * Lists past battles and turns taps on a row's buttons into callMethod requests for a replay or a
 * revenge fight. The revenge_ flag picks the title, the look of each row and which buttons answer.
 * Rows read that flag when they are built, so setIsRevenge must run before setReports. Each row
 * carries its own replay address and opponent, and the single click listener on the list finds the
 * row by climbing from the tapped object.
 */
#include "card/view/pvp/PvpBattleReportView.h"

#include <nlohmann/json.hpp>

#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::pvp {

using platform::Json;
using platform::member;
using Parts = PvpViewParts;

namespace {

// A report row keeps what its buttons send.
class ReportRow : public platform::Sprite {
 public:
  ReportRow(const Json& row, bool revenge) {
    setName("PvpReportRow");
    auto* clip = addChild(PvpClips::battleReportItem());
    Parts::fit(clip, "txt_name", Parts::textOf(member(row, "NickName")));
    Parts::fit(clip, "txt_challenger", Parts::textOf(member(row, "Challenger")));
    Parts::fit(clip, "txt_time", Parts::textOf(member(row, "Time")));
    const bool won = platform::toInt32(member(row, "IsWin")) == 1;
    // The clip holds both labels, so the one that does not apply is hidden.
    Parts::show(clip, won ? "mc_lostLabel" : "mc_winLabel", false);
    auto portrait = Parts::portrait(row);
    portrait->setPosition(12, 13);
    // Index 0 puts the portrait beneath everything else in the clip.
    clip->addChildAt(std::move(portrait), 0);
    platform::TextField* score = Parts::textField(clip, "txt_score");
    if (revenge) {
      // Set in revenge mode only; a row in reports mode keeps opponent at 0 and hides the button
      // that would send it.
      opponent = platform::toInt32(member(row, "Opponent"));
      if (score) score->setVisible(false);
    } else {
      // The sign comes from the result: a score of 12 reads "12" after a win and "-12" after a
      // loss.
      Parts::fit(score, platform::concat(won ? "" : "-", Parts::textOf(member(row, "Score"))), true);
      if (score) score->setTextColor(won ? 0x00CCCC : 0xFF0000);
      Parts::show(clip, "btn_revenge", false);
    }
    url = Parts::textOf(member(row, "Url"));
  }
  const char* className() const override { return "PvpReportRow"; }
  std::string url;
  int opponent = 0;
};

}  // namespace

PvpBattleReportView::PvpBattleReportView() {
  setName("PvpBattleReportView");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::battleReportUI());
  list_ = Parts::addList(*this, "mc_reportList", 810, 520, 20, 82);
  addChild(PvpClips::returnButton());
  // A row's buttons are told apart by the name of the tapped object.
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        platform::DisplayObject* target = click ? click->clickTarget : nullptr;
        std::string button;
        // The climb meets the button before the row that contains it, so the name is known once
        // the row is reached. A tap elsewhere on the row arrives with an empty name and sends
        // nothing.
        for (platform::DisplayObject* o = target; o; o = o->parent()) {
          if (o->name() == "btn_play" || o->name() == "btn_revenge") button = o->name();
          auto* row = dynamic_cast<ReportRow*>(o);
          if (!row) continue;
          if (button == "btn_play") callMethod("battleData", row->url);
          if (button == "btn_revenge" && revenge_) callMethod("revenge", row->opponent);
          return;
        }
      },
      false, 0, this);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name != "btn_returnBtn") return false;
    callMethod("reportViewClose");
    if (!revenge_) callMethod("wakeupRankSlide");
    return true;
  });
  // Sets the titles for the default mode, which needs ui_ to exist already.
  setIsRevenge(false);
}

PvpBattleReportView::~PvpBattleReportView() = default;

void PvpBattleReportView::setIsRevenge(bool revenge) {
  revenge_ = revenge;
  Parts::show(ui_, "mc_reportTitle", !revenge);
  Parts::show(ui_, "mc_revengeTitle", revenge);
}

void PvpBattleReportView::setReports(const Json& reports) {
  if (disposed_) return;
  list_->dispose();
  list_->datas.clear();
  list_->setItems(
      Parts::rows(reports),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        // This form of any_cast throws on a datum of another type, so the list must hold Json
        // records only.
        return std::make_unique<ReportRow>(std::any_cast<Json>(d), revenge_);
      },
      nullptr, 15, 10);
}

void PvpBattleReportView::update() {
  if (!disposed_) list_->update();
}

void PvpBattleReportView::dispose() {
  // A second call returns here, and the flag also stops later calls of update and setReports from
  // touching the list.
  if (disposed_) return;
  disposed_ = true;
  list_->setNull();
  list_->removeListenersOf(this);
  removeListenersOf(this);
}

}  // namespace card::pvp
