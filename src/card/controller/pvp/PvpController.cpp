/*
 * Drives the season's player-versus-player flow. openView stores the rule record, whose Schedule
 * decides whether the hall or the main screen opens. From there actions build screens, hold them
 * in HeldScreen members and ask the model for data; the answers return through the Res and set
 * methods, which generally drop them when their screen has been closed. Some screens are built
 * hidden and shown only when their answer arrives. update() steps the visible screens and counts
 * the shared rule record's RestTime down.
 */
#include "card/controller/pvp/PvpController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/pvp/PvpModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"

namespace card::pvp {

using card::ItemManager;
using config::LanConfig;
using platform::member;

namespace {

PvpModel& model() { return PvpModel::getInstance(); }

// Milliseconds from the runtime. Without a runtime it is 0, so the countdown in update() does not
// advance.
double now() {
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  return rt ? rt->now() : 0;
}

template <class T>
void updateShown(dungeons::HeldScreen<T>& screen) {
  // Screens that are held but hidden, or not connected to a stage, are not stepped.
  if (screen.onDisplay() && screen->stage()) screen->update();
}

// Wraps the pointers in std::any so that one setList serves cards and runes. The receiver has to
// cast back to exactly the same pointer type, which is why an ItemManager kind is passed beside
// the list.
std::vector<std::any> records(const std::vector<CardPtr>& cards) {
  return std::vector<std::any>(cards.begin(), cards.end());
}
std::vector<std::any> records(const std::vector<RunePtr>& runes) {
  return std::vector<std::any>(runes.begin(), runes.end());
}

}  // namespace

// A function-local static is built on first use, so the registration below can reach it during
// static initialisation, whatever the order of the source files.
PvpController::Hooks& PvpController::hooks() {
  static Hooks h;
  return h;
}

void PvpController::setHooks(Hooks h) { hooks() = std::move(h); }

namespace {
using ListedHooks = PvpController::Hooks;
// Exists for the side effect of its initialiser, which registers the hooks at program start;
// nothing reads the value.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "PvpController", &PvpController::hooks,
    {
        // Empty puts the screens on the application's main clip.
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
    });
}  // namespace

const ria::ActionTable<PvpController>& PvpController::actions() {
  static const ria::ActionTable<PvpController> table{
      RIA_OP(openMainViewAction),
      RIA_OP(closeMainViewAction),
      RIA_OP(createGroupAction),
      RIA_OP(createDeckSelectedCardAction),
      RIA_OP(createDeckOverAction),
      RIA_OP(closeCreateDeckAction),
      RIA_OP(extraCardAction),
      RIA_OP(updateExtraTimesAction),
      RIA_OP(extractCardAction),
      RIA_OP(viwerRuneAction),
      RIA_OP(openGameRuleAction),
      RIA_OP(setGameRuleAction),
      RIA_OP(closeGameRuleAction),
      RIA_OP(openDeployViewAction),
      RIA_OP(deployCardAction),
      RIA_OP(deployRuneAction),
      RIA_OP(saveGroupAction),
      RIA_OP(closeDeployViewAction),
      RIA_OP(openDeploySkillViewAction),
      RIA_OP(refreshSkillAction),
      RIA_OP(saveSkillAction),
      RIA_OP(closeDeploySkillAction),
      RIA_OP(addGroupViewAction),
      RIA_OP(closeGroupViewAction),
      RIA_OP(switchGroupAction),
      RIA_OP(resetGroupAction),
      RIA_OP(buyBattlesAction),
      RIA_OP(enterRaceAction),
      RIA_OP(raceCdOverAction),
      RIA_OP(toFightAction),
      RIA_OP(closeGameViewAction),
      RIA_OP(rankViewAction),
      RIA_OP(getMyRankDataAction),
      RIA_OP(getBattleFieldRanksAction),
      RIA_OP(rankToBottomAction),
      RIA_OP(wakeupRankSlideAction),
      RIA_OP(closeRankViewAction),
      RIA_OP(initReportViewAction),
      RIA_OP(initRevengeViewAction),
      RIA_OP(battleDataAction),
      RIA_OP(revengeAction),
      RIA_OP(reportViewCloseAction),
      RIA_OP(openFieldViewAction),
      RIA_OP(addFieldViewAction),
      RIA_OP(closeBattleFieldAction),
      RIA_OP(battleFieldSetNullAction),
      RIA_OP(battleFieldRewardAction),
      RIA_OP(openFieldRuleAction),
      RIA_OP(closeRewardViewAction),
  };
  return table;
}

