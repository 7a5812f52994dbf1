/*
 * Turns a battle answer from the server into a running battle on a screen that a hook makes. An
 * answer passes through initFightData, init, createFightCard and startFight in that order, and the
 * rounds that follow a choice come in through initManualFightData, which extends the fightVo
 * already held. FightInfo's type must be set beforehand, because it decides where the record sits
 * in the answer, which side the viewer takes and whether a timer or the rendered frames drive
 * updateRoundHandler. The side chosen, isAttack, then steers the win flag, the panels and the turn
 * order. fightView does not own the screen, so methods test it again before use.
 */
#include "card/controller/fight/FightController.h"

#include <nlohmann/json.hpp>

#include "CardMain.h"
#include "card/config/UrlConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/LiveIdentity.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/Sounds.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/TimerEvent.h"
#include "platform/ports/DeviceInfo.h"
#include "platform/ports/Ports.h"
#include "platform/time/Timer.h"
#include "ria/utils/HookRegistry.h"

namespace card::fight {

using platform::Json;
using platform::member;

namespace {
constexpr const char* kLog = "fight";

// The store is a function-local static, so it exists from its first use, whatever the order in
// which static objects are initialised.
FightController::Hooks& hookStore() {
  static FightController::Hooks hooks;
  return hooks;
}

// The device table of the speed control: the first identifier found in the
// system's description decides; none found allows it.
struct DeviceRow {
  // Matched as a case-sensitive substring of the system description, not as a whole word.
  const char* id;
  bool allowed;
};
constexpr DeviceRow kDevices[] = {
    {"i386", true},       {"x86_64", true},     {"Windows 8", true}, {"iPod1,1", false},   {"iPod2,1", false},
    {"iPod3,1", false},   {"iPod4,1", false},   {"iPod5,1", false},  {"iPhone1,1", false}, {"iPhone1,2", false},
    {"iPhone2,1", false}, {"iPhone3,1", false}, {"iPhone4,1", true}, {"iPhone5,1", true},  {"iPhone5,2", true},
    {"iPhone5,3", true},  {"iPhone5,4", true},  {"iPhone6,1", true}, {"iPhone6,2", true},  {"iPhone7,2", true},
    {"iPhone7,1", true},  {"iPad1,1", false},   {"iPad2,1", true},   {"iPad2,2", true},    {"iPad2,3", true},
    {"iPad2,4", true},    {"iPad3,1", true},    {"iPad3,2", true},   {"iPad3,3", true},    {"iPad3,4", true},
    {"iPad3,5", true},    {"iPad3,6", true},    {"iPad2,5", true},   {"iPad2,6", true},    {"iPad2,7", true},
    {"iPad4,1", true},    {"iPad4,2", true},    {"iPad4,4", true},   {"iPad4,5", true},
};
// Adding or removing a row stops the build until this count is changed with it.
static_assert(sizeof(kDevices) / sizeof(kDevices[0]) == 39);
}  // namespace

namespace {
using ListedHooks = FightController::Hooks;
// Initialising this constant is what performs the registration at program start; its value is not
// read, hence maybe_unused. Every member of Hooks has a row here, so a new hook needs one as well.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "FightController", &hookStore,
    {
        RIA_HOOK(ListedHooks, makeScreen),
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainMc),
        RIA_HOOK(ListedHooks, stageById),
        RIA_HOOK_OR_DEFAULT(ListedHooks, hideFeatureScreens),
        RIA_HOOK_OR_DEFAULT(ListedHooks, wayBack),
        RIA_HOOK(ListedHooks, isUserLevelUp),
        RIA_HOOK(ListedHooks, closeEntryGuide),
        RIA_HOOK(ListedHooks, initFightGuide),
        RIA_HOOK(ListedHooks, fightGuideChoice),
        RIA_HOOK(ListedHooks, fightGuideCardLanded),
        RIA_HOOK(ListedHooks, fightGuideRoundClose),
        RIA_HOOK(ListedHooks, fightGuideResult),
        RIA_HOOK(ListedHooks, afterExitGuide),
        RIA_HOOK(ListedHooks, interstitialAd),
        RIA_HOOK(ListedHooks, setMonitor),
        RIA_HOOK(ListedHooks, setUserEnergy),
        RIA_HOOK(ListedHooks, spendRankAttempt),
        RIA_HOOK(ListedHooks, mission),
        RIA_HOOK_OR_DEFAULT(ListedHooks, showRewards),
        RIA_HOOK(ListedHooks, playStatusSynchronization),
        RIA_HOOK(ListedHooks, pvpFightOver),
        RIA_HOOK(ListedHooks, fightSynchronization),
        RIA_HOOK(ListedHooks, dealStatusSynchronization),
        RIA_HOOK(ListedHooks, showInviteWaiting),
        RIA_HOOK(ListedHooks, hideInviteWaiting),
        RIA_HOOK(ListedHooks, invitesChanged),
        RIA_HOOK_OR_DEFAULT(ListedHooks, showMessage),
        RIA_HOOK(ListedHooks, battleConnectionHost),
    });
}  // namespace

