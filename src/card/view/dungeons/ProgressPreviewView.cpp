/*
 * Shows the player's dungeon progress and offers either to continue or to sweep. The record given
 * to setUserDungeonsInfo decides which of the two buttons is visible and stays held for the later
 * steps. startWipeDungeon sends the floor map through the layers to sweep; when the map reports
 * COMPLETE, sweepEnded writes the result into that same record and announces it through
 * callMethod. Taps leave the view the same way, as named calls.
 */
#include "card/view/dungeons/ProgressPreviewView.h"

#include "card/config/LanConfig.h"
#include "card/res/dungeons/DungeonClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/FontUtil.h"
#include "card/view/dungeons/DungeonFloorMap.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

namespace card::dungeons {

ProgressPreviewView::ProgressPreviewView() {
  setName("ProgressPreviewView");
  addChild(res::IllustratedClips::background());
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_dungeonSchedulePreviewView");
  ui = addChild(std::move(clip));
  auto map = std::make_unique<DungeonFloorMap>();
  map->setX(-100 + 100);
  map->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { sweepEnded(); });
  // Index 0 puts the map behind the panel, the layer number and the buttons.
  floorMap = ui->addChildAt(std::move(map), 0);
  auto panel = DungeonClips::plate("mc_progressPanel", 300, 420);
  panel->setPosition(620, 90);
  panel->addChild(DungeonClips::text("txt_layerCaption", 0, 30, 300, 30, 22, 0xC0C8D0, true))
      ->setText(config::LanConfig::get("dungeonLayerToPlay"));
  ui->addChild(std::move(panel));
  ui->addChild(DungeonClips::text("txt_layerNum", 620, 170, 300, 70, 56, 0xFFE070, true));
  auto button = [&](const char* name, const char* label, double x, double y) {
    auto b = DungeonClips::button(name, label);
    b->setPosition(x, y);
    ui->addChild(std::move(b));
  };
  button("btn_todayRank", "RANKING", 714, 290);
  button("btn_continue", "CONTINUE", 714, 380);
  // Shares its position with btn_continue, so just one of the two may be visible;
  // setUserDungeonsInfo and sweepEnded set both flags together.
  button("btn_wipeOut", "SWEEP", 714, 380);
  DungeonClips::addReturnButton(*this, [this](platform::DisplayObject* target) { tapped(target); });
}

ProgressPreviewView::~ProgressPreviewView() = default;

void ProgressPreviewView::showLayer() {
  const int toPlay = userInfo->layerToPlay();
  floorMap->show(toPlay);
  auto* field = dynamic_cast<platform::TextField*>(ui->getChildByName("txt_layerNum"));
  DungeonClips::showText(field, std::to_string(toPlay), config::LanConfig::FONT_NUM);
}

void ProgressPreviewView::setUserDungeonsInfo(std::shared_ptr<UserDungeonInfo> record) {
  if (!record) return;
  userInfo = std::move(record);
  // A sweep needs at least two layers beyond the passed ones: with passed() at 4, RaidsLayer 6
  // offers it, while 5 leaves the plain continue button.
  const bool sweep = userInfo->RaidsStatus == 0 && userInfo->RaidsLayer > userInfo->passed() + 1;
  ui->getChildByName("btn_wipeOut")->setVisible(sweep);
  ui->getChildByName("btn_continue")->setVisible(!sweep);
  showLayer();
}

void ProgressPreviewView::startWipeDungeon() {
  if (!userInfo) return;
  floorMap->toTheLevel(userInfo->passed() + 1, userInfo->RaidsLayer);
}

void ProgressPreviewView::sweepEnded() {
  if (!userInfo) return;
  // The record is shared, so its other holders see these changes too. Status 1 fails the test in
  // setUserDungeonsInfo, so the same record does not offer the sweep again.
  userInfo->CurrentLayer = std::min(userInfo->RaidsLayer, UserDungeonInfo::LAYERS);
  userInfo->RaidsStatus = 1;
  ui->getChildByName("btn_continue")->setVisible(true);
  ui->getChildByName("btn_wipeOut")->setVisible(false);
  showLayer();
  callMethod("sweepComplete");
}

void ProgressPreviewView::update() { floorMap->update(); }

void ProgressPreviewView::tapped(platform::DisplayObject* target) {
  // A tap may land on a child of a button, so the search climbs from the target until a known name
  // turns up or this view is reached.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_todayRank") return callMethod("openDailyRank");
    if (name == "btn_continue") return callMethod("openLevelView");
    if (name == "btn_wipeOut") return callMethod("wipeOut");
    if (name == "btn_returnBtn") return callMethod("setAllNull");
  }
}

void ProgressPreviewView::setNull() { removeListenersOf(this); }

}  // namespace card::dungeons
