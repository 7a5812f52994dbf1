/*
 * Runs the world boss screen and its two ways to fight: by hand through a line-up, and
 * automatically for a number of rounds or without end. A timer polls the boss status; getStatus
 * ends the poll and starts the fight when the turn comes. An automatic round clears or waits out
 * the cooldown, joins the attack list and fights, and responseAutoAttackWorldBoss decides whether
 * another round follows. BossModel sends the requests, and the response methods here take the
 * answers. The flag isAutoAttackBoss, the rounds left in autoAttackNum and the entries in
 * hasRequestNum steer the loop.
 */
#include "card/controller/worldBoss/WorldBossController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/controller/arena/ArenaController.h"
#include "card/controller/arena/MeritoriousController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/worldBoss/WorldBossRewardController.h"
#include "card/model/user/TalkingDataManager.h"
#include "card/model/user/UserInfo.h"
#include "card/model/worldBoss/BossModel.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/worldBoss/AutoWorldBossView.h"
#include "card/view/worldBoss/BossHpView.h"
#include "card/vo/worldBoss/BossVo.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace card::worldBoss {

using platform::Json;
using platform::member;

namespace {

constexpr const char* kLog = "worldBoss";

BossModel& model() { return BossModel::getInstance(); }
user::UserInfo& profileModel() { return user::UserInfo::getInstance(); }
// The automatic-attack answers carry their code at the top.
int32_t codeOf(const Json& answer) { return platform::toInt32(member(answer, "code")); }

}  // namespace

WorldBossController::Hooks& WorldBossController::hooks() {
  static Hooks h;
  return h;
}

// Replaces the whole set; a hook left empty falls back on the built-in way, as in screenParent.
void WorldBossController::setHooks(Hooks h) { hooks() = std::move(h); }

const ria::ActionTable<WorldBossController>& WorldBossController::actions() {
  static const ria::ActionTable<WorldBossController> table{
      RIA_OP(closeWorldBossAction), RIA_OP(doFightAction),       RIA_OP(showRankAction),
      RIA_OP(clearTimeAction),      RIA_OP(showGroupCardAction), RIA_OP(showMallAction),
  };
  return table;
}

WorldBossController::WorldBossController() {
  worldBossView.make()->setContainer(this);
  // Created stopped: the poll begins with startTimer and ends with stopPoll.
  timer_ = std::make_unique<platform::Timer>(kPollMs);
  timer_->addEventListener(
      platform::TimerEvent::TIMER, [](platform::Event&) { BossModel::getInstance().checkStatus(); }, false, 0, this);
}

WorldBossController::~WorldBossController() {
  // Both timeouts fetch the controller through getInstance when they fire, so none may be left
  // pending once it is gone.
  cancelJoinRetry();
  cancelQueueBound();
}

platform::DisplayObjectContainer* WorldBossController::screenParent() {
  if (hooks().mainClip) return hooks().mainClip();
  return dialog::DialogController::mainClip();
}

// --- the screen ---

void WorldBossController::putOnMain() {
  if (platform::DisplayObjectContainer* main = screenParent()) worldBossView.putOn(main);
}

void WorldBossController::showUI() {
  putOnMain();
  model().getUrlReq();
  WorldBossRewardController::getInstance().resetFlag();
  const Json& act = profileModel().userInfoVo.actStatus;
  if (WorldBossView* v = view()) v->setAutoFightButton(platform::toInt32(member(act, "autoBossOpen")) == 1);
}

void WorldBossController::closeWorldBossAction() { worldBossView.takeOff(); }

void WorldBossController::refresh() {
  if (worldBossView.onDisplay()) model().getUrlReq();
}

void WorldBossController::refreshState() { model().refresh(); }

bool WorldBossController::getBossDied() const { return BossHpView::bossDied(); }

void WorldBossController::applyBossData(const BossVo& vo) {
  setTime();
  if (WorldBossView* v = view()) v->applyBossData(vo);
  WorldBossRewardController::getInstance().applyBossData(vo);
  // A boss that is dead or gone keeps nobody waiting.
  if (getBossDied() || BossModel::bossEndTime <= 0) bossGone();
}

