// The round and action state machine of FightController: one step per tick
// of the playback clock, and the screen's FightEvents that end each
// animation.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "card/vo/stage/StageVo.h"

namespace card::fight {

namespace {
// Each side can finish its animation at a different time, so steps that move both regions wait on
// this test and go on with the later of the two.
bool bothIdle(FightScreen& screen) {
  return screen.playerCardRegion().animationStatus == FightScreenRegion::ANIMATION_NONE &&
         screen.opponentCardRegion().animationStatus == FightScreenRegion::ANIMATION_NONE;
}
}  // namespace

// Runs one tick: live chat, the pending automatic request, then the round state, which hands
// running rounds to updateActionHandler. count is the tick clock for chat and live confirmations,
// so it rises even without a screen; a pause stops it outside live battles.
void FightController::updateRoundHandler() {
  FightScreen* screen = fightView.get();
  if (!screen) {
    ++count;
    return;
  }
  if (!isManualFight() && isPause) return;
  if (isManualFight()) liveChatStep(*screen);

  if (autoPending_ && !dialog::DataLoading::isShown()) {
    // The auto request ended without rounds reaching the battle (the answer
    // filter kept an error answer): the buttons come back.
    autoPending_ = false;
    if (fightVo && fightVo->Win == FightVo::WIN_UNDECIDED) screen->setAutoFight(false);
  }

  // roundStatus can also hold STATE_ACTION_SELECT, set by onActionHandler when the fight area has
  // moved for a choice; it drives the actions just as a running round does.
  switch (roundStatus) {
    case STATE_ROUND_INIT:
      actionStatus = STATE_ACTION_INIT;
      roundStatus = STATE_ROUND_RUNNING;
      if (roundIdx % 2 == 0) screen->clearEffectCache();
      break;
    case STATE_ROUND_RUNNING:
    case STATE_ACTION_SELECT:
      updateActionHandler();
      break;
    case STATE_ROUND_CLOSE: {
      if (hooks().fightGuideRoundClose) hooks().fightGuideRoundClose();
      FightScreenRegion& player = screen->playerCardRegion();
      FightScreenRegion& opponent = screen->opponentCardRegion();
      player.resetFightCardPos();
      player.resetReadyCardPos();
      opponent.resetFightCardPos();
      opponent.resetReadyCardPos();
      // Putting the cards back may start animations. The round then runs under
      // STATE_ACTION_RUNNING until the multi-card event finds both sides idle and sets
      // STATE_ROUND_INIT.
      if (!bothIdle(*screen)) {
        actionStatus = STATE_ACTION_RUNNING;
        roundStatus = STATE_ROUND_RUNNING;
      } else {
        roundStatus = STATE_ROUND_INIT;
      }
      break;
    }
    default:
      break;
  }
  ++count;
}

void FightController::updateActionHandler() {
  FightScreen* screen = fightView.get();
  if (!screen || !fightVo) return;
  const RoundItem* round = fightVo->roundAt(static_cast<size_t>(roundIdx));
  if (isManualFight()) {
    screen->dealManualFightLoading();
    screen->updateTextContent();
  }
  switch (actionStatus) {
    case STATE_ACTION_INIT:
      if (round && static_cast<size_t>(actionIdx) < round->Opps.size()) {
        actionParser(round->Opps[static_cast<size_t>(actionIdx)]);
      } else if (round) {
        // A round without actions is passed over.
        ++roundIdx;
        actionIdx = 0;
      } else {
        // Past the last round: the record is played out, so the machine goes
        // on to the choice or the result instead of counting rounds for ever.
        pastEnd_ = true;
        actionStatus = STATE_ACTION_CLOSE;
      }
      break;
    case STATE_ACTION_RUNNING:
      screen->updateHandler();
      break;
    case STATE_ACTION_RESET_POS:
    case STATE_ACTION_CHANGE_FIGHT_AREA:
      screen->playerCardRegion().updateHandler();
      screen->opponentCardRegion().updateHandler();
      break;
    case STATE_ACTION_NEXT_ROUND:
      screen->goNextRound();
      break;
    case STATE_ACTION_SELECT: {
      screen->updateHandler();
      const bool chosen = !screen->selectReadyCard.empty();
      // The attack button needs at least one chosen card. The end button needs none chosen and no
      // skip shown, so one call at most asks for a visible button.
      screen->showAttackButton(chosen);
      screen->showEndButton(!chosen && !screen->isSkipShown());
      break;
    }
    case STATE_ACTION_CLOSE:
      closeAction();
      break;
    default:
      break;
  }
}

// Picks what follows a finished action: the next action of the round, the next round, then the
// choice or the result. It reads fightVo unchecked and relies on updateActionHandler having tested
// it.
void FightController::closeAction() {
  moveFightAreaPage = true;
  const RoundItem* round = fightVo->roundAt(static_cast<size_t>(roundIdx));
  if (!pastEnd_ && round) {
    const size_t n = round->Opps.size();
    const ActionItem* action =
        static_cast<size_t>(actionIdx) < n ? &round->Opps[static_cast<size_t>(actionIdx)] : nullptr;
    if (action && (action->Opp == 1030 || (action->Opp >= 1 && action->Opp <= 1000)))
      if (FightScreenCard* card = cardOf(action->UUID)) card->reset();
    // A restore starts with actionIdx -1. Cast to size_t and raised by one, that wraps to 0, so a
    // round with actions begins at action 0, and a round without them falls through to the next
    // round.
    if (static_cast<size_t>(actionIdx) + 1 < n) {
      ++actionIdx;
      actionStatus = STATE_ACTION_INIT;
      return;
    }
  }
  // With six rounds, closing index 5 gives next 6, past the end. If an empty last round already
  // pushed roundIdx to 6, pastEnd_ keeps next at 6, so a seventh round added later is played and
  // not jumped over.
  const size_t next = pastEnd_ ? static_cast<size_t>(roundIdx) : static_cast<size_t>(roundIdx) + 1;
  if (next < fightVo->Battle.size()) {
    pastEnd_ = false;
    roundIdx = static_cast<int32_t>(next);
    actionIdx = 0;
    actionStatus = STATE_NONE;
    roundStatus = STATE_ROUND_CLOSE;
    count = 0;
    for (auto& [uuid, rune] : allFightRunes)
      if (rune) rune->thisRoundIsActive = false;
    return;
  }
  if (fightVo->Win == FightVo::WIN_UNDECIDED) {
    choicePoint();
    return;
  }
  showResult();
}

void FightController::choicePoint() {
  FightScreen* screen = fightView.get();
  if (!screen) return;
  if (isManualFight()) {
    liveChoicePoint(*screen);
    return;
  }
  actionStatus = STATE_ACTION_SELECT;
  screen->isSelectCard = true;
  screen->showShineFrame(true);
  if (hooks().fightGuideChoice) hooks().fightGuideChoice(roundIdx);
}

// actionStatus stays at STATE_ACTION_CLOSE while this waits, so closeAction calls it again on
// later ticks and moves on by itself once Battle has grown. The choice opens after both players
// have confirmed their playback.
void FightController::liveChoicePoint(FightScreen& screen) {
  screen.updateHandler();
  const int32_t last = fightVo->Battle.empty() ? fightVo->round : fightVo->Battle.back()->Round;
  const std::string& uid = user::UserInfo::getInstance().userInfoVo.Uid;
  // The player's own playback is reported again every 20 ticks until the relay's 1009 packet sets
  // ifMePlayFinished. With no rounds held, the previous and the current number both go out, for
  // example 3 and 4.
  if (count % 20 == 0 && !ifMePlayFinished && hooks().playStatusSynchronization) {
    if (fightVo->Battle.empty()) {
      hooks().playStatusSynchronization(uid, fightVo->round - 1);
      hooks().playStatusSynchronization(uid, fightVo->round);
    } else {
      hooks().playStatusSynchronization(uid, last);
    }
  }
  if (!ifMePlayFinished || !ifOpponentPlayFinished) return;
  // The first dealer chooses after an odd round, the other player after an even one: after round 3
  // it is the first dealer's turn, after round 4 the second's.
  const bool odd = last % 2 != 0;
  const bool mine = isPlayerFirstDeal ? odd : !odd;
  ifMePlayFinished = false;
  ifOpponentPlayFinished = false;
  if (mine) {
    screen.showDealLoading(0);
    actionStatus = STATE_ACTION_SELECT;
    screen.isSelectCard = true;
    screen.showShineFrame(true);
    screen.exchangePlayerRound(true);
  } else {
    screen.showDealLoading(1);
    screen.exchangePlayerRound(false);
  }
}

void FightController::liveChatStep(FightScreen& screen) {
  static constexpr int kRaiseEvery[3] = {30, 60, 120};
  // commentFre rises by one every 30, 60 or 120 ticks, up to COMMENT_FREQUENCY. A speed index
  // outside 0 to 2 is clamped, so 5 counts as 2.
  const int every = kRaiseEvery[std::clamp(currentSpeedIdx, 0, 2)];
  if (screen.commentFre < FightScreen::COMMENT_FREQUENCY && count % every == 0) ++screen.commentFre;
  // Reads the front line, so the queue must not be empty: the loop below tests that before its
  // call, and the return after it covers the later ones.
  auto field = [this](const char* key) {
    const Json& line = chatContainer.front();
    return platform::toText(line.is_object() && line.contains(key) ? line[key] : Json());
  };
  const bool duel = FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL;
  // While comments are off a spectator's comment is not shown, then or
  // later: it leaves the queue at once, so that it never holds up the
  // players' lines behind it.
  while (!duel && !isOpenFightComment && !chatContainer.empty() && ifWatcherInFight(field("srcuuid")))
    chatContainer.pop_front();
  if (chatContainer.empty()) return;
  const std::string message = field("message");
  int side = 1;
  // Side 0 is the player and side 1 the opponent. A friend duel names the sender by srcuid, the
  // other live types by srcuuid.
  if (duel) {
    side = field("srcuid") == user::UserInfo::getInstance().userInfoVo.Uid ? 0 : 1;
  } else {
    const std::string src = field("srcuuid");
    if (ifWatcherInFight(src)) {
      screen.addComment(message);
      chatContainer.pop_front();
      return;
    }
    side = src == getPlayerUuid() ? 0 : 1;
  }
  // A busy bubble keeps the line for a later tick.
  if (screen.ifChatPanelIsShowing(side)) return;
  screen.showChat(side, message);
  chatContainer.pop_front();
}

void FightController::showResult() {
  FightScreen* screen = fightView.get();
  // The state machine is put to rest before anything is shown, so later ticks do not reach
  // closeAction and ask for the result again.
  actionIdx = 0;
  actionStatus = STATE_NONE;
  roundIdx = 0;
  roundStatus = STATE_NONE;
  pastEnd_ = false;
  if (!screen) return;
  FightInfo& info = FightInfo::getInstance();
  // A friend duel's result waits for the fight-over notice to go out.
  const bool show = info.type != FightInfo::FIGHT_TYPE_MANUAL || !hooks().pvpFightOver ||
                    hooks().pvpFightOver(user::UserInfo::getInstance().userInfoVo.Uid);
  if (show) screen->showFightResult();
  if (hooks().fightGuideResult) hooks().fightGuideResult();
  if (hooks().setMonitor && hooks().stageById && info.type == FightInfo::FIGHT_TYPE_STAGE) {
    static const std::pair<const char*, int> points[] = {{"1", 113}, {"2", 121}, {"3", 128}};
    for (const auto& [stageId, point] : points) {
      if (info.curStageId != stageId) continue;
      const stage::StageVo* stage = hooks().stageById(stageId);
      if (stage && stage->FinishedStage == 1) hooks().setMonitor(point);
    }
  }
}

// Ends playback like showResult, but goes straight to the result without the fight-over notice,
// the guide or the monitor points.
void FightController::skipToResult() {
  actionIdx = 0;
  roundIdx = 0;
  actionStatus = STATE_NONE;
  roundStatus = STATE_NONE;
  pastEnd_ = false;
  if (FightScreen* screen = fightView.get()) screen->showFightResult();
}

void FightController::onActionHandler(FightEvent& event) {
  FightScreen* screen = fightView.get();
  if (!screen) return;
  const std::string& type = event.type();
  if (type == FightEvent::FIGHT_FINISH_SINGLE_CARD_MOVE) {
    // While the player is choosing, a landed card must not close the action, or the choice would
    // end with it.
    if (actionStatus == STATE_ACTION_SELECT) {
      if (screen->selectCardState == 2) {
        screen->playerCardRegion().resetFightCardPos();
        screen->selectCardState = 0;
      }
      if (hooks().fightGuideCardLanded) hooks().fightGuideCardLanded();
    } else {
      actionStatus = STATE_ACTION_CLOSE;
    }
  } else if (type == FightEvent::FIGHT_FINISH_MULTI_CARD_MOVE) {
    if (!bothIdle(*screen)) return;
    if (actionStatus == STATE_ACTION_SELECT || actionStatus == STATE_ACTION_RESET_POS)
      actionStatus = STATE_ACTION_CLOSE;
    else
      roundStatus = STATE_ROUND_INIT;
  } else if (type == FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT) {
    if (runeEffectPlaying) {
      runeEffectPlaying = false;
      // actionIdx has not moved, so INIT parses the same action again, now that the rune's effect
      // is over.
      actionStatus = STATE_ACTION_INIT;
    } else {
      actionStatus = STATE_ACTION_CLOSE;
    }
  } else if (type == FightEvent::FIGHT_AREA_CHANGED) {
    FightScreenRegion& player = screen->playerCardRegion();
    if (screen->isSelectCard && player.animationStatus == FightScreenRegion::ANIMATION_NONE) {
      roundStatus = STATE_ACTION_SELECT;
      actionStatus = STATE_ACTION_SELECT;
      // The card is placed after the area has moved; until then tmp_Card and select_EmptyIdx hold
      // the card and its place.
      if (FightScreenCard* card = screen->tmp_Card.get())
        player.addSelectCardToFightPos(*card, screen->select_EmptyIdx);
      screen->selectCardState = 1;
    } else if (bothIdle(*screen)) {
      roundStatus = STATE_ROUND_INIT;
    }
  } else if (type == FightEvent::FIGHT_CARD_REGION_ANIMATION_OVER) {
    if (bothIdle(*screen)) actionStatus = STATE_ACTION_CLOSE;
  } else if (type == FightEvent::FIGHT_ROUND_CHANGE_OVER) {
    actionStatus = STATE_ACTION_CLOSE;
  }
}

}  // namespace card::fight
