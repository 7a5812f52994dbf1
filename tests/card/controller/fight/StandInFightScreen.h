/*
 * Takes the place of the real screen on the controller's side of the interface: it accepts the
 * same calls, keeps what they set in public members and answers with the same events. Time passes
 * only through updateHandler and goNextRound, which count their calls against one shared delay.
 * The screen owns the log and the delay, and its cards and regions hold plain pointers to them, so
 * it must stay at one address and outlive them. Event senders clear their running state before
 * dispatching, because a listener may start the next animation from inside the event.
 */
#pragma once
// A battle screen without pictures for the playback's tests, fuzz target
// and benchmark: every animation the playback starts ends by its FightEvent
// after a set number of ticks (0: on the next tick), and each call that
// changes the board is written to a log, so a battle can be followed and
// checked without the real screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/controller/fight/FightController.h"
#include "card/view/fight/FightScreen.h"
#include "card/vo/fight/RuneData.h"

namespace fight_standin {

using card::fight::FightEvent;
using card::fight::FightScreen;
using card::fight::FightScreenCard;
using card::fight::FightScreenRegion;
using card::fight::FightTarget;

using Log = std::vector<std::string>;

class StandInCard : public FightScreenCard {
 public:
  // The log is borrowed and may be null, which turns logging off for this card.
  StandInCard(Log* log) : log_(log) {}
  int32_t attackNow = 0;
  int32_t hpNow = 0;
  bool posed = false;
  // Stays -1 until setCardFrame is called.
  int32_t frameRace = -1;

  void attack() override { posed = true; }
  void reset() override { posed = false; }
  void atkChanged(int32_t value) override {
    // The value is a change, not a new total, and the result stops at zero: 3 with a change of -5
    // gives 0. The log still shows -5, so it tells what was asked for rather than what was left.
    attackNow = std::max(0, attackNow + value);
    if (log_) log_->push_back("atk " + UUID + " " + std::to_string(value));
  }
  void hpChanged(int32_t value) override {
    hpNow = std::max(0, hpNow + value);
    if (log_) log_->push_back("hp " + UUID + " " + std::to_string(value));
  }
  void resetData() override {
    // The numbers are read from cardVo after the base reset, and a card without one gets zeros.
    // Nothing is logged, so a reset does not look like damage or healing.
    FightScreenCard::resetData();
    attackNow = cardVo ? cardVo->Attack : 0;
    hpNow = cardVo ? cardVo->HP : 0;
  }

 private:
  Log* log_;
};

// One side of the board. The overrides let the base class do the real move first and then note it,
// so the log follows the order in which the board changed.
class StandInRegion : public FightScreenRegion {
 public:
  // The delay is taken by pointer, so a later setDelay on the screen also reaches an animation
  // that is already running.
  StandInRegion(std::string side, Log* log, const int* delay) : side_(std::move(side)), log_(log), delay_(delay) {}

  void createCard(FightScreenCard& card) override {
    FightScreenRegion::createCard(card);
    note("deck", card.UUID);
  }
  void addCardToReadyPos(FightScreenCard& card, int32_t i) override {
    FightScreenRegion::addCardToReadyPos(card, i);
    note("hand", card.UUID, std::to_string(i));
  }
  void addCardToFightPos(FightScreenCard& card, int32_t i) override {
    FightScreenRegion::addCardToFightPos(card, i);
    note("field", card.UUID, std::to_string(i));
  }
  void addSelectCardToFightPos(FightScreenCard& card, int32_t i) override {
    FightScreenRegion::addSelectCardToFightPos(card, i);
    note("chosen", card.UUID, std::to_string(i));
  }
  void cardToTomb(FightScreenCard& card) override {
    FightScreenRegion::cardToTomb(card);
    note("tomb", card.UUID);
  }
  void cardToStack(FightScreenCard& card) override {
    FightScreenRegion::cardToStack(card);
    note("stack", card.UUID);
  }
  void callBackCard(FightScreenCard& card) override {
    FightScreenRegion::callBackCard(card);
    note("revive", card.UUID);
  }
  void cardDisappear(FightScreenCard& card) override {
    FightScreenRegion::cardDisappear(card);
    // The card stays on the board until its fade ends in updateHandler. A weak reference is kept
    // because the card may be deleted before then.
    fading_.push_back(&card);
    note("vanish", card.UUID);
  }
  void setFightCardCircle(int32_t first) override {
    FightScreenRegion::setFightCardCircle(first);
    note("page", std::to_string(first));
  }
  void resetFightCardPos() override {
    FightScreenRegion::resetFightCardPos();
    // Only counted, not logged, so regrouping adds no lines to a log that a test compares.
    ++regroups;
  }
  void heroHpChanged(int32_t value) override {
    FightScreenRegion::heroHpChanged(value);
    note("hero", std::to_string(value));
  }
  void setRuneSkillEffect(const std::string& uuid, double power, bool active, bool grey) override {
    // Holds the last power reported for each rune; earlier values are overwritten.
    runePower[uuid] = power;
    (void)active;
    (void)grey;
  }