void WorldBossController::setTime() {
  if (WorldBossView* v = view()) {
    v->setTime(BossModel::canLineUpCd);
    v->startCount();
  }
}

void WorldBossController::update() {
  if (WorldBossView* v = view()) v->updateWorldBossFightInfos();
}

// --- line-up and battle ---

void WorldBossController::startTimer() {
  if (!timer_->running()) timer_->start();
}

bool WorldBossController::polling() const { return timer_->running(); }

void WorldBossController::stopPoll() { timer_->stop(); }

void WorldBossController::doFightAction() {
  // While the cooldown lasts, the tap ends in a message and no line-up request is made.
  if (BossModel::canLineUpCd > 0) {
    dialog::DialogController::getInstance().showInfo(_("bossLineupCdTip"));
    return;
  }
  model().getLineUpReq();
}

// Status 1 and unknown values keep the poll going; 2 ends it and starts the fight; 3 ends the wait
// without a fight.
void WorldBossController::getStatus(const Json& answer) {
  switch (platform::toInt32(member(member(answer, "data"), "Status"))) {
    case 1:
      return;
    case 2:
      stopPoll();
      return startFight();
    case 3:
      stopPoll();
      return leftQueue();
    default:
      return;
  }
}

void WorldBossController::startFight() {
  stopPoll();
  // An entry counted in hasRequestNum is fought automatically even after stopAutoAttack, which
  // lowers the flag but leaves that count alone.
  if (isAutoAttackBoss || hasRequestNum > 0) return model().requestAutoAttackWorldBoss();
  model().startFight();
}

void WorldBossController::queued() {
  // Lining up again restarts the time limit instead of adding a second one.
  cancelQueueBound();
  queueBound_ = platform::setTimeout(
      [] {
        WorldBossController& c = WorldBossController::getInstance();
        // The timeout has fired, so its id is forgotten before anything else; cancelQueueBound
        // must not clear a spent id.
        c.queueBound_ = 0;
        if (!dialog::DataLoading::isShown(BossModel::kQueueOverlay)) return;
        // The poll goes on: the fight still starts when the turn comes.
        dialog::DataLoading::hide(BossModel::kQueueOverlay);
        dialog::DialogController::getInstance().showTip(c._("bossQueueLong"));
      },
      kQueueOverlayMs);
}

void WorldBossController::leftQueue() {
  cancelQueueBound();
  dialog::DataLoading::hide(BossModel::kQueueOverlay);
}

void WorldBossController::cancelQueueBound() {
  if (queueBound_) platform::clearTimeout(queueBound_);
  queueBound_ = 0;
}

// The end can arrive through the boss data, a hit-point update or bossDied; a repeat finds the
// poll stopped and the overlay hidden already.
void WorldBossController::bossGone() {
  if (polling()) platform::Log::debug(kLog, "the boss is gone; the line-up's poll ends");
  stopPoll();
  leftQueue();
}

void WorldBossController::lineUpFailed() { leftQueue(); }

void WorldBossController::bossDied() {
  if (WorldBossView* v = view()) v->bossDied();
  // updateHp ends just the line-up when the hit points reach 0; this also ends the automatic
  // attack.
  bossGone();
  stopAutoAttack();
}

void WorldBossController::updateHp(int64_t hp) {
  if (WorldBossView* v = view()) v->updateHp(hp);
  if (hp <= 0) bossGone();
}

void WorldBossController::clearTimeAction() { model().buyBossFightCdTime(); }

void WorldBossController::getBuyTimeResult(const Json& answer) {
  user::UserInfoVo& profile = profileModel().userInfoVo;
  // Worked out from the balance before updateUserCash writes the new one. responseClearCDTime uses
  // this method as well, so a cooldown bought for the automatic attack is booked the same way.
  const int32_t cash = arena::ArenaController::cashAfterPurchase(profile.Cash, answer);
  user::TalkingDataManager::getInstance().expense("魔神战冷却时间",
                                                  platform::toInt32(member(member(answer, "data"), "Cash")));
  BossModel::canLineUpCd = 0;
  profileModel().updateUserCash(cash);
}

