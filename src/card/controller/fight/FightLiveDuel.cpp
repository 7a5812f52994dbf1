// The friend duel's share of FightController: the relay packets of the chat
// connection (invitation, start, playback confirmations, new rounds, online
// states, chat lines), the start and restore of a live battle from the game
// server's answers, the invitation list with its countdown, and the
// synchronisation and exit timers.
#include <nlohmann/json.hpp>

#include "card/chat/ChatMarkup.h"
#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/events/Event.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace card::fight {

using platform::Json;
using platform::member;

namespace {
constexpr const char* kLog = "fight";

const std::string& ownUid() { return user::UserInfo::getInstance().userInfoVo.Uid; }

std::string textOf(const Json& pack, const char* key) { return platform::toText(member(pack, key)); }
int32_t intOf(const Json& pack, const char* key) { return platform::toInt32(member(pack, key)); }

// The answer's request ended in one of the live battle's own callbacks; a
// callback that outlives the controller does nothing.
template <class F>
FightInfo::AnswerCallback answerTo(FightController* self, F f) {
  return [weak = platform::WeakRef<FightController>(self), f](const Json& answer) {
    if (FightController* c = weak.get()) (c->*f)(answer);
  };
}
}  // namespace

void FightController::message(const std::string& text) {
  if (hooks().showMessage) {
    hooks().showMessage(text);
    return;
  }
  dialog::DialogController::getInstance().showInfo(text);
}

std::string FightController::opponentUid() const {
  if (!fightVo) return {};
  const std::string& me = ownUid();
  if (fightVo->AttackPlayer.Uid == me) return fightVo->DefendPlayer.Uid;
  if (fightVo->DefendPlayer.Uid == me) return fightVo->AttackPlayer.Uid;
  return {};
}

// A relay names one of the two sides of the held battle, or it is ignored:
// a third player's packet is never taken for the opponent's.
bool FightController::isBattleSide(const std::string& uid) const {
  if (!fightVo || uid.empty()) return false;
  return uid == fightVo->AttackPlayer.Uid || uid == fightVo->DefendPlayer.Uid;
}

// 1007 talks about the battle being started or held: the held record's, the
// kept start answer's, or, while an accepted invitation awaits its start and
// neither is known, one whose answer shows it is the invitation's
// (isInvitationBattle).
bool FightController::acceptsBattleId(const std::string& battleId) const {
  if (battleId.empty()) return false;
  if (fightVo && fightVo->BattleId == battleId) return true;
  if (fightInitDatasCach) return textOf(member(*fightInitDatasCach, "data"), "BattleId") == battleId;
  return awaitingStart_ && !(fightVo && hasBattle());
}

// The inviter learns the battle's id from the relay alone: the battle it
// names counts only when its two sides are the player and the partner the
// invitation was accepted with.
bool FightController::isInvitationBattle(const Json& answer) const {
  const Json& data = member(answer, "data");
  const std::string attacker = textOf(member(data, "AttackPlayer"), "Uid");
  const std::string defender = textOf(member(data, "DefendPlayer"), "Uid");
  const std::string& me = ownUid();
  if (invitationPartner_.empty() || me.empty()) return false;
  return (attacker == me && defender == invitationPartner_) || (attacker == invitationPartner_ && defender == me);
}

void FightController::handlePack_PvpFight(const Json& pack) {
  const int type = intOf(pack, "type");
  switch (type) {
    case 1002: {
      const int32_t status = intOf(pack, "status");
      if (status == 1) {
        if (hooks().showInviteWaiting) hooks().showInviteWaiting(1);
      } else {
        message(_("mf_responseInviteCode") + std::to_string(status));
      }
      return;
    }
    case 1003:
      addManualFightInvite(pack);
      return;
    case 1005:
      onInviteOutcome(pack);
      return;
    case 1007:
      onBattleState(pack);
      return;
    case 1009: {
      const std::string uid = textOf(pack, "uid");
      if (!isBattleSide(uid)) return;
      dialog::DataLoading::hide();
      if (uid == ownUid())
        ifMePlayFinished = true;
      else
        ifOpponentPlayFinished = true;
      return;
    }
    case 1011: {
      // New rounds come on the partner's word alone.
      if (!fightVo || !hasBattle()) return;
      const std::string uid = textOf(pack, "uid");
      if (uid.empty() || uid != opponentUid()) return;
      FightInfo::getInstance().requestManualFightCurData(
          fightVo->BattleId, answerTo(this, &FightController::responseManualFightRoundData));
      return;
    }
    case 1013:
      onOnlineState(pack);
      return;
    case 1016:
      if (hasBattle() && fightView && isBattleSide(textOf(pack, "srcuid"))) addChatLine(pack);
      return;
    default:
      return;
  }
}

