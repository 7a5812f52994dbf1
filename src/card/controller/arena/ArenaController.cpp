/*
 * Keeps one arena screen at a time and drives it from three sides: the player's actions, the
 * answers to requests and the frame update. showUI goes through init, which closes whatever was
 * open and registers the handlers with the arena model; hideUI goes through dispose, which undoes
 * both. Apart from the dungeon entry, an action only asks a model, and the result comes back later
 * through a handler that sets the list screen's state before filling its rows. The countdowns live
 * in the models, so the tick and the answers work on the same numbers. A tick may close the
 * screen, so a list screen pointer taken before it must be fetched again.
 */
#include "card/controller/arena/ArenaController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/controller/dialog/DialogController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/user/TalkingDataManager.h"
#include "card/model/user/UserInfo.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/view/arena/ThiefInfoBar.h"
#include "card/view/award/AwardPopUp.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/HookRegistry.h"

namespace card::arena {

using platform::Json;
using platform::member;

namespace {
constexpr const char* kLog = "arena";
ArenaInfo& arenaModel() { return ArenaInfo::getInstance(); }
ThiefInfo& thiefModel() { return ThiefInfo::getInstance(); }
// Handed out by reference, so a change such as the one to RankTimes in getBuyCountResult lands in
// the shared profile itself.
user::UserInfoVo& profile() { return user::UserInfo::getInstance().userInfoVo; }

// The answer's data[key] as a list of rows; anything else gives none.
std::vector<Json> rowsOf(const Json& answer, const char* key) {
  std::vector<Json> rows;
  const Json& list = member(member(answer, "data"), key);
  if (list.is_array())
    for (const Json& row : list) rows.push_back(row);
  return rows;
}

// The diamonds a purchase answer names (missing or not a number: 0).
int32_t spentOf(const Json& answer) { return platform::toInt32(member(member(answer, "data"), "Cash")); }

// The same, each row given the cross-server reward row's mark.
void appendMarked(std::vector<Json>& rows, const Json& answer, const char* key, int mark) {
  // rowsOf returns copies, so marking a row leaves the answer as it was.
  for (Json row : rowsOf(answer, key)) {
    // An "rt" the row already carried is overwritten. A row that is not an object takes no mark
    // but still joins the list.
    if (row.is_object()) row["rt"] = mark;
    rows.push_back(std::move(row));
  }
}
}  // namespace

ArenaController::Hooks& ArenaController::hooks() {
  // Local to the function, so it is built on first use and does not depend on the order in which
  // static objects of other source files are initialised.
  static Hooks h;
  return h;
}

// Replaces the whole set: a hook left empty in h is empty afterwards, even if it was set before.
void ArenaController::setHooks(Hooks h) { hooks() = std::move(h); }

namespace {
using ListedHooks = ArenaController::Hooks;
// Only the initialiser matters: it lists the hooks by name at program start. Nothing reads the
// flag itself, hence maybe_unused.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "ArenaController", &ArenaController::hooks,
    {
        RIA_HOOK(ListedHooks, cardTournament),
        RIA_HOOK(ListedHooks, corpsBattle),
        RIA_HOOK(ListedHooks, arenaReplays),
        RIA_HOOK(ListedHooks, factionReplays),
        RIA_HOOK(ListedHooks, factionRank),
        RIA_HOOK(ListedHooks, myFactionRank),
        RIA_HOOK(ListedHooks, tsbRankRewards),
        RIA_HOOK(ListedHooks, tsbWinLoseRewards),
        RIA_HOOK(ListedHooks, tsbRank),
        RIA_HOOK(ListedHooks, arenaGuideAtRankFight),
        RIA_HOOK(ListedHooks, museGuideDue),
        RIA_HOOK(ListedHooks, startMuseGuide),
        // Empty puts the screen on the application's main clip.
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
    });
}  // namespace

void ArenaController::run(const std::function<void()>& hook, const char* what) {
  if (hook) {
    hook();
  } else {
    platform::Log::debug(kLog, std::string(what) + " is not part of this client yet");
  }
}