// Replaces the whole set: a hook left empty in the argument becomes empty here even if it was set
// before. To change a single hook, assign to it through hooks().
void FightController::setHooks(Hooks hooks) { hookStore() = std::move(hooks); }
FightController::Hooks& FightController::hooks() { return hookStore(); }

bool FightController::speedAllowedFor(const std::string& osText) {
  // The order of the rows decides, not the order within the text: a description holding both
  // "iPod1,1" and "i386" is allowed, because the i386 row comes first.
  for (const auto& row : kDevices)
    if (osText.find(row.id) != std::string::npos) return row.allowed;
  return true;
}

// Decided once at construction; later code reads the flag and not the device table.
FightController::FightController() { isSupportFightSpeed = speedAllowedFor(platform::Ports::deviceInfo().osText()); }

FightController::~FightController() = default;

bool FightController::isManualFight() const { return FightInfo::isLiveType(FightInfo::getInstance().type); }

std::string FightController::getPlayerUuid() const {
  // A spectator takes the identity of the side on view, so the result follows isAttack. Until a
  // record is held there is no side to take, and the own identity is returned.
  if (FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL_TYPE3 && fightVo)
    return isAttack == 1 ? fightVo->AttackPlayer.UUID : fightVo->DefendPlayer.UUID;
  return getMyUuid();
}

std::string FightController::getMyUuid() const {
  // A replay ignores the connection host even while one is held, and so falls through to
  // LiveIdentity::own().
  const std::string host = hooks().battleConnectionHost && FightInfo::getInstance().type !=
                                                               FightInfo::FIGHT_TYPE_MANUAL_VIDEO
                               ? hooks().battleConnectionHost()
                               : std::string();
  if (host.empty()) return LiveIdentity::own();
  // Host and Uid are joined without a separator: host "h1" and Uid "42" give "h142". The result is
  // compared with the UUIDs of the record, so the form has to match exactly.
  return host + user::UserInfo::getInstance().userInfoVo.Uid;
}

bool FightController::isWatchingFight() const {
  return FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL_TYPE3;
}

bool FightController::ifWatcherInFight(const std::string& uuid) const {
  // Without a record there are no sides to compare with, so nobody counts as a watcher.
  if (FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL_VIDEO || !fightVo) return false;
  return uuid != fightVo->AttackPlayer.UUID && uuid != fightVo->DefendPlayer.UUID;
}

// --- entry ---

void FightController::init() {
  // The screen reads these as it builds its live widgets.
  isDepositManualFight = false;
  isOpenFightComment = true;
  chatContainer.clear();
  ifMePlayFinished = false;
  ifOpponentPlayFinished = false;
  std::unique_ptr<FightScreen> screen = hooks().makeScreen ? hooks().makeScreen() : nullptr;
  // Nothing has marked the battle as open at this point, so a later record can still try again.
  // The caller recognises the failure by the empty fightView.
  if (!screen) {
    platform::Log::warn(kLog, "no battle screen could be made");
    return;
  }
  screen->setVisible(false);
  screen->setContainer(this);
  // fightView merely refers to the screen; heldScreen_ owns it until startFight hands it to the
  // display container.
  fightView = screen.get();
  heldScreen_ = std::move(screen);
  // From here on both forms of initFightData drop any further record.
  battleOpen_ = true;
  isPause = false;
  actionStatus = STATE_NONE;
  roundStatus = STATE_NONE;
  actionIdx = 0;
  roundIdx = 0;
  runeEffectPlaying = false;
  moveFightAreaPage = true;
  pastEnd_ = false;
  autoPending_ = false;
  rewardArray.reset();
  resultText.clear();
  allFightCards.clear();
  allFightRunes.clear();
}