void FightController::onInviteOutcome(const Json& pack) {
  const std::string uid1 = textOf(pack, "uid1");
  const std::string uid2 = textOf(pack, "uid2");
  const std::string& me = ownUid();
  const int32_t status = intOf(pack, "status");
  switch (status) {
    case 1:
      if (me == uid1) {
        awaitingStart_ = true;
        invitationPartner_ = uid2;
        if (hooks().showInviteWaiting) hooks().showInviteWaiting(2);
      } else if (me == uid2) {
        removeManualFightInvite(uid1);
        awaitingStart_ = true;
        invitationPartner_ = uid1;
        FightInfo::getInstance().startManualFight(uid1, [weak = platform::WeakRef<FightController>(this)](
                                                            const Json& answer) {
          FightController* c = weak.get();
          if (!c || platform::toInt32(member(answer, "status")) != 1) return;
          if (hooks().showInviteWaiting) hooks().showInviteWaiting(2);
          c->requestFightSynCount = SYN_COUNT;
          c->fightInitDatasCach = answer;
          c->startSynTimer();
        });
      }
      return;
    case 2:
      if (me == uid1) {
        if (hooks().hideInviteWaiting) hooks().hideInviteWaiting();
        message(_("mf_responseInviteError3"));
      } else if (me == uid2) {
        removeManualFightInvite(uid1);
      }
      return;
    case 3:
      message(_("mf_responseInviteError1"));
      return;
    case 4:
      message(_("mf_responseInviteError2"));
      return;
    case 5:
      message(_("mf_responseInviteError4"));
      return;
    case 6:
      message(_("mf_responseInviteError5"));
      return;
    default:
      return;
  }
}

void FightController::onBattleState(const Json& pack) {
  const std::string battleId = textOf(pack, "battleId");
  if (!acceptsBattleId(battleId)) {
    platform::Log::debug(kLog, "a battle state for a battle this client does not hold");
    return;
  }
  // The exit timer stops first, so the start or restore this causes is
  // never overtaken by its close.
  stopExitTimer();
  FightScreen* screen = hasBattle() ? fightView.get() : nullptr;
  // A battle known only from this packet must prove to be the invitation's.
  const bool unknown = !(fightVo && fightVo->BattleId == battleId) && !fightInitDatasCach;
  auto checked = [this, unknown](void (FightController::*then)(const Json&)) {
    return [weak = platform::WeakRef<FightController>(this), unknown, then](const Json& answer) {
      FightController* c = weak.get();
      if (!c) return;
      if (unknown && !c->isInvitationBattle(answer)) {
        const Json& data = member(answer, "data");
        platform::Log::warn(kLog, "a battle of " + textOf(member(data, "AttackPlayer"), "Uid") + " and " +
                                      textOf(member(data, "DefendPlayer"), "Uid") +
                                      " named by the relay is not the invitation's with " + c->invitationPartner_ +
                                      "; ignored");
        return;
      }
      (c->*then)(answer);
    };
  };
  switch (intOf(pack, "status")) {
    case 0:
      FightInfo::getInstance().requestManualFightCurData(battleId, checked(&FightController::initManualPvpFightData));
      return;
    case 1:
    case 2:
      if (unknown) {
        FightInfo::getInstance().reinitManualFight(battleId, checked(&FightController::reEnterFight));
      } else {
        reInitManualFight(battleId);
      }
      if (screen) {
        screen->setDepositIcon(ownUid(), false);
        screen->setDisconnectionIcon(ownUid(), false);
      }
      return;
    case 3:
    case 4: {
      // Both are in the battle of the kept start answer; without one there
      // is nothing to start.
      if (unknown) return;
      const bool opponentOffline = intOf(pack, "status") == 4;
      requestFightSynCount = 0;
      if (fightInitDatasCach) {
        const Json start = *fightInitDatasCach;
        initManualPvpFightData(start);
      }
      FightScreen* now = hasBattle() ? fightView.get() : nullptr;
      if (opponentOffline && now) {
        const std::string other = opponentUid();
        now->setDepositIcon(other, false);
        now->setDisconnectionIcon(other, true);
      }
      return;
    }
    default:
      return;
  }
}