const ria::ActionTable<ArenaController>& ArenaController::actions() {
  static const ria::ActionTable<ArenaController> table{
      RIA_OP(openFreeFightAction),
      RIA_OP(openRankFightAction),
      RIA_OP(openDungeonAction),
      RIA_OP(openRankAction),
      RIA_OP(openMyRankAction),
      RIA_OP(addCountAction),
      RIA_OP(clearRankFightTimeAction),
      RIA_OP(clearFreeFightTimeAction),
      RIA_OP(openThievesListAction),
      RIA_OP(getThiefRewardsAction),
      RIA_OP(clearThievesFightTimeAction),
      RIA_OP(openGveBossListAction),
      RIA_OP(openGveBossDetailAction),
      RIA_OP(clearGveFightTimeAction),
      RIA_OP(openGveRankAction),
      RIA_OP(openMyGveRankAction),
      RIA_OP(openGveLegionRankAction),
      RIA_OP(openGveMyLegionRankAction),
  };
  return table;
}

ArenaController::ArenaController() = default;

// The model forgets the registrations of a controller that is gone.
ArenaController::~ArenaController() = default;

platform::DisplayObjectContainer* ArenaController::mainClip() const {
  // A hook that is set decides alone: if it returns null there is no fall back to the dialog's
  // clip, and showUI then puts the screen on no clip.
  if (hooks().mainClip) return hooks().mainClip();
  return dialog::DialogController::mainClip();
}

ArenaUI* ArenaController::arenaUI() const { return arenaView ? arenaView->arenaUI : nullptr; }

// --- the screen ---

void ArenaController::init() {
  // The screen closed last is shown again, renewed to what a new one shows;
  // an open screen is closed and kept for the next opening in its place.
  std::unique_ptr<ArenaView> again = std::move(spare_);
  // The spare had to be moved out before this call, because dispose puts the screen that was open
  // into the same slot. With A open and B spare, B is shown next and A becomes the spare.
  dispose();
  if (again) {
    again->renew();
    arenaView.adopt(std::move(again));
  }
  arenaView.make()->setContainer(this);
  arenaInfo = &arenaModel();
  // The handlers capture this and are registered under it as key, which dispose uses to remove
  // them. As dispose has just run, reopening does not register them twice.
  arenaInfo->addDataHandler(ArenaInfo::GET_FREE_FIGHT_COMPETITORS, this,
                            [this](const Json& a) { freeFightHandler(a); });
  arenaInfo->addDataHandler(ArenaInfo::GET_RANK_FIGHT_COMPETITORS, this,
                            [this](const Json& a) { rankFightHandler(a); });
  arenaInfo->addDataHandler(ArenaInfo::GET_RANK_COMPETITORS, this, [this](const Json& a) { rankHandler(a); });
}

// Also works with no screen open, which init relies on: then only the handlers are removed.
void ArenaController::dispose() {
  if (ArenaView* view = arenaView.get()) {
    // Kept only while this hub still owns it: a screen that another feature
    // took off the display (the corps battle parks it with the lobby) is
    // emptied and forgotten, and that feature drops it.
    std::unique_ptr<ArenaView> kept = view->reusable() ? arenaView.release() : nullptr;
    // The screen is either parked for the next opening or, when it cannot be reused or was not
    // released to this hub, disposed of and dropped for good.
    if (kept) {
      kept->park();
      // At most one spare is held. An older one is handed to the runtime to be released later;
      // without a runtime the assignment below destroys it at once.
      if (spare_)
        if (auto* rt = platform::Runtime::currentOrNull())
          rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(spare_)));
      spare_ = std::move(kept);
    } else {
      view->dispose();
      arenaView.drop();
    }
  }
  // Set again here because dispose can run before init has ever filled the pointer, as it does
  // within the first init.
  arenaInfo = &arenaModel();
  arenaInfo->removeDataHandler(ArenaInfo::GET_FREE_FIGHT_COMPETITORS, this);
  arenaInfo->removeDataHandler(ArenaInfo::GET_RANK_FIGHT_COMPETITORS, this);
  arenaInfo->removeDataHandler(ArenaInfo::GET_RANK_COMPETITORS, this);
}