void FightController::initFightData(const Json& answer) {
  // Tested here as well as in the other overload, so that a record about to be dropped does not
  // have its rounds parsed first.
  if (battleOpen_ || fightView) return;
  const Json& record =
      FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO ? answer : member(answer, "data");
  initFightData(answer, FightVo::roundsOf(member(record, "Battle")));
}

void FightController::initFightData(const Json& answer, FightVo::Rounds rounds) {
  if (battleOpen_ || fightView) return;
  // Tested before the loading display and the hiding of the feature screens, so the player stays
  // where they were when the battle cannot be shown.
  if (!hooks().makeScreen) {
    platform::Log::warn(kLog, "a battle record arrived but there is no battle screen to play it on");
    return;
  }
  FightInfo& info = FightInfo::getInstance();
  dialog::DataLoading::show();
  if (hooks().hideFeatureScreens) {
    hooks().hideFeatureScreens();
  } else {
    stage::StageController::getInstance().hideUI();
    arena::ArenaController::getInstance().hideUI();
  }
  init();
  if (!fightView) {
    dialog::DataLoading::hide();
    return;
  }

  const Json& record = info.type == FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO ? answer : member(answer, "data");
  const std::string attackerUid = platform::toText(member(member(record, "AttackPlayer"), "Uid"));
  const std::string myUid = user::UserInfo::getInstance().userInfoVo.Uid;
  switch (info.type) {
    case FightInfo::FIGHT_TYPE_STAGE_VIDEO:
    case FightInfo::FIGHT_TYPE_CARD_FIGHT_VIDEO:
    case FightInfo::FIGHT_TYPE_DUNGEON:
    case FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO:
      // These types show the battle from the attacker's side, whoever the attacker in the record
      // is.
      isAttack = 1;
      break;
    case FightInfo::FIGHT_TYPE_TSB_BATTLE:
      teamServerBattle::TeamServerBattleController::getInstance().dispose();
      // In this mode the record's Uid carries the server root behind it, so the own Uid is
      // extended in the same way before the comparison.
      isAttack = attackerUid == myUid + config::UrlConfig::HTTPROOT ? 1 : 0;
      break;
    case FightInfo::FIGHT_TYPE_MANUAL_VIDEO:
      isAttack = platform::toText(member(member(record, "AttackPlayer"), "UUID")) == getPlayerUuid() ? 1 : 0;
      break;
    case FightInfo::FIGHT_TYPE_MANUAL_TYPE1:
    case FightInfo::FIGHT_TYPE_MANUAL_TYPE2:
    case FightInfo::FIGHT_TYPE_MANUAL_TYPE3:
      // Uses getMyUuid because getPlayerUuid answers a spectator from isAttack and fightVo, the
      // very values being set here. A spectator who is not the attacker therefore gets 0 and sees
      // the battle from the defender's side.
      isAttack = platform::toText(member(member(record, "AttackPlayer"), "UUID")) == getMyUuid() ? 1 : 0;
      break;
    default:
      // The test for an empty text keeps a record without an attacker Uid from matching an own Uid
      // that is empty too.
      isAttack = !attackerUid.empty() && attackerUid == myUid ? 1 : 0;
      break;
  }

  fightVo = FightVo::fromRecord(record);
  // A record without rounds starts as the player's own turn.
  const bool opponentFirst = !rounds.empty() && (rounds.front()->isAttack ? 1 : 0) != isAttack;
  // A live battle starts with the automatic mode off: both players choose.
  fightView->initFightSetting(opponentFirst,
                              !isManualFight() && settings::SettingsInfo::getInstance().isAutoFightOpen);
  // The rounds are moved away only now because opponentFirst had to read the first of them. With
  // isAttack 0 and a first round marked as the attacker's, 1 differs from 0 and the opponent
  // starts.
  fightVo->appendRounds(std::move(rounds));

  // Both the winner and the viewer's side count: a defender's victory is a win only when isAttack
  // is 0.
  isWin = (fightVo->Win == FightVo::WIN_ATTACKER && isAttack == 1) ||
          (fightVo->Win == FightVo::WIN_DEFENDER && isAttack == 0);
  if (isWin && hooks().interstitialAd) hooks().interstitialAd();

  prepareResult(record, false);
  createFightCard(fightVo);
  // createFightCard has run startFight and its guide hook by now, so the screen is looked up again
  // before the buttons are set.
  if (!fightView) return;
  applyButtons();
  dialog::DataLoading::hide();
  fightView->showEndButton(true);
  if (hooks().closeEntryGuide) hooks().closeEntryGuide();
  // A live battle is stepped once per rendered frame, never by the speed
  // timer of recorded battles.
  if (isManualFight()) {
    disposeTimer();
    liveFrame();
  } else {
    startTimer();
  }
}