void WorldBossController::showRankAction() { arena::MeritoriousController::getInstance().showRank(); }

void WorldBossController::showGroupCardAction(int entrance) {
  main::MainController::getInstance().showUIAction(entrance);
}

void WorldBossController::showMallAction(int entrance) { main::MainController::getInstance().showUIAction(entrance); }

// --- the automatic attack ---

void WorldBossController::startAutoAttack(int times) {
  // State is set before the request, as the answers that follow depend on it. Between rounds this
  // runs again with the rounds left.
  isAutoAttackBoss = true;
  autoAttackNum = times;
  model().requestClearCD();
}

void WorldBossController::startEndlessAttack() {
  // The attack counts as running from the answer on, not from this call.
  model().requestLineUpCooldown([](const Json& answer) {
    WorldBossController& c = WorldBossController::getInstance();
    BossModel::canLineUpCd = std::max(0, platform::toInt32(member(member(answer, "data"), "CanFightTime")));
    c.isAutoAttackBoss = true;
    c.autoAttackNum = kEndless;
    c.resetAutoAttackTimer(BossModel::canLineUpCd);
    if (WorldBossView* v = c.view())
      if (AutoWorldBossView* panel = v->autoView()) panel->endlessStarted();
  });
}

void WorldBossController::stopAutoAttack() {
  isAutoAttackBoss = false;
  autoAttackNum = 0;
  cancelJoinRetry();
  if (WorldBossView* v = view()) v->stopAutoFight();
  // A timer left running would join the list again after the stop. hasRequestNum is not reset,
  // since entries already accepted are still to be fought.
  disposeAutoAttackTimer();
  dialog::DataLoading::hide();
}

void WorldBossController::closeAutoAttackView() {
  if (WorldBossView* v = view()) v->hideAutoFightView();
  showUI();
}

void WorldBossController::resetAutoAttackTimer(double seconds) {
  disposeAutoAttackTimer();
  // Negative waits count as 0. The join comes on the tick that finds nothing left, so a wait of 2
  // joins on the third tick (2 to 1, 1 to 0, then join) and a wait of 0 on the first.
  autoAttackCdTime = std::max(0.0, seconds);
  autoAttackTimer_ = std::make_unique<platform::Timer>(kCooldownTickMs);
  autoAttackTimer_->addEventListener(
      platform::TimerEvent::TIMER, [this](platform::Event&) { autoAttackTimerHandler(); }, false, 0, this);
  autoAttackTimer_->start();
}

void WorldBossController::autoAttackTimerHandler() {
  if (autoAttackCdTime <= 0) {
    // Disposed before join, so no further tick joins a second time.
    disposeAutoAttackTimer();
    join();
    return;
  }
  --autoAttackCdTime;
}

void WorldBossController::disposeAutoAttackTimer() {
  if (!autoAttackTimer_) return;
  autoAttackTimer_->stop();
  autoAttackTimer_->removeListenersOf(this);
  // The timer may be the one firing right now: it is kept until the next
  // one is let go.
  retiredTimer_ = std::move(autoAttackTimer_);
}

bool WorldBossController::autoAttackTimerRunning() const { return autoAttackTimer_ && autoAttackTimer_->running(); }

void WorldBossController::join() {
  cancelJoinRetry();
  // A fresh join starts the count of tries anew; the retry timeout calls the model directly, so
  // its tries add up.
  joinTries_ = 0;
  model().intoAutoAttackList();
}

void WorldBossController::cancelJoinRetry() {
  if (joinRetry_) platform::clearTimeout(joinRetry_);
  joinRetry_ = 0;
}

void WorldBossController::responseClearCDTime(const Json& answer) {
  // Code 1 is a purchase, booked before joining; 2 joins with nothing to book.
  switch (codeOf(answer)) {
    case 1:
      getBuyTimeResult(answer);
      if (WorldBossView* v = view()) v->updateCash();
      return join();
    case 2:
      return join();
    default:
      // 0 and 3 are refusals; any other code would leave the attack
      // "running" with nothing in flight.
      return stopAutoAttack();
  }
}