void FightController::onOnlineState(const Json& pack) {
  FightScreen* screen = hasBattle() ? fightView.get() : nullptr;
  if (!screen) return;
  const std::string uid = textOf(pack, "uid");
  if (!isBattleSide(uid)) return;
  switch (intOf(pack, "status")) {
    case 1:
      screen->setDisconnectionIcon(uid, false);
      return;
    case 2:
      screen->setDepositIcon(uid, false);
      screen->setDisconnectionIcon(uid, true);
      return;
    case 3:
      screen->setDisconnectionIcon(uid, false);
      screen->setDepositIcon(uid, true);
      return;
    case 4:
      screen->setDepositIcon(uid, false);
      return;
    case 5:
      screen->setSurrenderIcon(uid);
      isWin = uid != ownUid();
      resultText = hintText(nullptr);
      screen->setFightResult(isWin, RewardArray{}, resultText);
      screen->showFightResult();
      return;
    default:
      return;
  }
}

void FightController::initManualPvpFightData(const Json& answer) {
  if (hasBattle() || fightView) return;
  if (platform::toInt32(member(answer, "status")) == 0) {
    message(_("fightDataError"));
    return;
  }
  // The start on any of the live types; friend-duel requests set 98.
  if (!FightInfo::isLiveType(FightInfo::getInstance().type))
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL;
  initFightData(answer);
  FightScreen* screen = fightView.get();
  if (!screen || !fightVo) return;
  const Json& data = member(answer, "data");
  if (FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL)
    isPlayerFirstDeal = textOf(data, "FirstUid") == ownUid();
  else
    isPlayerFirstDeal = textOf(data, "FirstUUID") == getPlayerUuid();
  awaitingStart_ = false;
  if (hooks().hideInviteWaiting) hooks().hideInviteWaiting();
  screen->exchangePlayerRound(false);
}

void FightController::liveFrame() {
  if (FightScreen* old = frameScreen_.get()) old->removeEventListener(frameListener_);
  frameListener_ = 0;
  FightScreen* screen = fightView.get();
  if (!screen) return;
  frameScreen_ = screen;
  frameListener_ = screen->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
    if (isManualFight() && hasBattle()) enterFrame();
  });
}

void FightController::responseManualFightRoundData(const Json& answer) {
  if (platform::toInt32(member(answer, "status")) == 0) {
    message(_("fightDataError"));
    return;
  }
  FightScreen* screen = hasBattle() ? fightView.get() : nullptr;
  if (!screen || !fightVo) return;
  screen->hideDealLoading();
  screen->showShineFrame(false);
  initManualFightData(answer);
  screen = fightView.get();
  if (!screen) return;
  // After a surrender the decided record's result shows at once.
  if (fightVo->Win != FightVo::WIN_UNDECIDED && screen->ifHasSomeOneSurrender()) screen->showFightResult();
  screen->isSelectCard = false;
  ifMePlayFinished = false;
  ifOpponentPlayFinished = false;
  screen->exchangePlayerRound(false);
  if (hooks().dealStatusSynchronization) hooks().dealStatusSynchronization(ownUid());
  if (hooks().hideInviteWaiting) hooks().hideInviteWaiting();
}

void FightController::reInitManualFight(const std::string& battleId) {
  FightInfo::getInstance().reinitManualFight(battleId, answerTo(this, &FightController::reEnterFight));
}

void FightController::reEnterFight(const Json& answer) {
  if (hasBattle() && fightView) exitFight(nullptr);
  // A battle that was closed but is still held (its reward pop-up is up)
  // keeps the restore until the pop-up closes; then the running battle is
  // built.
  if (hasBattle() || fightView) {
    heldReEntry_ = answer;
    return;
  }
  heldReEntry_.reset();
  initManualPvpFightData(answer);
  FightScreen* screen = fightView.get();
  if (!screen || !fightVo) return;
  actionIdx = -1;
  ifMePlayFinished = false;
  const Json& data = member(answer, "data");
  screen->resetCurrentFightStatus(data);
  if (fightVo->Win != FightVo::WIN_UNDECIDED) {
    const int type = FightInfo::getInstance().type;
    if (type == FightInfo::FIGHT_TYPE_MANUAL)
      isAttack = fightVo->AttackPlayer.Uid == ownUid() ? 1 : 0;
    else if (type == FightInfo::FIGHT_TYPE_MANUAL_TYPE3)
      isAttack = 1;
    else
      isAttack = fightVo->AttackPlayer.UUID == getPlayerUuid() ? 1 : 0;
    isWin = (fightVo->Win == FightVo::WIN_ATTACKER && isAttack == 1) ||
            (fightVo->Win == FightVo::WIN_DEFENDER && isAttack == 0);
    prepareResult(data, false);
    screen->showFightResult();
    return;
  }
  screen->showDealLoading(1);
  screen->exchangePlayerRound(false);
  actionStatus = STATE_ACTION_CLOSE;
  roundStatus = STATE_ROUND_RUNNING;
  // Play resumes before the first action of the first round.
  roundIdx = 0;
}

