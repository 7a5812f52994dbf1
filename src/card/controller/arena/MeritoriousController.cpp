/*
 * Answers the ranking screen's buttons by asking MeritoriousModel for players and putting one
 * long-lived view on the world boss screen or taking it off. Requests and rows travel apart:
 * showRank and showMyRank just send, and updateRank fills the view when it is handed a list.
 * Closing takes the view off without destroying it, so the next opening uses the same object.
 */
#include "card/controller/arena/MeritoriousController.h"

#include <nlohmann/json.hpp>

#include "card/controller/worldBoss/WorldBossController.h"
#include "card/controller/worldBoss/WorldBossRewardController.h"
#include "card/model/arena/MeritoriousModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "platform/core/Value.h"

namespace card::arena {

const ria::ActionTable<MeritoriousController>& MeritoriousController::actions() {
  static const ria::ActionTable<MeritoriousController> table{
      RIA_OP(topAction),
      RIA_OP(closeViewAction),
      RIA_OP(showRewardAction),
  };
  return table;
}

MeritoriousController::MeritoriousController() { meritoriousView.make()->setContainer(this); }

void MeritoriousController::showRank() {
  MeritoriousModel::getInstance().getUrlReq();
  if (platform::DisplayObjectContainer* main = worldBoss::WorldBossController::screenParent())
    meritoriousView.putOn(main);
}

void MeritoriousController::showMyRank() {
  const std::string& mine = user::UserInfo::getInstance().userInfoVo.bossFightRank;
  // The rank is kept as text and read as a number here, so "37" asks for the page starting at 37.
  // The screen is not put up here; showRank does that.
  MeritoriousModel::getInstance().getUrlReq(platform::toInt32(platform::Json(mine)), MeritoriousModel::kPage);
}

void MeritoriousController::updateRank(const std::vector<MeritoriousVo>& list) {
  if (MeritoriousView* v = meritoriousView.get()) v->updateRank(list);
}

void MeritoriousController::closeViewAction() { meritoriousView.takeOff(); }

void MeritoriousController::showRewardAction() { worldBoss::WorldBossRewardController::getInstance().showUI(); }

void MeritoriousController::update() {
  MeritoriousView* v = meritoriousView.get();
  if (v && v->stage()) v->list()->update();
}

}  // namespace card::arena