void WorldBossController::responseIntoAutoAttackList(const Json& answer) {
  switch (codeOf(answer)) {
    case 0: {
      // Ask again, but not at once: the server is busy. The wait doubles
      // each time, and after the last try the attack stops.
      if (!isAutoAttackBoss) return;
      if (joinTries_ >= kJoinRetries) {
        stopAutoAttack();
        dialog::DialogController::getInstance().showTip(_("bossAutoJoinBusy"));
        return;
      }
      // With joinTries_ at 0, 1 and 2 the wait is 1, 2 and 4 times kJoinRetryFirstMs.
      const double wait = kJoinRetryFirstMs * static_cast<double>(1 << joinTries_);
      ++joinTries_;
      cancelJoinRetry();
      joinRetry_ = platform::setTimeout(
          [] {
            WorldBossController& c = WorldBossController::getInstance();
            c.joinRetry_ = 0;
            if (c.isAutoAttackBoss) model().intoAutoAttackList();
          },
          wait);
      return;
    }
    case 1:
      joinTries_ = 0;
      model().checkStatus();
      // One more entry is accepted and not yet fought; the fight's answer or autoFightFailed takes
      // it off again.
      ++hasRequestNum;
      return;
    default:
      return stopAutoAttack();
  }
}

void WorldBossController::responseAutoAttackWorldBoss(const Json& answer) {
  if (codeOf(answer) == 1) {
    user::UserInfo& p = profileModel();
    // The answer's Coins is a gain, added in 64 bits and then held within 0 to INT32_MAX:
    // 2147483000 plus 1000 would pass the limit and is stored as 2147483647.
    const int64_t coins = static_cast<int64_t>(p.userInfoVo.Coins) + platform::toInt(member(answer, "Coins"));
    const Json& u = member(answer, "User");
    p.updateUserExp(platform::toInt32(member(u, "Exp")), platform::toInt32(member(u, "PrevExp")),
                    platform::toInt32(member(u, "NextExp")), platform::toInt32(member(u, "Level")));
    p.updateUserCoins(static_cast<int32_t>(std::clamp<int64_t>(coins, 0, INT32_MAX)));
  }
  model().requestAutoAttackWorldBossList();
  // Counts a round down whatever the answer's code was. Started with 3, the count goes 2, 1, 0:
  // the first two answers start another round and the third stops the attack.
  if (autoAttackNum > 0) --autoAttackNum;
  if (hasRequestNum > 0) --hasRequestNum;
  if (autoAttackNum == 0) return stopAutoAttack();
  // An endless attack buys nothing between rounds: the answer's CD is waited out and the timer
  // then joins.
  if (autoAttackNum == kEndless) return resetAutoAttackTimer(platform::toNumber(member(answer, "CD")));
  startAutoAttack(autoAttackNum);
}

void WorldBossController::responseAutoAttackWorldBossList(const Json& answer) {
  WorldBossView* v = view();
  if (!v) return;
  v->showAutoFightView();
  v->setWorldBossFightInfos(answer);
  v->updateCash();
}

void WorldBossController::responseAutoAttackWorldBossPrice(const Json& answer) {
  const Json& data = member(answer, "data");
  autoAttack5TimesPrice = platform::toInt32(member(data, "fiveAddCash"));
  autoAttack3TimesPrice = platform::toInt32(member(data, "threeAddCash"));
  if (WorldBossView* v = view()) v->showAutoFightPriceView();
  dialog::DataLoading::hide();
}

// Leaves hasRequestNum as it is, unlike autoFightFailed, which takes off the entry that was used.
void WorldBossController::autoRequestFailed() { stopAutoAttack(); }

void WorldBossController::autoFightFailed() {
  // The entry was spent all the same: it must not send a later fight of
  // the player's own the automatic way.
  if (hasRequestNum > 0) --hasRequestNum;
  stopAutoAttack();
}

}  // namespace card::worldBoss