  // Ends the running animation once it has been stepped for the set delay.
  void updateHandler() override {
    if (animationStatus == ANIMATION_NONE) {
      // Idle ticks do not count, so the next animation gets its full delay.
      ticks_ = 0;
      return;
    }
    // With a delay of 0 the first step ends the animation. With 2, the first two steps return here
    // and the third ends it.
    if (ticks_++ < *delay_) return;
    ticks_ = 0;
    const int status = animationStatus;
    // Cleared before the event goes out. Clearing it afterwards would wipe out an animation that a
    // listener had just started.
    animationStatus = ANIMATION_NONE;
    // Faded cards are removed before the event, so listeners already see the board without them.
    // Cards deleted meanwhile or without a parent are skipped.
    if (status == ANIMATION_CARD_EFFECT) {
      // Faded cards leave the board.
      for (auto& ref : fading_)
        if (auto* c = ref.get(); c && c->parent()) c->parent()->removeChild(c);
      fading_.clear();
    }
    // Moves and area changes have their own end events; any other status, the card effect
    // included, ends with the general one.
    const char* name = status == ANIMATION_SINGLE_CARD_MOVE    ? FightEvent::FIGHT_FINISH_SINGLE_CARD_MOVE
                       : status == ANIMATION_RESET_CARD_POS    ? FightEvent::FIGHT_FINISH_MULTI_CARD_MOVE
                       : status == ANIMATION_CHANGE_FIGHT_AREA ? FightEvent::FIGHT_AREA_CHANGED
                                                               : FightEvent::FIGHT_CARD_REGION_ANIMATION_OVER;
    FightEvent e(name);
    dispatchEvent(e);
  }

  std::map<std::string, double> runePower;
  int regroups = 0;

 private:
  // The side and the words, joined by spaces; nothing is built unless
  // the log is on.
  template <class... P>
  void note(const P&... words) {
    if (!log_) return;
    // Numbers must come in through std::to_string, since adding an int to a string would append a
    // single character with that code.
    std::string s = side_;
    ((s += ' ', s += words), ...);
    log_->push_back(std::move(s));
  }
  std::string side_;
  Log* log_;
  const int* delay_;
  int ticks_ = 0;
  std::vector<platform::WeakRef<FightScreenCard>> fading_;
};

class StandInFightScreen : public FightScreen {
 public:
  // delay: ticks an animation runs before its end is reported; logging off
  // keeps a benchmark free of text work.
  explicit StandInFightScreen(int delay = 0, bool logging = true) : delay_(delay) {
    Log* log = logging ? &log_ : nullptr;
    logOn_ = logging;
    // A hidden parent that owns cards from makeCard until a region takes them over.
    store_ = addNew<platform::Sprite>();
    store_->setVisible(false);
    opponent_ = addChild(std::make_unique<StandInRegion>("top", log, &delay_));
    player_ = addChild(std::make_unique<StandInRegion>("low", log, &delay_));
  }

  FightScreenRegion& playerCardRegion() override { return *player_; }
  FightScreenRegion& opponentCardRegion() override { return *opponent_; }
  StandInRegion& player() { return *player_; }
  StandInRegion& opponent() { return *opponent_; }

