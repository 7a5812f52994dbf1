/*
 * Runs one betting screen at a time, from opening through odds and stake to the way back. Opening
 * sends an odds request while the view is still held off the display; the first answer puts it on
 * the main layer and starts the timer, whose ticks ask again through the same request. Confirming
 * a bet stores its amount and its screen, and the bet answer uses both to charge the profile and
 * to decide whether that screen is updated. Each view has a weak reference for access and an
 * owning pointer that empties once the layer takes it, so closing handles both states.
 */
#include "card/controller/teamServerBattle/TeamServerBattlePour.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/teamServerBattle/TeamServerBattleModel.h"
#include "card/model/teamServerBattle/TeamServerBattlePourModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/teamServerBattle/TeamServerBattlePourView.h"
#include "card/view/teamServerBattle/TeamServerMyPourView.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace card::teamServerBattle {

namespace {
TeamServerBattlePour& self() { return TeamServerBattlePour::getInstance(); }
TeamServerBattlePourModel& model() { return TeamServerBattlePourModel::getInstance(); }
user::UserInfo& profile() { return user::UserInfo::getInstance(); }
}  // namespace

const ria::ActionTable<TeamServerBattlePour>& TeamServerBattlePour::actions() {
  static const ria::ActionTable<TeamServerBattlePour> table{
      RIA_OP(pourConfirmAction),
      RIA_OP(closePourViewAction),
      RIA_OP(openMyPourAction),
      RIA_OP(closeMyPourViewAction),
  };
  return table;
}

TeamServerBattlePour::TeamServerBattlePour() = default;
TeamServerBattlePour::~TeamServerBattlePour() = default;

// Seconds become milliseconds: 5 gives 5000, 0.2 gives 200 and is raised to 1000. kMinPollMs has
// to stay the first argument, because std::max returns its first argument when the other is NaN.
double TeamServerBattlePour::pollInterval(const Json& refreshTime) {
  // 0, a negative or a missing refreshTime would poll every frame.
  return std::max(kMinPollMs, platform::toNumber(refreshTime) * 1000);
}

bool TeamServerBattlePour::polling() const { return timeCount_ && timeCount_->running(); }
double TeamServerBattlePour::pollDelay() const { return timeCount_ ? timeCount_->delay() : 0; }

void TeamServerBattlePour::openPourView(const MatchVo& match, int32_t betType, const std::string& r, int32_t origin) {
  // A screen still open (a second tap) goes first, with its poll.
  stopPoll();
  if (TeamServerBattlePourView* old = view_.get()) {
    old->dispose();
    if (old->parent()) old->parent()->removeChild(old);
  }
  // This assignment also destroys an older view that never reached the layer.
  offscreen_ = std::make_unique<TeamServerBattlePourView>();
  offscreen_->setContainer(this);
  view_ = offscreen_.get();
  view_->setUserInfo(profile().userInfoVo);
  type = betType;
  // requestOdds reads round and battleId from the members, so both are set before it runs.
  round = r;
  battleId = match.BattleId;
  callId = origin;
  oddsInFlight_ = false;
  requestOdds();
  view_->setServerInfo(match, betType, r, match.BattleId);
}

void TeamServerBattlePour::requestOdds() {
  oddsInFlight_ = true;
  skipped_ = 0;
  model().getOdds(round, battleId);
}

void TeamServerBattlePour::getOddsRes(const Json& data) {
  oddsInFlight_ = false;
  TeamServerBattlePourView* view = view_.get();
  if (!view) return;  // the screen closed meanwhile
  // Without a main layer the view stays owned here, and the next odds answer tries again.
  if (offscreen_)
    if (platform::DisplayObjectContainer* layer = util::MainClip::get()) layer->addChild(std::move(offscreen_));
  view->setOdds(data);
  // The interval comes from the answer that starts the timer; a different refreshTime in later
  // answers has no effect until the poll is stopped.
  if (timeCount_) return;
  timeCount_ = std::make_unique<platform::Timer>(pollInterval(platform::member(data, "refreshTime")));
  timeCount_->addEventListener(
      platform::TimerEvent::TIMER,
      [](platform::Event&) {
        TeamServerBattlePour& p = self();
        if (!p.view_) return;
        // One odds request at a time.
        if (p.oddsInFlight_ && ++p.skipped_ < kMaxSkippedTicks) return;
        // Reached when the last request was answered, or on the tenth tick without an answer. At 5
        // seconds a tick, a lost answer holds the poll up for 50 seconds.
        p.requestOdds();
      },
      false, 0, this);
  timeCount_->start();
}

