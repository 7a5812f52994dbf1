/*
 * Moves one side's team between the choose-team screen and the deploy screen. The side in defOrAtt
 * is set first and decides which of the model's team lists is read; setGroupAction then puts the
 * chosen team on screen and remembers it in currentGroup and curGroupId. A deploy action hands
 * currentGroup to DeployController and asks the model for cards or runes, and the answer handler
 * swaps the screens. Saving and returning come back through the hooks, the return by way of
 * showCurCardViewAction.
 */
#include "card/controller/peakArena/PeakArenaChooseTeamController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/peakArena/PeakArenaRankController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/peakArena/PeakArenaModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/card/ItemManager.h"
#include "card/view/peakArena/PeakArenaChooseTeamView.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/Singleton.h"

namespace card::peakArena {

using Team = std::shared_ptr<cardGroup::CardGroupVo>;

const ria::ActionTable<PeakArenaChooseTeamController>& PeakArenaChooseTeamController::actions() {
  static const ria::ActionTable<PeakArenaChooseTeamController> table{
      RIA_OP(showMainViewAction), RIA_OP(setGroupAction),         RIA_OP(deployCardAction),
      RIA_OP(deployRuneAction),   RIA_OP(hideMainViewAction),     RIA_OP(saveDefCardGroupAction),
      RIA_OP(closeDetailAction),  RIA_OP(showCurCardViewAction),  RIA_OP(fightAction),
  };
  return table;
}

PeakArenaChooseTeamController::PeakArenaChooseTeamController() = default;
PeakArenaChooseTeamController::~PeakArenaChooseTeamController() = default;

// Both lambdas look the controller up when they are called and capture nothing, so they can be
// installed before the first screen is made. The return hook reopens the team last remembered in
// curGroupId.
void PeakArenaChooseTeamController::installDeployHooks() {
  cardGroup::DeployController::Hooks& deploy = cardGroup::DeployController::hooks();
  deploy.peakArenaSave = [](const std::string& cards, const std::string& runes) {
    getInstance().saveDefCardGroupAction(cards, runes);
  };
  deploy.peakArenaReturn = [] {
    PeakArenaChooseTeamController& teams = getInstance();
    teams.showCurCardViewAction(teams.curGroupId);
  };
}

void PeakArenaChooseTeamController::showMainViewAction(int side) {
  // The side is stored first because initMainView copies it to a new view before that view's
  // init(). For a view that already exists initMainView returns early, and setGroupAction passes
  // the side on instead.
  defOrAtt = side;
  initMainView();
  const PeakArenaCardInfo& info = PeakArenaModel::getInstance().m_cardInfo;
  const auto& teams = side == 1 ? info.cardAttGroups : info.cardDefGroups;
  // A side without a team leaves the shown team as it was.
  if (!teams.empty()) setGroupAction(teams.front());
  m_cardMainView.show(util::MainClip::get());
}

void PeakArenaChooseTeamController::initMainView() {
  if (m_cardMainView) return;
  PeakArenaChooseTeamView* view = m_cardMainView.make();
  view->defOrAtt = defOrAtt;
  view->init();
  view->setContainer(this);
  cardGroup::DeployController& deploy = cardGroup::DeployController::getInstance();
  deploy.init();
  deploy.setFromPeakArena();
}

void PeakArenaChooseTeamController::setGroupAction(Team team) {
  currentGroup = team;
  // A null team still empties currentGroup, but the view and curGroupId keep the team shown
  // before.
  if (!team) return;
  if (PeakArenaChooseTeamView* view = m_cardMainView.get()) {
    view->setCardsInfo(team->cards);
    view->setRuneInfo(team->runes);
    view->currentGroupId = team->groupId;
    view->curCardTeam = team->group;
    view->defOrAtt = defOrAtt;
  }
  curGroupId = team->groupId;
}

void PeakArenaChooseTeamController::deployCardAction() {
  cardGroup::DeployController::getInstance().setDeployGroup(currentGroup, card::ItemManager::CARD, 0);
  PeakArenaModel::getInstance().getUserCard();
}

void PeakArenaChooseTeamController::getUserCardRes() {
  // Hiding also resets the deploy controller, so it has to come before the editor opens; the other
  // way round the reset would hit the screen just shown.
  hideMainViewAction();
  cardGroup::DeployController::getInstance().showEditCard();
}

void PeakArenaChooseTeamController::deployRuneAction() {
  PeakArenaModel::getInstance().getUserRunes();
  cardGroup::DeployController::getInstance().setDeployGroup(currentGroup, card::ItemManager::RUNE, 0);
}

void PeakArenaChooseTeamController::getUserRuneRes() {
  hideMainViewAction();
  cardGroup::DeployController::getInstance().showEditCard();
}

void PeakArenaChooseTeamController::hideMainViewAction() {
  m_cardMainView.hide();
  if (PeakArenaChooseTeamView* view = m_cardMainView.get()) view->removeDetailBtn();
  cardGroup::DeployController::getInstance().reset();
}

void PeakArenaChooseTeamController::saveDefCardGroupAction(const std::string& cardIds, const std::string& runeIds) {
  const PeakArenaChooseTeamView* view = m_cardMainView.get();
  // The group id is read from the view, where setGroupAction put it; without a view the request
  // goes out with 0.
  PeakArenaModel::getInstance().saveCardGroup(view ? view->currentGroupId : 0, cardIds, runeIds);
}

void PeakArenaChooseTeamController::getCardByGroupIdRes(const platform::Json& answer) {
  curGroupId = platform::toInt32(platform::member(platform::member(answer, "data"), "GroupId"));
  showCurCardViewAction(curGroupId);
}

void PeakArenaChooseTeamController::showCurCardViewAction(int32_t groupId) {
  initMainView();
  const PeakArenaCardInfo& info = PeakArenaModel::getInstance().m_cardInfo;
  const auto& byId = defOrAtt == 1 ? info.cardAttGroupsId : info.cardDefGroupsId;
  auto it = byId.find(groupId);
  // An id that is unknown for the current side stops here, so the deploy screen is not closed and
  // the shown team does not change.
  if (it == byId.end() || !it->second) return;
  setGroupAction(it->second);
  cardGroup::DeployController::getInstance().closeDeployView();
  m_cardMainView.show(util::MainClip::get());
  ria::Singleton::getInstance<bottomBar::BottomBar>().removeRectBtnEffect("cardGroup");
}

void PeakArenaChooseTeamController::closeDetailAction() { dispose(); }

void PeakArenaChooseTeamController::dispose() {
  if (PeakArenaChooseTeamView* view = m_cardMainView.get()) view->dispose();
  m_cardMainView.release();
}

void PeakArenaChooseTeamController::fightAction() {
  // The attack side (defOrAtt 1) and a rival are both needed; otherwise no challenge is used up.
  if (defOrAtt != 1 || targetUid.empty()) return;
  PeakArenaRankController::getInstance().dispose();
  int32_t& times = user::UserInfo::getInstance().userInfoVo.PeakArenaTimes;
  // The count is lowered on the client before the fight is requested, and not below 0: 3 becomes
  // 2, 0 stays 0.
  times = std::max(0, platform::minus32(times, 1));
  fight::FightInfo::getInstance().requestTopArenaFightDatas(
      targetUid, [](const platform::Json& answer) { fight::FightController::getInstance().getTopArenaFightDatas(answer); });
}

}  // namespace card::peakArena