platform::DisplayObjectContainer* PvpController::mainClip() const {
  // A hook that is set has the last word: its result is used as it is, with no fallback to the
  // application's clip.
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

// Before the first answer this refers to a shared null value, so callers can look up members
// without testing gameRule.
const platform::Json& PvpController::rule() const {
  static const Json none;
  return gameRule ? *gameRule : none;
}

int PvpController::schedule() const { return platform::toInt32(member(rule(), "Schedule")); }

// --- opening the season ---

void PvpController::init() {
  model().getProgress([this](const Json& answer) { openView(answer); });
}

void PvpController::openView(const Json& answer) {
  model().getUserPvpInfo();
  // Must be set before the stage is read and a screen opened, since both go through gameRule.
  // Every answer makes a new record, and a screen holding the old pointer keeps the old one until
  // it is given the new.
  gameRule = std::make_shared<Json>(member(answer, "data"));
  // The first countdown step then comes a full second after the answer.
  timeCount = now();
  const int stage = schedule();
  // Stage 1 opens the hall, 2 and 3 the main screen; any other stage opens nothing.
  if (stage == 1)
    addGroupViewAction();
  else if (stage == 2 || stage == 3)
    openMainViewAction();
  const int zone = platform::toInt32(member(rule(), "WarZone"));
  const int current = platform::toInt32(member(rule(), "NowWarZoneId"));
  // With WarZone 3 and NowWarZoneId 2 the tip names zone 2; with equal numbers there is no tip.
  if (zone > current)
    dialog::DialogController::getInstance().showTip(
        LanConfig::replace(_("pvpEnterWarZoneTips$0"), model().zoneName(current)));
}

void PvpController::update() {
  updateShown(mainView);
  updateShown(createDeck);
  updateShown(deployView);
  updateShown(groupView);
  updateShown(gameView);
  updateShown(rankView);
  updateShown(reportView);
  updateShown(runeViewer);
  updateShown(fieldView);
  updateShown(rewardView);
  // One step a frame at most, counted from the frame of the last step: a
  // late frame does not catch up.
  if (!gameRule || !gameRule->is_object()) return;
  const double t = now();
  if (t - timeCount < 1000) return;
  // A reference into the shared record, so the hall, which was given the same pointer, can read
  // the new value. The object check above matters because operator[] with a key throws on arrays
  // and strings.
  Json& rest = (*gameRule)["RestTime"];
  const int left = platform::toInt32(rest);
  if (left <= 0) return;
  // With RestTime 5 and 3200 ms passed, RestTime becomes 4 and the next second is counted from
  // now.
  timeCount = t;
  rest = left - 1;
}

// --- main screen ---

void PvpController::openMainViewAction() {
  // The old screen is dropped so that each opening starts with a fresh one.
  mainView.drop();
  mainView.make()->setContainer(this);
  mainView.putOn(mainClip());
  mainView->setData(rule());
}

void PvpController::closeMainViewAction() { mainView.drop(); }

void PvpController::createGroupAction() {
  // In stage 2 the button leads to the draft, in stage 3 straight to deployment; the empty
  // arguments mean no deck is filled in.
  const int stage = schedule();
  if (stage == 2)
    createDeckView(false);
  else if (stage == 3)
    openDeployViewAction({});
}

// --- the draft ---

void PvpController::createDeckView(bool extra) {
  if (createDeck) {
    // dispose() needs the living view, so it comes before drop(). The other screens that have a
    // dispose() are closed in this order too.
    createDeck->dispose();
    createDeck.drop();
  }
  createDeck.make(extra)->setContainer(this);
  createDeck.putOn(mainClip());
  // An extra draft starts from the cards the player already has, a normal one from the current
  // offer.
  if (extra)
    model().getPlayerCards();
  else
    model().choiceCardView();
}

void PvpController::createDeckRes(const Json& offer) {
  if (!createDeck) return;
  const std::string selected = platform::toText(member(offer, "SelectedCardIds"));
  createDeck->cardNumMax(10);
  createDeck->cardAnim(platform::toText(member(offer, "OptionalCardIds")));
  // A null list of picks is passed on as an empty string.
  createDeck->setSelectedCards(member(offer, "SelectedCardIds").is_null() ? std::string() : selected);
  // Nothing picked yet means the draft is just starting, so the rules are shown over it. Opening
  // comes before filling, because setGameRuleAction does nothing without a rule screen.
  if (member(offer, "SelectedCardIds").is_null() || selected.empty()) {
    openGameRuleAction();
    setGameRuleAction();
  }
}

void PvpController::createDeckSelectedCardAction(const CardPtr& card) {
  if (card) model().selectCard(card->CardId);
}

void PvpController::deckSelectedRes(const std::string& nextOffer) {
  if (createDeck) createDeck->selectedRes(nextOffer);
}

void PvpController::extraCardAction() { model().extraCardReq(); }

void PvpController::extraCardRes(const std::string& offer) {
  if (!createDeck) return;
  createDeck->extraCardRes(offer);
  createDeck->cardNumMax(-1);
}

// Second step of the extra draft: createDeckView(true) asks for the player's cards, this answer
// shows them and asks for the extra offer, and getExtraCardRes then sets the limit and the cards
// on offer.
void PvpController::getPlayerCardsRes(const std::string& ids) {
  if (!createDeck) return;
  model().getExtraCardReq();
  createDeck->setSelectedCards(ids);
}

void PvpController::getExtraCardRes(const std::string& offer, int extraCount) {
  if (!createDeck) return;
  createDeck->cardNumMax(extraCount);
  createDeck->setCards(offer);
}

void PvpController::createDeckOverAction(const std::string&) {
  // Deployment opens without a deck. The draft screen is not closed here; closeCreateDeckAction
  // does that.
  openDeployViewAction({});
  dialog::DialogController::getInstance().showTip(_("pvpDeployskillTips"));
}

void PvpController::closeCreateDeckAction() {
  if (!createDeck) return;
  createDeck->dispose();
  createDeck.drop();
}

void PvpController::updateExtraTimesAction(int count) {
  if (groupView) groupView->updaeExtraTimes(count);
}

void PvpController::extractCardAction() { createDeckView(true); }

void PvpController::viwerRuneAction() {
  runeViewer.drop();
  runeViewer.make()->setContainer(this);
  runeViewer.putOn(mainClip());
  // The runes are built from the ids in the season's rules, so no request is needed.
  runeViewer->setRune(PvpAnswers::staticRunes(platform::toText(member(rule(), "usableRuneIds"))));
}

// --- rules ---

void PvpController::openGameRuleAction() {
  ruleView.drop();
  ruleView.make()->setContainer(this);
  ruleView.putOn(mainClip());
}

void PvpController::setGameRuleAction() {
  if (ruleView) ruleView->setGameRule(rule());
}

void PvpController::openFieldRuleAction() {
  openGameRuleAction();
  // No test is needed, as openGameRuleAction has just made the screen.
  ruleView->setFieldRule();
}

void PvpController::closeGameRuleAction() { ruleView.drop(); }

// --- deployment and skills ---

void PvpController::openDeployViewAction(const ria::Args& args) {
  if (deployView) {
    deployView->dispose();
    deployView.drop();
  }
  PvpDeployCard* view = deployView.make();
  view->setContainer(this);
  // The deck is optional: without one the view keeps its own initial groups and groupId.
  if (auto deck = ria::argAt<std::shared_ptr<PvpDeck>>(args, 0)) {
    view->setGroups(deck->card, deck->rune);
    view->groupId = deck->groupId;
  }
  deployView.putOn(mainClip());
  // Asked last, because setDeployCards ignores an answer that finds no deployment screen.
  model().getDeployCards();
}

void PvpController::setDeployCards(const Json& cardInfos, double cost) {
  if (!deployView) return;
  // Kept so that deployCardAction can return from the rune list to the cards without asking the
  // model again.
  userCards = PvpAnswers::seasonCards(cardInfos);
  deployView->setList(records(userCards), ItemManager::CARD, cost);
}

void PvpController::deployCardAction() {
  if (deployView) deployView->setList(records(userCards), ItemManager::CARD, deployView->maxCost);
}

void PvpController::deployRuneAction() {
  if (!deployView) return;
  deployView->setList(records(PvpAnswers::seasonRunes(platform::toText(member(rule(), "usableRuneIds")))),
                      ItemManager::RUNE, deployView->maxCost);
}

// Cards are saved by UserCardId, the player's own copy, but runes by RuneId. Empty entries are
// skipped and the order is kept: cards 11, empty, 14 are sent as 11 and 14.
void PvpController::saveGroupAction(const std::vector<CardPtr>& cards, const std::vector<RunePtr>& runes, int groupId) {
  std::vector<int32_t> cardIds, runeIds;
  for (const CardPtr& c : cards)
    if (c) cardIds.push_back(c->UserCardId);
  for (const RunePtr& r : runes)
    if (r) runeIds.push_back(r->RuneId);
  model().saveCardGroup(PvpAnswers::joinIds(cardIds), PvpAnswers::joinIds(runeIds), groupId);
}

void PvpController::saveGroupRes() {
  // The hall is opened or refreshed even if the deployment screen has been closed in the meantime.
  addGroupViewAction();
  if (deployView) {
    deployView->dispose();
    deployView.drop();
  }
}

void PvpController::closeDeployViewAction() {
  const int stage = schedule();
  // In stages 2 and 3 the season's progress is asked again and openView picks the screen from the
  // new answer; in any other stage the hall opens at once.
  if (stage == 2 || stage == 3)
    init();
  else
    addGroupViewAction();
  if (deployView) {
    deployView->dispose();
    deployView.drop();
  }
}

void PvpController::openDeploySkillViewAction(const CardPtr& card) {
  if (!card) return;
  if (deploySkill) {
    deploySkill->dispose();
    deploySkill.drop();
  }
  // Only built here. It stays off the display until getDeploySkillRes brings the skills.
  deploySkill.make(PvpDeploySkill::TYPE_PVP)->setContainer(this);
  model().getDeploySkills(card->UserCardId);
  deploySkill->setCurrentCard(card);
}

void PvpController::getDeploySkillRes(const Json& offer) {
  if (!deploySkill) return;
  const Json& refresh = member(offer, "Refresh");
  // A missing Refresh is passed as -1, which keeps it apart from a real 0.
  deploySkill->setSkills(PvpAnswers::splitIds(member(offer, "Skills")), platform::toInt32(member(offer, "Cash")),
                         refresh.is_null() ? -1 : platform::toInt32(refresh));
  // The first answer finds the screen hidden, one after a refresh finds it shown; taking it off
  // first lets both go through the same putOn.
  deploySkill.takeOff();
  deploySkill.putOn(mainClip());
}

void PvpController::refreshSkillAction(const CardPtr& card, int cash) {
  if (card) model().skillRefresh(card->UserCardId, cash);
}

void PvpController::saveSkillAction(const CardPtr& card, const std::shared_ptr<const card::SkillVo>& skill) {
  if (card && skill) model().saveSkill(card->UserCardId, skill->SkillId);
}

void PvpController::saveSkillRes(int userCardId, int skillId) {
  if (deployView) deployView->saveSkillSucceed(userCardId, skillId);
  // The skill screen has to be told before closeDeploySkillAction, which disposes and drops it.
  if (deploySkill) deploySkill->deploySecceed();
  closeDeploySkillAction();
}

void PvpController::closeDeploySkillAction() {
  if (!deploySkill) return;
  deploySkill->dispose();
  deploySkill.drop();
}

void PvpController::groupViewUpdateCash() {
  if (groupView) groupView->setUpdateUserCash();
}

// --- the hall ---

void PvpController::addGroupViewAction() {
  // An open hall is reused, but it is given the rule record each time because openView may have
  // replaced it.
  if (!groupView) {
    groupView.make()->setContainer(this);
    groupView.putOn(mainClip());
  }
  groupView->setGameTime(gameRule);
  model().loadCardGroup();
}

void PvpController::setGroups(const Json& data) {
  if (!groupView) return;
  groupView->setGroupInfo(PvpAnswers::decksOf(member(data, "Groups")),
                          platform::toInt32(member(data, "DefaultGroupId")));
  groupView->setPvpInfo(member(data, "UserFightInfo"));
}

void PvpController::closeGroupViewAction() {
  if (!groupView) return;
  groupView->dispose();
  groupView.drop();
}

void PvpController::switchGroupAction(int groupId) { model().switchGroupReq(groupId); }

void PvpController::switchGroupRes() {
  if (groupView) groupView->switchGroupRes();
}

void PvpController::resetGroupAction(int cash) { model().resetCardGroup(cash); }

void PvpController::buyBattlesAction(int cash) { model().buyBattles(cash); }

// The first value is not used; the next price goes to the hall and the opponent screen, whichever
// are held.
void PvpController::buyBattlesRes(int, int nextCash) {
  if (groupView) groupView->updateBattles(nextCash);
  if (gameView) gameView->updateBattles(nextCash);
}

// --- opponents and battles ---

void PvpController::enterRaceAction() {
  // A new opponent screen stays hidden until setPlayersInfo has its data, while an existing hidden
  // one returns at once with its old content and is refreshed by the answer.
  if (!gameView)
    gameView.make()->setContainer(this);
  else if (!gameView.onDisplay())
    gameView.putOn(mainClip());
  model().getPlayers();
}

void PvpController::raceCdOverAction() { model().getPlayers(); }

void PvpController::setPlayersInfo(const Json& data) {
  if (!gameView) return;
  // The first answer swaps the hall for the opponent screen; later ones, such as after
  // raceCdOverAction, only refresh it.
  if (!gameView.onDisplay()) {
    closeGroupViewAction();
    gameView.putOn(mainClip());
  }
  gameView->setPlayers(PvpAnswers::listOf(member(data, "Opponents")));
  const Json& info = member(data, "UserFightInfo");
  gameView->setBattleInfo(info, platform::toSecondsLeft(member(info, "RecoverCD")));
  // Kept for openFieldViewAction, which uses it when no rank screen is held.
  myField = platform::toInt32(member(info, "WarZone"));
}

void PvpController::toFightAction(int opponent) { model().toFight(opponent); }

// Hides without dropping, so enterRaceAction can put the same screen back after the fight.
void PvpController::hideGameView() { gameView.takeOff(); }

void PvpController::closeGameViewAction() {
  if (!gameView) return;
  gameView->dispose();
  gameView.drop();
}

void PvpController::fightOver(int) {
  // A replay watched from the report list ends where it began.
  if (reportView.onDisplay() && reportView->stage()) return;
  user::UserInfo::getInstance().getUserInfo();
  enterRaceAction();
  // inRevenge was stored when the report screen closed; a fight begun from the revenge list
  // therefore leads back to that list.
  if (inRevenge) initRevengeViewAction();
}

// --- ranking, reports, zones and rewards ---

void PvpController::rankViewAction(int zoneId) {
  rankView.drop();
  rankView.make()->setContainer(this);
  rankView.putOn(mainClip());
  getMyRankDataAction();
  // The zone asked for stays in the view, where openFieldViewAction reads it later.
  rankView->fieldId = zoneId;
}

void PvpController::getMyRankDataAction() {
  if (!rankView) return;
  rankView->setIsMyRank(true);
  model().getMyRanks();
}

void PvpController::rankViewRes(const Json& ranks) {
  if (rankView) rankView->setRanks(ranks);
}

void PvpController::getBattleFieldRanksAction(int zoneId) {
  if (!rankView) return;
  rankView->setIsMyRank(false);
  rankView->fieldId = zoneId;
  model().getRanks(0, zoneId);
}

void PvpController::rankToBottomAction(int startRank, int zoneId) {
  model().getRanks(startRank, zoneId, [this](const Json& answer) {
    // The screen may have been dropped while the page was loading, so it is tested again when the
    // answer arrives.
    if (rankView) rankView->addRanks(member(member(answer, "data"), "Ranks"));
  });
}

void PvpController::wakeupRankSlideAction() {
  if (rankView) rankView->slideWakeup();
}

// Only hidden: the view stays held and its fieldId still decides the zone that openFieldViewAction
// passes on.
void PvpController::closeRankViewAction() { rankView.takeOff(); }

void PvpController::openReportView(bool revenge) {
  reportView.drop();
  reportView.make()->setContainer(this);
  reportView.putOn(mainClip());
  reportView->setIsRevenge(revenge);
  if (revenge)
    model().getRevengeList();
  else
    model().getReports();
}

void PvpController::initReportViewAction() { openReportView(false); }
void PvpController::initRevengeViewAction() { openReportView(true); }

void PvpController::setReports(const Json& reports) {
  if (reportView) reportView->setReports(reports);
}

void PvpController::battleDataAction(const std::string& url) { model().getFightData(url); }

void PvpController::revengeAction(int opponent) { model().revenge(opponent); }

void PvpController::reportViewCloseAction(bool revenge) {
  // fightOver reads this flag. With the report screen off the display, it also no longer takes the
  // fight for a replay.
  inRevenge = revenge;
  reportView.takeOff();
}

void PvpController::openFieldViewAction() {
  if (fieldView) fieldView->dispose();
  fieldView.drop();
  fieldView.make()->setContainer(this);
  // The rank screen's zone wins, even while that screen is hidden; otherwise it is the zone from
  // the last opponents answer. The zone screen itself appears in getFieldRes.
  fieldView->myField(rankView ? rankView->fieldId : myField);
  model().getBattleField();
}

void PvpController::getFieldRes(int maxZoneId) {
  if (!fieldView) return;
  fieldView->setBattleFields(PvpAnswers::zoneRows(maxZoneId));
  fieldView.putOn(mainClip());
}

void PvpController::closeBattleFieldAction() { fieldView.takeOff(); }

void PvpController::battleFieldSetNullAction() {
  if (fieldView) fieldView->dispose();
}

void PvpController::addFieldViewAction() { fieldView.putOn(mainClip()); }

void PvpController::battleFieldRewardAction() {
  rewardView.drop();
  // Stays hidden until rankRewardList has the rewards.
  rewardView.make()->setContainer(this);
  model().getRankRewards();
}

void PvpController::rankRewardList(const Json& rankRewards, const Json& zoneRewards) {
  if (!rewardView) return;
  rewardView.putOn(mainClip());
  // The zone screen is only hidden behind the rewards, so addFieldViewAction can put it back.
  fieldView.takeOff();
  rewardView->setRewardList(PvpAnswers::rewardRows(rankRewards, zoneRewards));
}

void PvpController::closeRewardViewAction() { rewardView.takeOff(); }

// Takes down every screen, disposing first those that have a dispose(). The season's data, such as
// gameRule and userCards, is left in place.
void PvpController::closeAll() {
  closeMainViewAction();
  closeCreateDeckAction();
  if (deployView) deployView->dispose();
  deployView.drop();
  closeDeploySkillAction();
  closeGroupViewAction();
  closeGameViewAction();
  rankView.drop();
  reportView.drop();
  ruleView.drop();
  runeViewer.drop();
  if (fieldView) fieldView->dispose();
  fieldView.drop();
  rewardView.drop();
}

}  // namespace card::pvp