void TeamServerBattlePour::pourConfirmAction(int32_t money, const std::string& r, int32_t side,
                                             const std::string& id) {
  // betRes gets no arguments, so the amount and the screen wait here for it.
  betMoney = money;
  betView_ = view_.get();
  model().bet(money, r, side, id);
}

void TeamServerBattlePour::betRes() {
  user::UserInfo& p = profile();
  // The subtraction stops at 0: a balance of 30 and a stake of 50 show 0. A type other than 1 or 2
  // takes nothing off.
  if (type == 1) p.updateUserCash(std::max(0, platform::minus32(p.userInfoVo.Cash, betMoney)));
  else if (type == 2) p.updateUserCoins(std::max(0, platform::minus32(p.userInfoVo.Coins, betMoney)));
  // The server has taken the stake even when its screen has closed since;
  // a screen opened meanwhile keeps its buttons.
  TeamServerBattlePourView* view = view_.get();
  // Testing view first keeps two empty references from counting as the same screen.
  const bool same = view && betView_.get() == view;
  betView_.reset();
  if (same) view->pourSucceed(p.userInfoVo);
  // The balance shown until the profile answer is ours; the server's
  // follows.
  p.getUserInfo();
  if (same) {
    oddsInFlight_ = false;
    requestOdds();
  }
}

// The timer is dropped, not just stopped, because getOddsRes builds a new one only when none
// exists.
void TeamServerBattlePour::stopPoll() {
  if (timeCount_) timeCount_->stop();
  timeCount_.reset();
}

void TeamServerBattlePour::closePourViewAction() {
  stopPoll();
  if (TeamServerBattlePourView* view = view_.get()) {
    view->dispose();
    // Taken off after the tap that closed it has been dispatched.
    if (view->parent()) view->removeFromParentLater();
  }
  offscreen_.reset();
  // A view on the layer lives on until its delayed removal, so the reference is cleared now;
  // otherwise a late odds answer would still reach the disposed view.
  view_.reset();
  closeMyPourViewAction();
  TeamServerBattleController& cross = TeamServerBattleController::getInstance();
  if (callId == 0) {
    TeamServerBattleModel::getInstance().getTeamServerBattleStatus(
        [](const Json& a) { TeamServerBattleController::getInstance().openTeamServerBattleEntrance(a); });
  } else {
    cross.getMatchInfosAction();
  }
}

void TeamServerBattlePour::openMyPourAction() {
  closeMyPourViewAction();
  myPourOffscreen_ = std::make_unique<TeamServerMyPourView>();
  myPourOffscreen_->setContainer(this);
  myPour_ = myPourOffscreen_.get();
  model().getBetInfo();
}

// The first list puts the view on the layer; an answer after closing finds no view and is dropped.
void TeamServerBattlePour::getMyPourRes(const Json& list) {
  TeamServerMyPourView* view = myPour_.get();
  if (!view) return;
  view->setItems(list);
  if (myPourOffscreen_)
    if (platform::DisplayObjectContainer* layer = util::MainClip::get()) layer->addChild(std::move(myPourOffscreen_));
}

void TeamServerBattlePour::closeMyPourViewAction() {
  if (TeamServerMyPourView* view = myPour_.get()) {
    view->dispose();
    if (view->parent()) view->removeFromParentLater();
  }
  myPourOffscreen_.reset();
  myPour_.reset();
}

void TeamServerBattlePour::update() {
  if (TeamServerMyPourView* view = myPour_.get())
    if (view->parent()) view->update();
}

}  // namespace card::teamServerBattle
