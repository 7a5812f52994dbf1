/*
 * Lists the dungeon's layers as selectable rows and turns button taps into named callMethod calls.
 * setLevelInfos takes a record, derives one entry per layer through entriesOf and refills the
 * sliding list, whose row factory also selects the layer after the last passed one. The selection
 * lives in currentLayer, which the fight and video buttons hand on. The record is shared and kept,
 * so later taps read its revive count, price and buff text as they stand at that moment.
 */
#include "card/view/dungeons/StageSelectView.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/dungeons/DungeonClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/dungeons/DungeonFightItem.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dungeons {

using config::LanConfig;
using platform::Json;

StageSelectView::StageSelectView() {
  setName("StageSelectView");
  addChild(res::IllustratedClips::background());
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_dungeonFightMainView");
  ui = addChild(std::move(clip));
  ui->addChild(DungeonClips::text("txt_currentLayer", 380, 70, 200, 50, 40, 0xFFE070, true));
  ui->addChild(DungeonClips::text("txt_reviveTimes", 620, 560, 320, 30, 20, 0xFFFFFF));
  const std::pair<const char*, const char*> buttons[] = {{"btn_fight", "FIGHT"},   {"btn_video", "VIDEO"},
                                                         {"btn_addResurrection", "REVIVE"},
                                                         {"btn_anger", "ANGER"},   {"btn_card", "DECK"},
                                                         {"btn_shop", "SHOP"}};
  // Six buttons stand in one column, 70 apart, from y 130 down to y 480.
  double y = 130;
  for (const auto& [name, label] : buttons) {
    auto b = DungeonClips::button(name, label);
    b->setPosition(4, y);
    ui->addChild(std::move(b));
    y += 70;
  }
  auto l = std::make_unique<util::VerticalAchSlide>(720, 420);
  l->setName("list");
  l->setPosition(120, 130);
  list = addChild(std::move(l));
  list->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* s = dynamic_cast<util::SlideEvent*>(&e);
        // The click target may lie deep inside a row, so the search climbs until it meets the row
        // itself. A click outside the rows ends at the root and changes nothing.
        for (platform::DisplayObject* o = s ? s->clickTarget : nullptr; o; o = o->parent())
          if (auto* row = dynamic_cast<DungeonFightItem*>(o)) return select(row);
      },
      false, 0, this);
  auto holder = std::make_unique<platform::Sprite>();
  holder->setName("mc_heldBuff");
  holder->setPosition(810, 310);
  holder->setButtonMode(true);
  // The raw pointer stays valid when ownership later moves from holder_ to the display list, so
  // setAnger can fill the holder in either state.
  buffHolder_ = holder.get();
  holder_ = std::move(holder);
  DungeonClips::addReturnButton(*this, [this](platform::DisplayObject* target) { tapped(target); });
}

StageSelectView::~StageSelectView() = default;

// Builds one stub per layer up to the layer to play, then overlays what the record knows. The
// entry for layer k sits at index k - 1, so a layer without a condition still gets its row.
std::vector<Json> StageSelectView::entriesOf(const UserDungeonInfo& record) {
  const int toPlay = record.layerToPlay();
  std::vector<Json> entries;
  for (int k = 1; k <= toPlay; ++k) entries.push_back(Json{{"Layer", k}});
  if (record.DungeonConditions.is_array())
    for (const Json& c : record.DungeonConditions) {
      const int layer = platform::toInt32(platform::member(c, "Layer"));
      // The loop stops at the first condition beyond the next layer, so the array has to be in
      // ascending order: a lower layer listed after that point is not read.
      if (layer > record.passed() + 1) break;
      if (layer < 1 || layer > toPlay || !c.is_object()) continue;
      // The condition replaces the whole stub, and of two conditions for one layer the later wins.
      // This must come before the boss marks below, or the replacement would drop them.
      entries[static_cast<size_t>(layer - 1)] = c;
    }
  // FinishedBoss is a comma-separated list of layers: with three layers to play, "1,3" marks
  // entries 0 and 2. Numbers outside the range are skipped.
  std::stringstream done(record.FinishedBoss);
  for (std::string part; std::getline(done, part, ',');) {
    const int k = platform::toInt32(Json(part));
    if (k >= 1 && k <= toPlay) entries[static_cast<size_t>(k - 1)]["FinishedBoss"] = true;
  }
  return entries;
}