void ArenaController::showUI(int state) {
  // Gives a screen in its starting state even if one is already open, so whatever the old one
  // showed is gone and the caller has to fill the list after this.
  init();
  platform::DisplayObjectContainer* main = mainClip();
  if (main && !arenaView.onDisplay()) arenaView.putOn(main);
  arenaView->show();
  arenaView->arenaUI->setStatus(state);
  // The slideshow of the battle that led here stays in front.
  if (award::AwardPopUp* popup = fight::RewardSlideshow::awardPopUp(); popup && main) main->addChild(popup);
}

void ArenaController::hideUI() {
  if (ArenaView* view = arenaView.get()) {
    arenaView.takeOff();
    view->hide();
  }
  // Runs even when there was no screen, so the model's handlers are removed in either case.
  dispose();
}

bool ArenaController::checkGuide(const Json& progress, int level) {
  // From the guide level on, the record decides. {"9": "0"} and an array of nine elements, which
  // has no index 9, both give true; {"9": 1} gives false. A record that is neither object nor
  // array counts as having no entry.
  if (level < kGuideLevel) return false;
  const Json* entry = nullptr;
  if (progress.is_object()) {
    auto it = progress.find(std::to_string(kGuideEntry));
    if (it != progress.end()) entry = &*it;
  } else if (progress.is_array() && progress.size() > static_cast<size_t>(kGuideEntry)) {
    entry = &progress[kGuideEntry];
  }
  if (!entry || entry->is_null()) return true;
  if (entry->is_string()) return entry->get<std::string>().empty() || entry->get<std::string>() == "0";
  if (entry->is_number()) return entry->get<double>() == 0;
  // Any other kind of value, such as an object or an array, counts as progress made.
  return false;
}

// --- the tick ---

void ArenaController::update() {
  ArenaUI* ui = arenaUI();
  // Without a screen the clock is not read and preTime stays put, so after a second or more closed
  // the first frame of a new screen ticks at once.
  if (!ui) return;
  curTime = platform::Runtime::current().wallMs();
  if (curTime - preTime >= kTickMs) {
    // One second per tick, however long it has been: time without a
    // screen, or in a long frame, is not made up.
    tick();
    // Set to the present time, not moved on by kTickMs. With preTime 5000 and a frame at 8200 one
    // tick runs and the next is due at 9200, so the counters go down by 1, not 3.
    preTime = curTime;
  }
  // Fetched again because the tick may have closed the screen through hideUI, when a thief is
  // caught or has fled; the earlier pointer must not be used after that.
  ui = arenaUI();
  if (!ui) return;
  if (ui->verticalAchSlide) {
    ui->verticalAchSlide->update();
    // The detail bar gets its frame call only while a list slide exists as well.
    if (ui->thiefDetailBar) ui->thiefDetailBar->enterFrameHandler();
  }
  ui->updatePanels();
}

void ArenaController::tick() {
  ++ticks_;
  ArenaUI* ui = arenaUI();
  if (!ui) return;
  switch (ui->status) {
    case ArenaUI::STATE_FREE_FIGHT:
    case ArenaUI::STATE_RANK_FIGHT: {
      ArenaInfo& m = arenaModel();
      // Stops at 0 and touches the label only when the number changes. The count goes down only
      // while one of these two states is on screen.
      if (m.Countdown > 0) {
        --m.Countdown;
        ui->setTime(m.Countdown);
      }
      return;
    }
    case ArenaUI::STATE_THIEF_DETAIL:
      return tickThiefDetail();
    case ArenaUI::STATE_GVE_THIEF_DETAIL:
      return tickJourneyDetail();
    case ArenaUI::STATE_THIEF_FIGHT:
    case ArenaUI::STATE_GVE_THIEF_FIGHT:
      return tickThiefLists();
    default:
      return;
  }
}

void ArenaController::tickThiefDetail() {
  ThiefInfo& m = thiefModel();
  ArenaUI* ui = arenaUI();
  if (m.Countdown2 > 0) {
    --m.Countdown2;
    ui->setTime(m.Countdown2);
  }
  ThiefInfoVo* thief = m.ThievesInfoVo.get();
  if (!thief) return;
  // Caught is tested before fled, so a thief at no health is marked as caught even when its time
  // has run out too. Nothing may use ui after hideUI, and both closing branches end the method.
  if (thief->HPCurrent <= 0) {
    thief->Status = ThievesVo::STATUS_CAUGHT;
    hideUI();
  } else if (thief->FleeTime <= 0) {
    hideUI();
  } else {
    // The test for 0 comes before the decrement, so 00 is still shown for one tick: from 2 the bar
    // shows 1, then 0, and the third tick closes the screen.
    --thief->FleeTime;
    if (ui->thiefDetailBar) ui->thiefDetailBar->setTime(thief->FleeTime);
  }
}