void FightController::applyButtons() {
  FightScreen* screen = fightView.get();
  if (!screen || !fightVo) return;
  // Once the server has named a winner there is nothing left to choose, so the battle plays by
  // itself and may become skippable. Outside debug mode, an ordinary stage fight still cannot be
  // skipped, while a monster counter-attack can.
  const bool decided = fightVo->Win != FightVo::WIN_UNDECIDED;
  screen->setAutoFight(decided);
  // Live battles never skip: both players play them out.
  screen->setSkipEnable(decided && !isManualFight() && (CardMain::DEBUG_MODE ||
                                    FightInfo::getInstance().type != FightInfo::FIGHT_TYPE_STAGE || isMonsterAttack));
}

void FightController::initManualFightData(const Json& answer) {
  if (!fightVo) return;
  initManualFightData(answer, FightVo::roundsOf(member(member(answer, "data"), "Battle")));
}

void FightController::initManualFightData(const Json& answer, FightVo::Rounds rounds) {
  FightScreen* screen = fightView.get();
  if (!fightVo) return;
  // Cleared before the status is looked at, since a failed answer also ends the wait for the
  // request.
  autoPending_ = false;
  if (platform::toInt32(member(answer, "status")) != 1) {
    // A failed continuation leaves the choice where it was; after an auto
    // request the buttons come back so the player can send again.
    if (screen && fightVo->Win == FightVo::WIN_UNDECIDED) screen->setAutoFight(false);
    return;
  }
  const Json& data = member(answer, "data");
  if (screen) screen->showShineFrame(false);
  fightVo->appendRounds(std::move(rounds));
  // Win is taken from each continuation, so the battle stays open to further choices until one of
  // them brings a decision.
  fightVo->Win = platform::toInt32(member(data, "Win"));
  isWin = (fightVo->Win == FightVo::WIN_ATTACKER && isAttack == 1) ||
          (fightVo->Win == FightVo::WIN_DEFENDER && isAttack == 0);
  prepareResult(data, true);
  // Releases the state machine from its wait for the player. In any other state an action is still
  // under way and must end by its own event, so the state is left alone.
  if (actionStatus == STATE_ACTION_SELECT) actionStatus = STATE_ACTION_CLOSE;
  // The rounds and the result above are taken in even without a screen; only the display work is
  // left out.
  if (!screen) return;
  screen->clearReadyCardCache();
  applyButtons();
  screen->showAttackButton(false);
  // Reads whether the skip button is shown, which applyButtons has just settled, so the two calls
  // must keep this order.
  screen->showEndButton(!screen->isSkipShown());
  screen->isSelectCard = false;
}

void FightController::startFight() {
  FightScreen* screen = fightView.get();
  if (!screen) return;
  screen->setVisible(true);
  addListeners();
  screen->hideRuneInfo();
  platform::DisplayObjectContainer* main = hooks().mainMc ? hooks().mainMc() : dialog::DialogController::mainClip();
  // Ownership passes to the display container here. With no container the controller goes on
  // holding the screen, and once it has been handed over a repeated call adds nothing.
  if (main && heldScreen_) main->addChild(std::move(heldScreen_));
  if (auto* stage = screen->stage()) stage->setQuality("low");
  if (hooks().initFightGuide) hooks().initFightGuide();
  resource::Sounds::stopSounds();
  resource::Sounds::playMusic(resource::Sounds::BATTLE_MUSIC, -1);
}

