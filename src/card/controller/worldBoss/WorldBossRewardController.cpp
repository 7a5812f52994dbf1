/*
 * Hands the award view one boss record per visit and puts it on and off the world boss's clip.
 * Control runs from resetFlag, which opens a visit, through applyBossData, which fills the view
 * and raises setFlag, to showUI, which reads that flag. The view itself outlives each closing.
 */
#include "card/controller/worldBoss/WorldBossRewardController.h"

#include "card/controller/worldBoss/WorldBossController.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/vo/worldBoss/BossVo.h"

namespace card::worldBoss {

const ria::ActionTable<WorldBossRewardController>& WorldBossRewardController::actions() {
  static const ria::ActionTable<WorldBossRewardController> table{
      RIA_OP(closeViewAction),
      RIA_OP(closeWorldBossAction),
  };
  return table;
}

WorldBossRewardController::WorldBossRewardController() { rewardView.make()->setContainer(this); }

void WorldBossRewardController::resetFlag() {
  setFlag = false;
  if (WorldBossRewardView* v = rewardView.get()) v->forget();
}

void WorldBossRewardController::applyBossData(const BossVo& vo) {
  if (setFlag) return;
  if (WorldBossRewardView* v = rewardView.get()) v->applyBossData(vo);
  setFlag = true;
}

void WorldBossRewardController::showUI() {
  WorldBossRewardView* v = rewardView.get();
  if (!v) return;
  // closeViewAction releases the rows, so each opening builds them again; until a record has
  // arrived in this visit, the step is skipped and the screen still opens.
  if (setFlag) v->buildRows();
  v->setMyHonor();
  show();
}

void WorldBossRewardController::show() {
  if (platform::DisplayObjectContainer* main = WorldBossController::screenParent()) rewardView.putOn(main);
}

void WorldBossRewardController::closeViewAction() {
  if (WorldBossRewardView* v = rewardView.get()) v->releaseRows();
  rewardView.takeOff();
}

void WorldBossRewardController::closeWorldBossAction() { rewardView.takeOff(); }

void WorldBossRewardController::update() {
  WorldBossRewardView* v = rewardView.get();
  if (v && v->stage() && v->listShown()) v->list()->update();
}

}  // namespace card::worldBoss