void FightController::addChatLine(Json line) {
  // Another player's words, cut like every chat line, so that one line
  // cannot hold up the bubble's or the comment layer's layout.
  if (line.is_object())
    for (const char* key : {"message", "nickname"})
      if (line.contains(key)) line[key] = chat::markup::bounded(platform::toText(line[key]));
  // A flood (a relay or a watcher's stream) keeps the newest lines: the
  // queue shows one line a tick and a bubble stays for seconds.
  while (chatContainer.size() >= MAX_CHAT_LINES) chatContainer.pop_front();
  chatContainer.push_back(std::move(line));
}

void FightController::addManualFightInvite(const Json& invite) {
  // The list is bounded: a flood of invitations drops the oldest.
  while (maxInvites > 0 && manualFightInviteList.size() >= maxInvites) manualFightInviteList.pop_front();
  if (maxInvites == 0) return;
  manualFightInviteList.push_back(invite);
}

void FightController::removeManualFightInvite(const std::string& uid) {
  std::erase_if(manualFightInviteList, [&](const Json& entry) { return textOf(entry, "uid") == uid; });
}

void FightController::removeManualFightInviteByObj(const Json& invite) {
  removeManualFightInvite(textOf(invite, "uid"));
}

void FightController::updateManualFightInvites() {
  for (Json& entry : manualFightInviteList) {
    if (!entry.is_object()) entry = Json::object();
    entry["time"] = intOf(entry, "time") - 1;
  }
  std::erase_if(manualFightInviteList, [](const Json& entry) { return intOf(entry, "time") < 0; });
  if (hooks().invitesChanged) hooks().invitesChanged(!manualFightInviteList.empty());
}

void FightController::startSynTimer() {
  stopSynTimer();
  synTimer_ = std::make_unique<platform::Timer>(SYN_TIMER);
  synTimer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) {
    if (requestFightSynCount > 0) {
      const Json data = fightInitDatasCach ? member(*fightInitDatasCach, "data") : Json();
      if (hooks().fightSynchronization)
        hooks().fightSynchronization(textOf(data, "FirstUid"), textOf(data, "BattleId"));
      --requestFightSynCount;
      return;
    }
    stopSynTimer();
    fightInitDatasCach.reset();
  });
  synTimer_->start();
}

void FightController::stopSynTimer() {
  if (!synTimer_) return;
  synTimer_->stop();
  // The timer may be dropped from inside its own tick.
  if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::Timer>(std::move(synTimer_)));
  synTimer_.reset();
}

void FightController::startExitTimer() {
  if (exitTimer_) return;
  exitTimerCount = 0;
  exitTimer_ = std::make_unique<platform::Timer>(1000);
  exitTimer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) {
    if (exitTimerCount < EXIT_TIME) {
      ++exitTimerCount;
      return;
    }
    // The battle's id is kept across the close: a live battle's record goes
    // with its screen, and the restore still needs it.
    const std::string battleId = fightVo ? fightVo->BattleId : std::string();
    if (hasBattle() && fightView) exitFight(nullptr);
    stopExitTimer();
    if (!battleId.empty()) reInitManualFight(battleId);
  });
  exitTimer_->start();
}

void FightController::stopExitTimer() {
  if (!exitTimer_) return;
  exitTimer_->stop();
  if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::Timer>(std::move(exitTimer_)));
  exitTimer_.reset();
}

void FightController::setPlayerFinished(const std::string& uuid) {
  if (uuid == getPlayerUuid())
    ifMePlayFinished = true;
  else
    ifOpponentPlayFinished = true;
}

void FightController::addBuffToOneCard(int32_t buff, FightScreenCard& card) {
  FightScreen* screen = fightView.get();
  if (!screen) return;
  FightTarget target;
  target.card = &card;
  screen->showBuffEffect(buff, {target});
}

void FightController::requestTopArenaFightDatas(const std::string& opponentUid) {
  FightInfo::getInstance().requestTopArenaFightDatas(opponentUid,
                                                     answerTo(this, &FightController::getTopArenaFightDatas));
}

}  // namespace card::fight