void FightController::addListeners() {
  FightScreen* screen = fightView.get();
  if (!screen) return;
  // Drops the earlier registrations first; otherwise a second call would deliver each event twice
  // and move the state machine on two steps.
  removeListeners();
  // Each of these events reports that something on the screen has finished, and all of them go to
  // the one handler that advances the action state.
  for (const char* name : {FightEvent::FIGHT_FINISH_SINGLE_CARD_MOVE, FightEvent::FIGHT_FINISH_MULTI_CARD_MOVE,
                           FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT, FightEvent::FIGHT_CARD_REGION_ANIMATION_OVER,
                           FightEvent::FIGHT_ROUND_CHANGE_OVER, FightEvent::FIGHT_AREA_CHANGED}) {
    listeners_.push_back(screen->addEventListener(name, [this](platform::Event& e) {
      if (auto* fe = e.as<FightEvent>()) onActionHandler(*fe);
    }));
  }
  listeners_.push_back(screen->addEventListener(FightEvent::FIGHT_RESET_CARD_POS, [this](platform::Event&) {
    // Looks the screen up when the event arrives instead of capturing the pointer, which may no
    // longer be valid by then.
    if (FightScreen* s = fightView.get()) {
      s->playerCardRegion().resetFightCardPos();
      s->playerCardRegion().resetReadyCardPos();
    }
  }));
  listeners_.push_back(screen->addEventListener(FightEvent::FIGHT_REQUEST_ROUND_DATA, [this](platform::Event& e) {
    if (auto* fe = e.as<FightEvent>()) requestRoundData(*fe);
  }));
  listeners_.push_back(screen->addEventListener(FightEvent::FIGHT_CLICK_RESULT,
                                                [this](platform::Event& e) { exitFight(e.as<FightEvent>()); }));
}

void FightController::removeListeners() {
  FightScreen* screen = fightView.get();
  if (screen)
    for (auto id : listeners_) screen->removeEventListener(id);
  // The ids belong to the screen they were registered on, so they are dropped even when that
  // screen is already gone.
  listeners_.clear();
}

