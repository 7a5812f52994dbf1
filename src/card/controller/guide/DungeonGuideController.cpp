/*
 * Leads the player from the lobby to the first layer's battle by pointing at one control after
 * another. guide chooses the target and text of a step, point marks the target or waits for it,
 * and itemClick runs the action behind the tap and asks for the next step. Targets are given as
 * finder functions rather than pointers, because a step may begin before its screen exists. The
 * static guideIsActive gates steps and taps alike.
 */
#include "card/controller/guide/DungeonGuideController.h"

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/main/MainController.h"
#include "card/model/guide/GuideModel.h"
#include "card/model/guide/GuideProgress.h"
#include "card/model/user/UserInfo.h"
#include "card/res/main/MainUIMc.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/dungeons/DungeonFightItem.h"
#include "card/view/guide/GuideSprite.h"
#include "card/view/main/MainView.h"

namespace card::guide {

namespace {

user::UserInfoVo& profile() { return user::UserInfo::getInstance().userInfoVo; }
dungeons::DungeonsController& dungeon() { return dungeons::DungeonsController::getInstance(); }

// Null while the lobby or its interface is not there, which point treats as not shown yet. The
// finders below answer in the same way.
platform::DisplayObject* lobbyArenaButton() {
  main::MainView* lobby = main::MainController::getInstance().mainView.get();
  return lobby && lobby->mc_mainUI() ? lobby->mc_mainUI()->getChildByName("btn_arena") : nullptr;
}

platform::DisplayObject* arenaDungeonButton() {
  arena::ArenaUI* ui = arena::ArenaController::getInstance().arenaUI();
  return ui ? ui->part("btn_dungeon") : nullptr;
}

platform::DisplayObject* previewContinue() {
  auto& preview = dungeon().progressPreview;
  return preview && preview->ui ? preview->ui->getChildByName("btn_continue") : nullptr;
}

platform::DisplayObject* layerListPart(const char* name) {
  auto& list = dungeon().stageSelect;
  return list && list->ui ? list->ui->getChildByName(name) : nullptr;
}

platform::DisplayObject* firstLayer() {
  auto& list = dungeon().stageSelect;
  return list ? list->getFirstItem() : nullptr;
}

}  // namespace

// The flag is static and outlives the object, so it must not stay true for the dungeon to read.
DungeonGuideController::~DungeonGuideController() { guideIsActive = false; }

bool DungeonGuideController::due(const platform::Json& freshStep, int level, int storedLevel) {
  // Either level is enough: the default -1 with a stored 30 passes, and so does a given 30 while
  // the profile still holds 29. With 29 in both the tutorial is not due.
  return GuideProgress::entry(freshStep, kGuide).is_null() && (level >= kLevel || storedLevel >= kLevel);
}

bool DungeonGuideController::checkGuide(int level) {
  const user::UserInfoVo& vo = profile();
  if (!due(vo.FreshStep, level, vo.Level)) return false;
  if (guideIsActive) return true;
  // The lobby comes first because step 1 points at one of its buttons. The flag must be set before
  // guide(1), which returns at once while it is false.
  main::MainController::getInstance().backToMainView();
  guideIsActive = true;
  guide(1);
  return true;
}

void DungeonGuideController::guide(int n) {
  if (!guideIsActive || n < step()) return;
  switch (n) {
    case 1: point(lobbyArenaButton, true, "dungeonGuideDesc1", -250, 0); break;
    case 2: point(arenaDungeonButton, true); break;
    case 3: point(previewContinue, true); break;
    case 4: point([] { return layerListPart("btn_anger"); }, false, "dungeonGuideDesc2", 0, -200); break;
    case 5: point([] { return layerListPart("btn_addResurrection"); }, false, "dungeonGuideDesc3", -100, -150); break;
    case 6: point(firstLayer, true, "dungeonGuideDesc4", 200, 150); break;
    case 7: point([] { return layerListPart("btn_fight"); }, true, "dungeonGuideDesc5", -400, 0); break;
    default: break;
  }
  NewGuideController::guide(n);
}

void DungeonGuideController::point(const std::function<platform::DisplayObject*()>& find, bool finger,
                                   const std::string& textKey, double dx, double dy) {
  platform::DisplayObject* target = find();
  if (!onScreen(target)) {
    // The control shows later (a screen still opening): the pointer waits
    // for it, without its box.
    guideWhenShown(find, finger);
    return;
  }
  // The box is placed from the point guideItem returns, so the pointer is set first. With step 1's
  // offset of -250, 0 a target at 500, 300 gets its box at 250, 300.
  const platform::Point p = guideItem(target, finger);
  if (!textKey.empty()) showInfo(textKey, p.x + dx, p.y + dy);
}

void DungeonGuideController::showInfo(const std::string& textKey, double x, double y) {
  // One box that does not continue: the first tap anywhere closes it and
  // then reaches the sheet. Earlier boxes stay, closed, inside the sheet.
  GuideSprite* box = GuideSprite::make();
  box->setClickArea(0, 0, nullptr, config::LanConfig::get(textKey), 24, platform::Point{x, y}, false);
  box->currentGuildStep = 0;
  box->openGuide(getMask());
  // info_ is a weak reference to the newest box; pointing it elsewhere does not remove the one
  // before.
  info_ = box;
}

bool DungeonGuideController::itemClick(bool inside) {
  if (!guideIsActive) return false;
  switch (step()) {
    case 1:
      if (inside) {
        // The arena screen is opened before step 2 asks for its button; if the button shows later,
        // point waits for it. Step 3 opens the layer list before step 4 in the same order.
        arena::ArenaController::getInstance().showUI();
        guide(2);
      }
      return false;
    case 2:
      // Step 3 follows the dungeon data; a failed request leaves this
      // step, and a tap inside asks again.
      if (inside) dungeon().openDungeonsMainView();
      return false;
    case 3:
      if (inside) {
        dungeon().openLevelViewAction();
        guide(4);
      }
      return false;
    case 4:
    case 5:
    case 6:
      guide(step() + 1);
      return false;
    case 7:
      // The level starts while guideIsActive is still true, and dispose clears the flag
      // afterwards.
      dungeon().startLevelAction(1);
      dispose();
      GuideModel::getInstance().editProgress(kGuide, kSaved);
      // The profile's own record is set as well, so due finds an entry for guide 14 at once,
      // without waiting for the save to be answered.
      GuideProgress::set(profile().FreshStep, kGuide, kSaved);
      return true;
    default:
      return false;
  }
}

void DungeonGuideController::dispose() {
  guideIsActive = false;
  // The boxes are children of the sheet and go with it.
  info_.reset();
  NewGuideController::dispose();
}

}  // namespace card::guide