  FightScreenCard* makeCard(std::shared_ptr<card::card::CardVo> cardVo) override {
    // The returned pointer does not own the card. Its attack and hp stay at 0 until resetData
    // copies them from cardVo.
    auto* card = store_->addChild(std::make_unique<StandInCard>(logOn_ ? &log_ : nullptr));
    card->cardVo = std::move(cardVo);
    card->setVisible(false);
    return card;
  }
  void setCardFrame(FightScreenCard& card, int32_t race, int32_t evolution) override {
    (void)evolution;
    // The cast is unchecked, so only cards made by makeCard may be passed in.
    static_cast<StandInCard&>(card).frameRace = race;
  }
  void initFightSetting(bool opponentFirst, bool autoFight) override {
    this->opponentFirst = opponentFirst;
    autoGreyed = autoFight;
  }
  void updateHandler() override {
    // The regions run first, the player's before the opponent's. A skill effect that a listener
    // starts during their events gets its first tick in this same call, and with a delay of 0 it
    // also ends in it.
    player_->updateHandler();
    opponent_->updateHandler();
    // Ticks count only while an effect runs, because the second test is not evaluated otherwise.
    if (effectRunning_ && effectTicks_++ >= delay_) {
      effectRunning_ = false;
      effectTicks_ = 0;
      FightEvent e(FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT);
      dispatchEvent(e);
    }
  }
  void goNextRound() override {
    // Counts its own calls, so the caller must repeat the call until the event comes: once with a
    // delay of 0, three times with 2.
    if (roundTicks_++ < delay_) return;
    roundTicks_ = 0;
    ++roundsTurned;
    note("round");
    FightEvent e(FightEvent::FIGHT_ROUND_CHANGE_OVER);
    dispatchEvent(e);
  }
  void setAutoFight(bool greyed) override { autoGreyed = greyed; }
  void setSkipEnable(bool shown) override { skipShown = shown; }
  bool isSkipShown() const override { return skipShown; }
  void showAttackButton(bool shown) override { attackShown = shown; }
  void showEndButton(bool shown) override { endShown = shown; }
  void showShineFrame(bool on) override { shining = on; }
  void clearReadyCardCache() override {
    selectReadyCard.clear();
    shining = false;
  }
  // Only stores the result. It counts as shown, and is logged, when showFightResult is called
  // later.
  void setFightResult(bool win, const card::fight::RewardArray& rewards, const std::string& text) override {
    hasResult = true;
    resultWin = win;
    resultRewards = rewards;
    resultText = text;
  }
  void setPeakednessWarResult(int32_t first, int32_t second, const std::string& winner,
                              const std::string& loser) override {
    peak = {std::to_string(first), std::to_string(second), winner, loser};
  }
  void showFightResult() override {
    // Without a stored result the call does nothing, so the controller is not paused either.
    if (!hasResult) return;
    resultShown = true;
    note(std::string("result ") + (resultWin ? "win" : "loss"));
    card::fight::FightController::getInstance().isPause = true;
  }
  // Live battles: the turn bar, whose turn the buttons show and the head
  // marks, each mark as "deposit <id>", "offline <id>" or "surrender <id>".
  void showDealLoading(int kind) override { dealLoading = kind; }
  void hideDealLoading() override { dealLoading = -1; }
  void exchangePlayerRound(bool ownTurn) override { ownTurnLook = ownTurn; }
  void setDepositIcon(const std::string& id, bool shown) override { mark("deposit " + id, shown); }
  void setDisconnectionIcon(const std::string& id, bool shown) override { mark("offline " + id, shown); }
  void setSurrenderIcon(const std::string& id) override { mark("surrender " + id, true); }
  bool ifHasSomeOneSurrender() const override {
    // Compares the start of the text only, so the id after the word does not matter.
    for (const auto& m : marks)
      if (m.rfind("surrender ", 0) == 0) return true;
    return false;
  }
  void resetCurrentFightStatus(const platform::Json& data) override { restoredFrom = data; }
  int dealLoading = -1;
  bool ownTurnLook = false;
  std::vector<std::string> marks;
  platform::Json restoredFrom;
  void mark(const std::string& m, bool shown) {
    // The old entry is removed first, so showing a mark twice lists it once, now at the end.
    // Hiding a mark that is not there changes nothing.
    std::erase(marks, m);
    if (shown) marks.push_back(m);
  }
  void showRuneInfo(const card::card::RuneVo& rune) override { runeInfo = rune.RuneName; }
  void hideRuneInfo() override { runeInfo.clear(); }
  void initEffects(const std::vector<std::shared_ptr<card::card::CardVo>>& cards,
                   const std::vector<card::fight::RuneData*>& runes) override {
    effectCards = cards.size();
    effectRunes = runes.size();
  }
  void showSkillEffect(const std::string& name, const std::vector<FightTarget>& targets, bool wholeScreen) override {
    // Starting an effect while another runs restarts the count, and a single end event is sent for
    // both. This happens before the logging check, since the playback needs the event even with
    // logging off.
    effectRunning_ = true;
    effectTicks_ = 0;
    if (!logOn_) return;
    std::string s = wholeScreen ? "clip " : "effect ";
    s += name;
    for (const auto& t : targets) {
      s += ' ';
      // A target without a live card is written as a hero: lowhero if its ball belongs to the
      // player's region, tophero in any other case.
      s += t.card.get() ? t.card->UUID : t.hpBallOf == player_ ? "lowhero" : "tophero";
    }
    note(s);
  }
  void showBuffEffect(int32_t buff, const std::vector<FightTarget>& targets) override {
    std::string s = "buff ";
    s += std::to_string(buff);
    for (const auto& t : targets)
      if (t.card.get()) {
        s += ' ';
        s += t.card->UUID;
        // Kept even with logging off, so tests can ask which buffs are shown. Showing the same
        // buff twice on a card adds two entries, and stopBuffEffect removes both.
        buffs.push_back(t.card->UUID + ":" + std::to_string(buff));
      }
    note(s);
  }
  void stopBuffEffect(int32_t buff, FightScreenCard& card) override {
    if (logOn_) {
      std::string s = "unbuff ";
      s += std::to_string(buff);
      s += ' ';
      s += card.UUID;
      note(s);
    }
    std::erase(buffs, card.UUID + ":" + std::to_string(buff));
  }
  void stopAllBuffEffect(FightScreenCard& card) override {
    // The colon belongs to the prefix: without it, clearing card atk_1 would also drop the entry
    // atk_10:3.
    std::erase_if(buffs, [&](const std::string& b) { return b.rfind(card.UUID + ":", 0) == 0; });
  }
  void clearEffectCache() override { ++cacheClears; }
  // Only sets a flag, so a test can still read the screen's state afterwards.
  void dispose() override { disposed = true; }