// Works through both sides of the record, making or refreshing one screen card per UUID, then
// fills the two panels from the viewer's point of view and starts the battle. Screen and record
// must both be there, otherwise nothing changes.
void FightController::createFightCard(std::shared_ptr<FightVo> vo) {
  FightScreen* screen = fightView.get();
  if (!screen || !vo) return;
  fightVo = std::move(vo);
  FightInfo& info = FightInfo::getInstance();
  std::vector<std::shared_ptr<card::CardVo>> cardVos;
  // Plain pointers into runes that fightVo owns, so the list is good only while that record is
  // held.
  std::vector<RuneData*> runes;
  for (PlayerItem* side : {&fightVo->AttackPlayer, &fightVo->DefendPlayer}) {
    for (const auto& data : side->Cards) {
      if (!data) continue;
      FightScreenCard* card = cardOf(data->UUID);
      // A UUID that already has a card keeps it, and only its values are refreshed below, so
      // repeated entries do not put a second card on the screen.
      if (!card) {
        std::shared_ptr<card::CardVo> cardVo = factory::VoFactory::getInstance().getCardVo(data->CardId);
        if (!cardVo) {
          // A card the static data lacks still plays, as a blank card.
          platform::Log::warn(kLog, "battle card " + std::to_string(data->CardId) + " is not in the card table");
          cardVo = std::make_shared<card::CardVo>();
          cardVo->CardId = data->CardId;
        }
        card = info.createNewCard(cardVo, *screen);
        if (!card) continue;
        allFightCards[data->UUID] = card;
      }
      card->UUID = data->UUID;
      card->UserCardId = data->UserCardId;
      if (!card->cardVo) card->cardVo = std::make_shared<card::CardVo>();
      card::CardVo& cv = *card->cardVo;
      // The record's values replace those of the card table, because cards in a battle carry their
      // own level and strength.
      cv.Attack = data->Attack;
      cv.HP = data->HP;
      cv.Wait = data->Wait;
      cv.Level = data->Level;
      // The three optional fields are written only when the record has them; otherwise the value
      // already in cardVo stands. This has to come before setCardFrame, which is given Evolution.
      if (data->hasEvolution) cv.Evolution = data->Evolution;
      if (data->hasSkillNew) cv.SkillNew = data->SkillNew;
      if (data->hasWashTime) cv.WashTime = data->WashTime;
      card->curWait = data->Wait;
      screen->setCardFrame(*card, cv.Race, cv.Evolution);
      card->resetData();
      cardVos.push_back(card->cardVo);
    }
  }
  for (PlayerItem* side : {&fightVo->AttackPlayer, &fightVo->DefendPlayer}) {
    for (const auto& rune : side->Runes) {
      if (!rune) continue;
      // Shares ownership with the side's own list. If two runes carry the same UUID, the later one
      // is found under it.
      allFightRunes[rune->UUID] = rune;
      runes.push_back(rune.get());
    }
  }
  // The player region shows the viewer, not the attacker: with isAttack 0 the defender's data goes
  // there and the attacker's to the opponent region.
  PlayerItem& viewer = isAttack == 1 ? fightVo->AttackPlayer : fightVo->DefendPlayer;
  PlayerItem& other = isAttack == 1 ? fightVo->DefendPlayer : fightVo->AttackPlayer;
  auto setUp = [](FightScreenRegion& region, PlayerItem& side) {
    // An Avatar of 0 means none was chosen, and the icon then follows Sex: 10000 for 0, 10001 for
    // any other value.
    region.setHeadIcon(side.Avatar != 0 ? side.Avatar : (side.Sex == 0 ? 10000 : 10001));
    region.setNickName(side.NickName);
    region.setHp(side.HP);
    region.setLevel(side.Level);
    region.setRemainCardNum(side.RemainHP);
    // A record with HeroHP gives the side current health apart from its HP; without it only setHp
    // applies.
    if (side.hasHeroHP) region.setCurHp(side.HeroHP);
    std::vector<RuneData*> slots;
    // The panel takes at most four runes, and null entries use up no slot. A fifth rune gets no
    // slot but is still found in allFightRunes.
    for (const auto& rune : side.Runes)
      if (rune && slots.size() < 4) slots.push_back(rune.get());
    region.setRunes(slots);
  };
  setUp(screen->playerCardRegion(), viewer);
  setUp(screen->opponentCardRegion(), other);
  screen->initEffects(cardVos, runes);
  // Replaces the STATE_NONE that init left behind, so the first step of the clock begins by
  // setting up a round.
  roundStatus = STATE_ROUND_INIT;
  preRound = 0;
  startFight();
}

// --- clock ---

double FightController::tickDelay() const {
  // An index outside the table falls back to the slowest speed. Index 1 gives 1000 / 60, about
  // 16.7 ms between ticks.
  const size_t idx = currentSpeedIdx >= 0 && static_cast<size_t>(currentSpeedIdx) < fightSpeed.size()
                         ? static_cast<size_t>(currentSpeedIdx)
                         : 0;
  return fightSpeed[idx];
}

void FightController::startTimer() {
  // An earlier timer goes first, so that two of them never step the same battle.
  disposeTimer();
  minuteTimer_ = std::make_unique<platform::Timer>(tickDelay());
  minuteTimer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { onTick(); });
  minuteTimer_->start();
}

void FightController::disposeTimer() {
  if (!minuteTimer_) return;
  minuteTimer_->stop();
  // The timer may be dropped from inside its own tick.
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::Timer>(std::move(minuteTimer_)));
  // Matters when there is no runtime to take the timer over: it is then destroyed here. After a
  // hand-over the pointer is already empty.
  minuteTimer_.reset();
}

void FightController::changeSpeed() {
  // Without a timer, as in a live battle, the chosen index is merely kept; startTimer reads it
  // through tickDelay when a timer is next made.
  if (!minuteTimer_) return;
  minuteTimer_->setDelay(tickDelay());
  // The next tick comes after the new delay, not after the old one.
  if (minuteTimer_->running()) {
    minuteTimer_->stop();
    minuteTimer_->start();
  }
}

void FightController::nextSpeed() {
  // With three speeds the index runs 0, 1, 2 and back to 0, since 2 is not below 3 - 1.
  currentSpeedIdx = currentSpeedIdx < static_cast<int32_t>(fightSpeed.size()) - 1 ? currentSpeedIdx + 1 : 0;
  changeSpeed();
}

void FightController::onTick() { updateRoundHandler(); }

}  // namespace card::fight