void ArenaController::tickJourneyDetail() {
  ThiefInfo& m = thiefModel();
  ArenaUI* ui = arenaUI();
  if (m.Countdown2 > 0) {
    --m.Countdown2;
    ui->setTime(m.Countdown2);
  }
  ThiefInfoVo* boss = m.ThievesInfoVo.get();
  if (!boss) return;
  // Unlike a caught thief, a beaten boss is only marked; the method goes on to the flee time and
  // leaves the screen open.
  if (boss->HPCurrent <= 0) boss->Status = ThievesVo::STATUS_CAUGHT;
  // A boss stays on screen; its flee time goes on below 0 ("00:00").
  boss->FleeTime = platform::minus32(boss->FleeTime, 1);
  if (ui->thiefDetailBar) ui->thiefDetailBar->setTime(boss->FleeTime);
}

void ArenaController::tickThiefLists() {
  ThiefInfo& m = thiefModel();
  ArenaUI* ui = arenaUI();
  if (m.Countdown2 > 0) --m.Countdown2;
  // Written on every tick, also at 0, and before the slide test, so the cooldown shows even when
  // there is no list.
  ui->setTime(m.Countdown2);
  if (!ui->verticalAchSlide) return;
  // Only the slide's current items are refreshed, and items that are not thief rows are passed
  // over.
  for (platform::DisplayObject* item : ui->verticalAchSlide->currentItems)
    if (auto* row = dynamic_cast<ThiefInfoBar*>(item)) row->updateData();
}

// --- actions ---

void ArenaController::openFreeFightAction() { arenaModel().requestCompetitorsOfFreeFight(); }
void ArenaController::openRankFightAction() { arenaModel().requestCompetitorsOfRankFight(); }
// Opens another feature's view directly, whereas the other actions here hand over to a model.
void ArenaController::openDungeonAction() { dungeons::DungeonsController::getInstance().openDungeonsMainView(); }
void ArenaController::openRankAction(int start, int amount) { arenaModel().requestUsersRank(start, amount); }
void ArenaController::openMyRankAction(int amount) { arenaModel().requestMyRank(amount); }
void ArenaController::addCountAction() { arenaModel().requestBuyRankFightCount(); }
void ArenaController::clearRankFightTimeAction() { arenaModel().requestBuyRankFightTime(); }
void ArenaController::clearFreeFightTimeAction() { arenaModel().requestBuyFreeFightTime(); }
void ArenaController::openThievesListAction() { thiefModel().requestThievesList(); }
void ArenaController::getThiefRewardsAction(int userThievesId) { thiefModel().requestThievesReward(userThievesId); }
void ArenaController::clearThievesFightTimeAction() { thiefModel().buyThievesTime(); }
void ArenaController::openGveBossListAction() { thiefModel().requestGveBossList(); }
void ArenaController::openGveBossDetailAction(const std::string& journeyId) {
  thiefModel().requestGveBossDetail(journeyId);
}
void ArenaController::clearGveFightTimeAction() { thiefModel().requestGveClearCD(); }
void ArenaController::openGveRankAction(int start, int amount) { thiefModel().requestGvePointRank(start, amount); }
void ArenaController::openMyGveRankAction(int amount) { thiefModel().requestMyGvePointRank(amount); }
void ArenaController::openGveLegionRankAction(int start, int amount) {
  thiefModel().requestGveLegionPointRank(start, amount);
}
void ArenaController::openGveMyLegionRankAction(int amount) { thiefModel().requestMyLegionGvePointRank(amount); }

// --- answers ---

void ArenaController::rivals(int state) {
  ArenaUI* ui = arenaUI();
  // The screen closed before the answer came: nothing is drawn.
  if (!ui) return;
  ui->setStatus(state);
  // The three handlers below ignore their answer and draw from the model's competitors, so the
  // model must have filled that list before it calls them.
  ui->updatePlayerInfoBar(arenaModel().competitors);
}