// A null record leaves the screen as it was. Otherwise the new record is stored first, because
// updateResurrection and the row factory read it from the member.
void StageSelectView::setLevelInfos(std::shared_ptr<UserDungeonInfo> record) {
  if (!record) return;
  userDungeonsInfo = std::move(record);
  for (platform::DisplayObject* item : list->currentItems)
    if (auto* row = dynamic_cast<DungeonFightItem*>(item)) row->clearSelect(false);
  setAnger(userDungeonsInfo->BuffId);
  DungeonClips::showText(dynamic_cast<platform::TextField*>(ui->getChildByName("txt_currentLayer")),
                                  std::to_string(userDungeonsInfo->layerToPlay()), LanConfig::FONT_NUM);
  updateResurrection();
  entries_ = entriesOf(*userDungeonsInfo);
  // The old rows go before the new ones are set; entries_ keeps its own copy of the data handed to
  // the list.
  list->dispose();
  std::vector<util::SlideDatum> data(entries_.begin(), entries_.end());
  list->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<DungeonFightItem>();
        row->setInfo(std::any_cast<Json>(d), *userDungeonsInfo);
        // The next layer is selected as its row is made, which also sets currentLayer, so the
        // fight button works without a tap on a row.
        if (row->layer() == userDungeonsInfo->passed() + 1) select(row.get());
        return row;
      },
      nullptr, 10, 1);
  // Scrolls so that the next layer comes into view with earlier ones above it: passed() 3 gives
  // index 1, passed() 10 gives index 8. Below 3 the list stays at its start.
  if (userDungeonsInfo->passed() >= 3) list->localSetIndex(userDungeonsInfo->passed() - 2, ROW_HEIGHT, true);
}

void StageSelectView::select(DungeonFightItem* row) {
  // Clearing the listed rows first keeps the selection single; the chosen row may not be among
  // them yet when the factory calls this.
  for (platform::DisplayObject* item : list->currentItems)
    if (auto* r = dynamic_cast<DungeonFightItem*>(item)) r->clearSelect(false);
  row->clearSelect(true);
  currentLayer = row->layer();
}

void StageSelectView::updateResurrection() {
  if (!userDungeonsInfo) return;
  auto* field = dynamic_cast<platform::TextField*>(ui->getChildByName("txt_reviveTimes"));
  // A negative count means that no revive is left and picks the text without a number; zero still
  // goes through the counting text.
  const std::string text =
      userDungeonsInfo->Resurrection < 0
          ? LanConfig::get("dungeonReviceNoTimes")
          : LanConfig::replace(LanConfig::get("dungeonReviceTimes$0"), userDungeonsInfo->Resurrection);
  util::ExtraTools::setTextField(field, text, LanConfig::FONT_MB);
}

// Empties the holder before adding an icon, so repeated calls do not stack icons. Id 0 means no
// buff and leaves an attached holder empty on the screen.
void StageSelectView::setAnger(int buffId) {
  while (buffHolder_->numChildren() > 0) buffHolder_->removeChildAt(0);
  if (buffId == 0) return;
  buffHolder_->addChild(DungeonClips::buffIcon(buffId));
  // Runs once, at the first buff; the move leaves holder_ null, and later buffs reuse the attached
  // holder.
  if (holder_) addChild(std::move(holder_));
}

void StageSelectView::update() { list->update(); }

DungeonFightItem* StageSelectView::getFirstItem() const {
  return list->currentItems.empty() ? nullptr : dynamic_cast<DungeonFightItem*>(list->currentItems.front());
}

void StageSelectView::askRevive() {
  const int price = userDungeonsInfo ? userDungeonsInfo->RCash : 0;
  // The dialog answers with the button's label. CANCEL matches neither test, so it has no effect
  // here.
  dialog::DialogController::getInstance().showInfo(
      LanConfig::replace(LanConfig::get("addResurrectionDesc$0"), price),
      std::vector<std::string>{"OK", "CANCEL", "PAY"}, [this](const std::string& button) {
        if (button == "OK") callMethod("addResurrection");
        if (button == "PAY") callMethod("openPayView");
      });
}

void StageSelectView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_fight") {
      if (currentLayer == 0 || !userDungeonsInfo) return;
      // With a negative count the fight does not start; the player is asked to buy a revive
      // instead, and has to tap fight again afterwards.
      if (userDungeonsInfo->Resurrection < 0) return askRevive();
      return callMethod("startLevel", currentLayer);
    }
    if (name == "btn_video") {
      if (currentLayer != 0) callMethod("openVideo", currentLayer);
      return;
    }
    if (name == "btn_addResurrection") return askRevive();
    if (name == "btn_anger") return callMethod("openAnger");
    if (name == "btn_card") return callMethod("openCardGroup");
    if (name == "btn_shop") return callMethod("openShop");
    if (name == "mc_heldBuff") {
      if (userDungeonsInfo && !userDungeonsInfo->Content.empty())
        dialog::DialogController::getInstance().showTip(userDungeonsInfo->Content);
      return;
    }
    if (name == "btn_returnBtn") {
      // The selection is dropped before leaving, so fight and video do nothing until a row is
      // selected again.
      currentLayer = 0;
      callMethod("closeFightView");
      callMethod("addProgressView");
      return;
    }
  }
}

void StageSelectView::setNull() {
  list->setNull();
  removeListenersOf(this);
}

}  // namespace card::dungeons
