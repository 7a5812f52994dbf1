/*
 * Holds the main screen and passes its buttons on to the model or to the rank, team and shop
 * controllers. openPeakArenaView makes the view and sends the load request, but the view reaches
 * the main movie only in getUserRes. Once the view has been released, getUserRes and getRewardRes
 * do nothing.
 */
#include "card/controller/peakArena/PeakArenaController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/controller/peakArena/PeakArenaChooseTeamController.h"
#include "card/controller/peakArena/PeakArenaRankController.h"
#include "card/controller/peakArena/PeakArenaSellController.h"
#include "card/model/peakArena/PeakArenaModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/peakArena/PeakArenaUI.h"
#include "platform/core/Value.h"

namespace card::peakArena {

const ria::ActionTable<PeakArenaController>& PeakArenaController::actions() {
  static const ria::ActionTable<PeakArenaController> table{
      RIA_OP(challengeAction), RIA_OP(adjustAction),  RIA_OP(getRewardAction), RIA_OP(exchangeAction),
      RIA_OP(closeAction),     RIA_OP(ruleAction),    RIA_OP(peakArenaAction),
  };
  return table;
}

PeakArenaController::PeakArenaController() = default;
PeakArenaController::~PeakArenaController() = default;

void PeakArenaController::openPeakArenaView() {
  dispose();
  PeakArenaUI* view = m_peakArenaView.make();
  view->init();
  PeakArenaModel::getInstance().getMsg();
  view->setContainer(this);
}

void PeakArenaController::getUserRes(const platform::Json& data) {
  PeakArenaUI* view = m_peakArenaView.get();
  if (!view) return;
  user::UserInfo& profile = user::UserInfo::getInstance();
  view->setUserData(profile.userInfoVo);
  // A negative count from the server is stored as 0: -1 becomes 0, 5 stays 5.
  profile.userInfoVo.PeakArenaTimes = std::max(0, platform::toInt32(platform::member(data, "PeakMatchTimes")));
  view->setPeakArenaMsg(data);
  m_peakArenaView.show(util::MainClip::get());
}

void PeakArenaController::challengeAction() { PeakArenaModel::getInstance().challenge(); }

void PeakArenaController::challengeRes(const platform::Json&) {
  PeakArenaRankController& rank = PeakArenaRankController::getInstance();
  // The rank screen has to be made before the rows are handed over, since updatePlayerInfoBar
  // drops them without a view. The rows come from the model, not from the answer passed in.
  rank.openRankView(0);
  rank.updatePlayerInfoBar(PeakArenaModel::getInstance().competitors);
}

void PeakArenaController::adjustAction() { showAdjustView(0); }

void PeakArenaController::showAdjustView(int kind) {
  PeakArenaChooseTeamController::getInstance().showMainViewAction(kind);
}

void PeakArenaController::getRewardAction() { PeakArenaModel::getInstance().getReward(); }

void PeakArenaController::getRewardRes() {
  if (PeakArenaUI* view = m_peakArenaView.get()) view->setAwardText("0");
}

void PeakArenaController::exchangeAction() {
  // The shop is announced before the goods are requested: without the mark, getExchangeGoodsRes
  // drops an answer that finds no open shop.
  PeakArenaSellController::getInstance().expectShop();
  PeakArenaModel::getInstance().getExchangeGoods();
}

void PeakArenaController::closeAction() { dispose(); }

void PeakArenaController::dispose() {
  if (PeakArenaUI* view = m_peakArenaView.get()) view->dispose();
  m_peakArenaView.release();
}

}  // namespace card::peakArena