void ArenaController::freeFightHandler(const Json&) { rivals(ArenaUI::STATE_FREE_FIGHT); }
void ArenaController::rankFightHandler(const Json&) { rivals(ArenaUI::STATE_RANK_FIGHT); }
void ArenaController::rankHandler(const Json&) { rivals(ArenaUI::STATE_RANK); }

int32_t ArenaController::cashAfterPurchase(int32_t cash, const Json& answer) {
  // With 100 diamonds and data.Cash 30 this gives 70; with 20 it gives 0.
  return std::max(0, platform::minus32(cash, spentOf(answer)));
}

void ArenaController::getBuyCountResult(const Json& answer) {
  user::UserInfoVo& p = profile();
  // The profile is changed whether or not the screen is still open; only the label depends on it.
  p.RankTimes = platform::plus32(p.RankTimes, 1);
  if (ArenaUI* ui = arenaUI()) ui->setChallengeNum(p.RankTimes);
  const int32_t cash = cashAfterPurchase(p.Cash, answer);
  user::TalkingDataManager::getInstance().expense("排位战次数", spentOf(answer));
  const Json& cost = member(member(answer, "data"), "Cost");
  // The answer's Cash is the amount spent, while its Cost goes to the arena model's Cash. A
  // missing or zero Cost keeps the value the model had.
  if (!cost.is_null() && platform::toNumber(cost) != 0) arenaModel().Cash = platform::toInt32(cost);
  user::UserInfo::getInstance().updateUserCash(cash);
}

void ArenaController::getBuyTimeResult(const Json& answer) {
  // Both the model and the label have to be cleared: the tick would go on counting from an old
  // Countdown, and at 0 it no longer writes the label.
  arenaModel().Countdown = 0;
  if (ArenaUI* ui = arenaUI()) ui->setTime(0);
  user::TalkingDataManager::getInstance().expense("排位战倒计时", spentOf(answer));
  user::UserInfo::getInstance().updateUserCash(cashAfterPurchase(profile().Cash, answer));
}

void ArenaController::responseArenaRankReward(const Json& answer) {
  ArenaUI* ui = arenaUI();
  // This list is drawn only into a screen that is already open, unlike the four below, which open
  // one themselves.
  if (!ui) return;
  ui->setStatus(ArenaUI::STATE_ARENA_RANK_REWARD);
  ui->updateVerticalAchSlide(rowsOf(answer, "rankList"));
  ui->updateArenaRankRewardTitle(platform::toText(member(member(answer, "data"), "Rank")));
}

void ArenaController::responseDwarfShopRank(const Json& answer) {
  showUI(ArenaUI::STATE_DWARFSHOP_RANK);
  // No null test is needed, as showUI has just used the same list screen to set its state.
  arenaUI()->updateVerticalAchSlide(rowsOf(answer, "rankList"));
}

void ArenaController::responseDwarfShopRankReward(const Json& answer) {
  showUI(ArenaUI::STATE_DWARFSHOP_RANK_REWARD);
  arenaUI()->updateVerticalAchSlide(rowsOf(answer, "rankRewardList"));
  arenaUI()->updateRankRewardTitle(platform::toText(member(member(answer, "data"), "point")));
}

void ArenaController::responseTSBRankReward(const Json& answer) {
  showUI(ArenaUI::STATE_TSB_RANK_REWARD);
  std::vector<Json> rows;
  // The marks tell the kinds of reward row apart in the shared list: 2 here, 0 for a win and 1 for
  // a loss in the method below.
  appendMarked(rows, answer, "rankReward", 2);
  arenaUI()->updateVerticalAchSlide(rows);
}

void ArenaController::responseTSBWinAndLoseReward(const Json& answer) {
  showUI(ArenaUI::STATE_TSB_WIN_LOSE_REWARD);
  std::vector<Json> rows;
  // Wins go in before losses and the order is kept: two win rows and one loss row give a list
  // marked 0, 0, 1.
  appendMarked(rows, answer, "winReward", 0);
  appendMarked(rows, answer, "failReward", 1);
  arenaUI()->updateVerticalAchSlide(rows);
}

}  // namespace card::arena