  // Raises the player's request as the buttons do.
  void request(int isManual) {
    FightEvent e(FightEvent::FIGHT_REQUEST_ROUND_DATA);
    e.isManual = isManual;
    // The chosen cards travel in the event in the order in which they were selected.
    for (auto& c : selectReadyCard) e.cardList.push_back(c);
    dispatchEvent(e);
  }
  void tapResult() {
    FightEvent e(FightEvent::FIGHT_CLICK_RESULT);
    dispatchEvent(e);
  }

  const Log& log() const { return log_; }
  void setDelay(int d) { delay_ = d; }

  bool opponentFirst = false;
  bool autoGreyed = false;
  bool skipShown = false;
  bool attackShown = false;
  bool endShown = false;
  bool shining = false;
  bool hasResult = false;
  bool resultWin = false;
  bool resultShown = false;
  bool disposed = false;
  card::fight::RewardArray resultRewards;
  std::string resultText;
  std::vector<std::string> peak;
  std::string runeInfo;
  std::vector<std::string> buffs;
  size_t effectCards = 0;
  size_t effectRunes = 0;
  int roundsTurned = 0;
  int cacheClears = 0;

 private:
  void note(const std::string& s) {
    if (logOn_) log_.push_back(s);
  }
  // The regions read this through a pointer, so it must stay a member of the screen.
  int delay_;
  bool logOn_ = true;
  Log log_;
  // This and the two region pointers do not own anything; the objects belong to the screen as its
  // children.
  platform::Sprite* store_ = nullptr;
  StandInRegion* player_ = nullptr;
  StandInRegion* opponent_ = nullptr;
  bool effectRunning_ = false;
  int effectTicks_ = 0;
  int roundTicks_ = 0;
};

}  // namespace fight_standin
