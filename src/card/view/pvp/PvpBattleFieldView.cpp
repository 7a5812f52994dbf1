/*
 * Lets the player choose a zone from a centred row and passes the choice on through callMethod,
 * then closes the screen. myField records the player's own zone, and setBattleFields fills the row
 * and rolls to it, so myField has to come first for the row to open there. The row's slide event
 * keeps the name under it in step with the icon at the centre.
 */
#include "card/view/pvp/PvpBattleFieldView.h"

#include <nlohmann/json.hpp>

#include "card/model/pvp/PvpModel.h"
#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/CenterHorizontalSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/pvp/PvpBattleFieldBigIcon.h"
#include "card/view/pvp/PvpViewParts.h"

namespace card::pvp {

using Parts = PvpViewParts;

PvpBattleFieldView::PvpBattleFieldView() {
  setName("PvpBattleFieldView");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::battleFieldUI());
  auto row = std::make_unique<util::CenterHorizontalSlide>(140);
  row->setName("mc_fieldRow");
  row->setPosition(0, 200);
  row->setCentreLine(480);
  row_ = addChild(std::move(row));
  addChild(PvpClips::returnButton());
  Parts::fit(ui_, "txt_tips", _("pvpBattleFieldTips"));

  row_->addEventListener(
      util::SlideEvent::SLIDE_OVER, [this](platform::Event&) { showCentredName(); }, false, 0, this);
  row_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        auto* icon = click ? dynamic_cast<PvpBattleFieldBigIcon*>(click->clickTarget) : nullptr;
        // A tap on a locked zone, or on something that is not a zone icon, does nothing.
        if (!icon || icon->isLock) return;
        openZone(icon->battleFieldId);
      },
      false, 0, this);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "btn_rank") {
      // centredZone overwrites the flag, and it reports an empty centre as zone 0 and locked, so
      // both tests fail without an icon.
      bool locked = true;
      const int zone = centredZone(&locked);
      if (zone > 0 && !locked) openZone(zone);
      return true;
    }
    if (name == "btn_rankReward") {
      callMethod("battleFieldReward");
      return true;
    }
    if (name == "btn_fielRule") {
      callMethod("openFieldRule");
      return true;
    }
    if (name == "btn_returnBtn") {
      callMethod("closeBattleField");
      callMethod("battleFieldSetNull");
      callMethod("wakeupRankSlide");
      return true;
    }
    return false;
  });
}

PvpBattleFieldView::~PvpBattleFieldView() = default;

// The ranks are asked for before the screen closes; the three calls after that are the same, in
// the same order, as those of the return button.
void PvpBattleFieldView::openZone(int zoneId) {
  callMethod("getBattleFieldRanks", zoneId);
  callMethod("closeBattleField");
  callMethod("battleFieldSetNull");
  callMethod("wakeupRankSlide");
}

void PvpBattleFieldView::myField(int zoneId) {
  myFieldId = zoneId;
  Parts::frame(ui_, "mc_fieldIcon", zoneId);
  Parts::fit(ui_, "txt_myBattleField", PvpModel::getInstance().zoneName(zoneId));
}

void PvpBattleFieldView::setBattleFields(const platform::Json& zones) {
  std::vector<util::SlideDatum> data;
  // Anything but an array leaves the list empty, so the row is then set with no icons.
  if (zones.is_array())
    for (const platform::Json& z : zones) data.emplace_back(z);
  (void)row_->setItems(
      std::move(data), [] { return std::make_unique<PvpBattleFieldBigIcon>(); }, 30);
  // Zone ids count from 1 and are taken as places in the row, so zone 3 rolls to index 2. The
  // records must therefore arrive in id order. An id of 0 or one past the end leaves the row where
  // it is.
  if (myFieldId >= 1 && myFieldId <= static_cast<int>(row_->items().size())) row_->rollToIndex(myFieldId - 1);
}

int PvpBattleFieldView::centredZone(bool* locked) const {
  auto* icon = dynamic_cast<PvpBattleFieldBigIcon*>(row_->getCenterItem());
  if (locked) *locked = !icon || icon->isLock;
  return icon ? icon->battleFieldId : 0;
}

void PvpBattleFieldView::showCentredName() {
  Parts::fit(ui_, "txt_battleField", PvpModel::getInstance().zoneName(centredZone()));
}

void PvpBattleFieldView::update() {
  if (!disposed_) row_->update();
}

void PvpBattleFieldView::dispose() {
  disposed_ = true;
  row_->setNull();
  // The constructor put listeners on the row as well as on the view, both under this owner, so
  // each has to be cleared.
  row_->removeListenersOf(this);
  removeListenersOf(this);
  row_->setVisible(false);
}

}  // namespace card::pvp
