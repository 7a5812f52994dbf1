// The list screen's taps: every button by state, the fights, the way back
// by state, and the price dialogs of a bought challenge and of a cooldown
// clear.
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/friends/FriendController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/Sounds.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/ArenaView.h"
#include "card/vo/arena/CompetitorVo.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"

namespace card::arena {

using config::LanConfig;
using platform::Json;

namespace {

constexpr const char* kLog = "arena";
ArenaController& hub() { return ArenaController::getInstance(); }
ArenaInfo& arenaModel() { return ArenaInfo::getInstance(); }
ThiefInfo& thiefModel() { return ThiefInfo::getInstance(); }
std::string lan(const std::string& key) { return hub()._(key); }
// The inverse of the auto-fight setting: 0 while it is on, 1 while it is off. Only the free-fight
// request carries this value; the ranked request goes without it.
int manualFlag() { return settings::SettingsInfo::getInstance().isAutoFightOpen ? 0 : 1; }

// The names onClickHandler answers to; the tabs of the cross-server title
// are known by theirs too.
bool isButton(const std::string& name) {
  // A name that is not listed here never reaches tapButton, even if a branch there tests for it,
  // so a new button needs an entry in both places.
  static const char* const names[] = {"btn_freeFight",
                                      "btn_rankFight",
                                      "btn_dungeon",
                                      "btn_melee",
                                      "btn_legion",
                                      "btn_fight",
                                      "btn_refresh",
                                      "btn_rank",
                                      "btn_report",
                                      "btn_top",
                                      "btn_myRank",
                                      "btn_rankReward",
                                      "btn_playerRank",
                                      "btn_legionRank",
                                      "btn_myLegion",
                                      "btn_LegionRankReward",
                                      "btn_watch",
                                      "btn_help",
                                      "Gve_BtnRule",
                                      "btn_loseAndWinReward",
                                      "btn_personalRankReward",
                                      "btn_WinAndLoseReward",
                                      "btn_addNum",
                                      "btn_plusTime",
                                      "btn_return"};
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

bool in(int state, std::initializer_list<int> states) {
  for (int s : states)
    if (s == state) return true;
  return false;
}

}  // namespace

// A tap can land on a picture or text inside a button, so the handler climbs from the tapped
// object through its parents until it meets a name it knows, and stops short of the screen itself.
// A target that is not a display object becomes null, which ends either loop at once.
void ArenaUI::onClickHandler(platform::Event& event) {
  auto* target = dynamic_cast<platform::DisplayObject*>(event.target());
  // While the journey-boss result shows, only its close button acts.
  if (gveFightResultShown()) {
    for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
      // The name alone is not enough: the object must also be a direct child of the result panel,
      // so a btn_close belonging to another part is passed over and the climb goes on.
      if (o->name() != "btn_close" || o->parent() != fightResultPanel_) continue;
      // Copied out before the panel is hidden, so the reward display below does not depend on what
      // hiding does to the stored result.
      const Json points = platform::member(fightResult_, "achievedPointsTarget");
      hideGveFightResult();
      thiefModel().requestGveBossList();
      // Only the fifth list can carry anything. A null there is replaced by an empty array, in
      // line with the other arguments.
      fight::FightController::getInstance().showRewards(Json::array(), Json::array(), Json::array(), Json::array(),
                                                        points.is_null() ? Json::array() : points, Json::array());
      return;
    }
    return;
  }
  // Needed although tapButton checks the view too: there the check covers only the calls by name,
  // while the branches that use hooks or models would still run without a view.
  if (!arenaView()) return;
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string name = o->name();
    if (!isButton(name)) continue;
    // The way back plays its own sound; the screen-wide tap sound is not
    // for it.
    if (name == "btn_return") event.stopPropagation();
    // One tap runs one button. The climb ends here even if the current state gives that button
    // nothing to do, so a listed name further out is not tried.
    tapButton(name);
    return;
  }
}

// Name and state are matched together, because one button serves several states: btn_rank asks for
// openMyRank in state 2 and for openGveRank in state 6. The state is copied once at the start, so
// all tests see the state in which the tap arrived. A pair without a branch falls through to the
// end and does nothing.
void ArenaUI::tapButton(const std::string& name) {
  ArenaView* view = arenaView();
  const int s = status;
  // Passes the action name and any values on to the view's callMethod, and does nothing without a
  // view. It returns nothing, which lets the branches below write "return call(...)" to act and
  // leave in one step.
  auto call = [view](const char* action, auto... values) {
    if (view) view->callMethod(action, values...);
  };
  const auto& h = ArenaController::hooks();
  if (name == "btn_freeFight" && s == STATE_MAIN) return call("openFreeFight");
  if (name == "btn_rankFight" && s == STATE_MAIN) return call("openRankFight");
  // The dungeon and the tournament judge the player's level themselves.
  if (name == "btn_dungeon" && s == STATE_MAIN) return call("openDungeon");
  if (name == "btn_melee" && s == STATE_MAIN) return ArenaController::run(h.cardTournament, "the card tournament");
  if (name == "btn_legion" && s == STATE_MAIN) return ArenaController::run(h.corpsBattle, "the corps battle");
  if (name == "btn_fight" &&
      in(s, {STATE_FREE_FIGHT, STATE_RANK_FIGHT, STATE_THIEF_FIGHT, STATE_THIEF_DETAIL, STATE_GVE_THIEF_DETAIL}))
    return fight();
  // This block and the similar ones below end in a bare return, so once the name has matched, a
  // state without an entry stops here and is not compared with the later branches.
  if (name == "btn_refresh") {
    if (s == STATE_FREE_FIGHT) return call("openFreeFight");
    if (s == STATE_THIEF_FIGHT) return call("openThievesList");
    if (s == STATE_GVE_THIEF_FIGHT) return call("openGveBossList");
    return;
  }
  if (name == "btn_rank") {
    if (s == STATE_RANK_FIGHT) return call("openMyRank", ArenaInfo::kRankPage);
    if (s == STATE_GVE_THIEF_FIGHT) return call("openGveRank", 1, ArenaInfo::kRankPage);
    return;
  }
  if (name == "btn_report") {
    if (s == STATE_RANK_FIGHT) return ArenaController::run(h.arenaReplays, "the arena's battle records");
    if (s == STATE_FACTION_BATTLE_RANK) return ArenaController::run(h.factionReplays, "the faction battle's records");
    return;
  }
  if (name == "btn_top") {
    if (s == STATE_RANK) return call("openRank", 1, ArenaInfo::kRankPage);
    if (s == STATE_GVE_RANK) return call("openGveRank", 1, ArenaInfo::kRankPage);
    if (s == STATE_GVE_LEGION_RANK) return call("openGveLegionRank", 1, ArenaInfo::kRankPage);
    if (s == STATE_FACTION_BATTLE_RANK || s == STATE_TSB_BATTLE_RANK) {
      // This hook takes an argument, so it is called directly instead of being handed to run. When
      // it is not set, run gets a null hook with the same label that btn_myRank uses.
      if (h.factionRank) return h.factionRank(1);
      return ArenaController::run(nullptr, "the faction ranking");
    }
    if (s == STATE_DWARFSHOP_RANK) return arenaModel().getDwarfShopRanks();
    return;
  }
  if (name == "btn_myRank") {
    if (s == STATE_RANK) return call("openMyRank", ArenaInfo::kRankPage);
    if (s == STATE_GVE_RANK) return call("openMyGveRank", ArenaInfo::kRankPage);
    if (s == STATE_FACTION_BATTLE_RANK || s == STATE_TSB_BATTLE_RANK)
      return ArenaController::run(h.myFactionRank, "the faction ranking");
    // The flag is the only difference from the request btn_top sends in this state.
    if (s == STATE_DWARFSHOP_RANK) return arenaModel().getDwarfShopRanks(true);
    return;
  }
  if (name == "btn_rankReward") {
    // The arena's own reward list is requested through the thief model, like the journey-boss
    // ones; only the dwarf-shop rewards come from the arena model.
    if (s == STATE_RANK) return thiefModel().requestArenaRankReward();
    if (s == STATE_GVE_RANK) return thiefModel().requestGvePointReward();
    if (s == STATE_DWARFSHOP_RANK) return arenaModel().getDwarfShopRankRewards();
    return;
  }
  // Both tabs act in either ranking, so the player can switch between the two, and a tap on the
  // tab already open asks for its list again.
  if (in(s, {STATE_GVE_RANK, STATE_GVE_LEGION_RANK})) {
    if (name == "btn_playerRank") return call("openGveRank", 1, ArenaInfo::kRankPage);
    if (name == "btn_legionRank") return call("openGveLegionRank", 1, ArenaInfo::kRankPage);
  }
  if (s == STATE_GVE_LEGION_RANK) {
    if (name == "btn_myLegion") return call("openGveMyLegionRank", ArenaInfo::kRankPage);
    if (name == "btn_LegionRankReward") return thiefModel().requestGveLegionPointReward();
  }
  if (name == "btn_watch" && s == STATE_GVE_THIEF_FIGHT) {
    const auto& bosses = thiefModel().gveBossList;
    // The selected index is kept apart from the model's list, so it is checked against the list as
    // it is now. With three bosses, 0 to 2 pass and 3 is dropped; a negative index stops at the
    // first test, before the cast to an unsigned type. An empty list lets nothing through.
    if (currentIdx < 0 || static_cast<size_t>(currentIdx) >= bosses.size()) return;
    // The id travels as text here and in requestGveBossFight, while requestThievesFight takes the
    // field as it is.
    return call("openGveBossDetail", std::to_string(bosses[currentIdx].UserThievesId));
  }
  if (name == "btn_help" && in(s, {STATE_THIEF_DETAIL, STATE_GVE_THIEF_DETAIL}))
    return friends::FriendController::getInstance().getAddListAction();
  if (name == "Gve_BtnRule" && s == STATE_GVE_THIEF_DETAIL) return thiefModel().getGveRules();
  if (in(s, {STATE_TSB_RANK_REWARD, STATE_TSB_WIN_LOSE_REWARD})) {
    if (name == "btn_loseAndWinReward") return ArenaController::run(h.tsbWinLoseRewards, "the cross-server rewards");
    if (name == "btn_personalRankReward") return ArenaController::run(h.tsbRankRewards, "the cross-server rewards");
  }
  if (name == "btn_WinAndLoseReward" && s == STATE_TSB_BATTLE_RANK)
    return ArenaController::run(h.tsbWinLoseRewards, "the cross-server rewards");
  if (name == "btn_addNum" && s == STATE_RANK_FIGHT) return buyChallenge();
  // These are exactly the states for which clearCooldown has a case; a state added to one needs
  // adding to the other.
  if (name == "btn_plusTime" &&
      in(s, {STATE_FREE_FIGHT, STATE_RANK_FIGHT, STATE_THIEF_FIGHT, STATE_THIEF_DETAIL, STATE_GVE_THIEF_DETAIL}))
    return clearCooldown();
  // The return button is not tied to a state here, since goBack chooses by state itself. The
  // closing sound follows whichever way it took.
  if (name == "btn_return") {
    goBack();
    resource::Sounds::playSound(resource::Sounds::CLOSE_VIEW);
  }
}

// Starts the fight that belongs to the current state. The list states find the opponent through
// currentIdx, and the two detail states take the record the thief model holds. Thief and boss
// fights set the shared FightInfo type before sending their request; the rival fights leave that
// type alone here.
void ArenaUI::fight() {
  switch (status) {
    case STATE_FREE_FIGHT:
    case STATE_RANK_FIGHT: {
      const auto& rivals = arenaModel().competitors;
      // No rival chosen (an empty list): there is nobody to fight.
      if (currentIdx < 0 || static_cast<size_t>(currentIdx) >= rivals.size()) {
        platform::Log::debug(kLog, "no rival is chosen; no fight is asked for");
        return;
      }
      const CompetitorVo& rival = rivals[currentIdx];
      // A free fight names the rival by Uid, while the ranked request further down names the
      // opponent by Rank.
      if (status == STATE_FREE_FIGHT) return arenaModel().requestFreeFight(rival.Uid, manualFlag());
      // The ranked list can hold the player's own entry, which must not be fought. The player's
      // Uid is stored as text, so the rival's is converted before the two are compared.
      if (std::to_string(rival.Uid) == user::UserInfo::getInstance().userInfoVo.Uid) {
        dialog::DialogController::getInstance().showInfo(lan("rankFightWarning"), std::vector<std::string>{"OK"});
        return;
      }
      return arenaModel().requestRankFight(rival.Rank);
    }
    case STATE_THIEF_FIGHT: {
      const auto& thieves = thiefModel().ThievesList;
      if (currentIdx < 0 || static_cast<size_t>(currentIdx) >= thieves.size()) return;
      const ThievesVo& thief = thieves[currentIdx];
      // Either sign is enough to refuse: a thief with 0 health left is turned away even if its
      // status does not say caught yet.
      if (thief.Status == ThievesVo::STATUS_CAUGHT || thief.HPCurrent <= 0) {
        dialog::DialogController::getInstance().showTip(lan("thiefHasCatched"));
        return;
      }
      fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_THIEF;
      return thiefModel().requestThievesFight(thief.UserThievesId);
    }
    case STATE_THIEF_DETAIL:
    case STATE_GVE_THIEF_DETAIL: {
      // Thief and journey-boss details share this one record, so the state, not the record,
      // decides which fight type and request are used. While the record is empty nothing is sent.
      const auto& target = thiefModel().ThievesInfoVo;
      if (!target) return;
      if (status == STATE_THIEF_DETAIL) {
        fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_THIEF_DETAIL;
        return thiefModel().requestThievesFight(target->UserThievesId);
      }
      fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_GVE_FIGHT;
      return thiefModel().requestGveBossFight(std::to_string(target->UserThievesId));
    }
    default:
      return;
  }
}

// Leads back step by step: from state 10 it asks for the journey-boss ranking, from 9 for the boss
// list, and from 6 it closes the arena. Most steps request the earlier list again; only states 1
// and 2 set the new state directly. All twenty states have a case, so the default is left for -1.
void ArenaUI::goBack() {
  ArenaView* view = arenaView();
  auto call = [view](const char* action, auto... values) {
    if (view) view->callMethod(action, values...);
  };
  const auto& h = ArenaController::hooks();
  // Cleared before the switch, while status still holds the state being left, so whatever follows
  // starts without the old rows.
  clearVerticalAchSlide();
  switch (status) {
    case STATE_MAIN:
    case STATE_THIEF_FIGHT:
    case STATE_THIEF_DETAIL:
    case STATE_GVE_THIEF_FIGHT:
    case STATE_FACTION_BATTLE_RANK:
    case STATE_TSB_BATTLE_RANK:
    case STATE_DWARFSHOP_RANK:
      return hub().hideUI();
    case STATE_FREE_FIGHT:
    case STATE_RANK_FIGHT:
      setStatus(STATE_MAIN);
      // An unset hook counts as not due. When the tutorial is due, the arena hub just shown is
      // left again: back to the main view, then the arena closed, and only then the tutorial
      // started.
      if (h.museGuideDue && h.museGuideDue()) {
        main::MainController::getInstance().backToMainView();
        hub().hideUI();
        ArenaController::run(h.startMuseGuide, "the meditation tutorial");
      }
      return;
    case STATE_RANK:
      return call("openRankFight");
    case STATE_GVE_THIEF_DETAIL:
    case STATE_GVE_FRIEND_CONTRIBUTION:
    case STATE_GVE_RANK:
    case STATE_GVE_LEGION_RANK:
      return call("openGveBossList");
    case STATE_GVE_RANK_REWARD:
      return call("openGveRank", 1, ArenaInfo::kRankPage);
    case STATE_GVE_LEGION_RANK_REWARD:
      return call("openGveLegionRank", 1, ArenaInfo::kRankPage);
    case STATE_ARENA_RANK_REWARD:
      // Goes back by openMyRank even if the rewards were opened from the list that btn_top had
      // asked for.
      return call("openMyRank", ArenaInfo::kRankPage);
    case STATE_TSB_RANK_REWARD:
    case STATE_TSB_WIN_LOSE_REWARD:
      return ArenaController::run(h.tsbRank, "the cross-server ranking");
    case STATE_DWARFSHOP_RANK_REWARD:
      return arenaModel().getDwarfShopRanks();
    default:
      return;
  }
}

// Shows the price from the arena model's Cash and buys only on OK. PAY leads to the purchase view
// instead, and any other answer does nothing. The callback captures nothing of this screen and
// reaches the hub through its singleton, so it can run after the screen has gone.
void ArenaUI::buyChallenge() {
  const std::string text = LanConfig::replace(lan("addChallengeNum"), arenaModel().Cash);
  dialog::DialogController::getInstance().showInfo(text, std::vector<std::string>{"OK", "CANCEL", "PAY"},
                                                   [](const std::string& button) {
                                                     if (button == "OK") return hub().addCountAction();
                                                     if (button == "PAY")
                                                       shop::ShopController::getInstance().openPurchaseViewAction();
                                                   });
}

// Picks the remaining seconds and the matching hub action by state, works out a price, and sends
// the action only once the player confirms. Free and ranked fights read the arena model's
// Countdown; thieves and journey bosses read the thief model's Countdown2.
void ArenaUI::clearCooldown() {
  ThiefInfo& thieves = thiefModel();
  double seconds = 0;
  // Settled when the dialog opens, so a change of state before the answer cannot turn the
  // confirmation into clearing a different cooldown.
  void (ArenaController::*action)() = nullptr;
  switch (status) {
    case STATE_RANK_FIGHT:
      seconds = arenaModel().Countdown;
      action = &ArenaController::clearRankFightTimeAction;
      break;
    case STATE_FREE_FIGHT:
      seconds = arenaModel().Countdown;
      action = &ArenaController::clearFreeFightTimeAction;
      break;
    case STATE_THIEF_FIGHT:
    case STATE_THIEF_DETAIL:
      seconds = thieves.Countdown2;
      action = &ArenaController::clearThievesFightTimeAction;
      break;
    case STATE_GVE_THIEF_DETAIL:
      // With no cooldown left there is nothing to clear, so neither a dialog nor a tip appears.
      if (thieves.Countdown2 == 0) return;
      seconds = thieves.Countdown2;
      action = &ArenaController::clearGveFightTimeAction;
      break;
    default:
      return;
  }
  // Worked out once, when the button is tapped: the figure in the dialog does not fall while it
  // stays open, and the hub action is called without it.
  const std::optional<int> price = cooldownPrice(status, seconds, thieves.GveTimeCost, thieves.GveCashCost);
  if (!price) {
    // The server gave no clearing rate: nothing to offer or send.
    dialog::DialogController::getInstance().showTip(lan("clearCoolTimeUnknown"));
    return;
  }
  dialog::DialogController::getInstance().showInfo(LanConfig::replace(lan("clearCoolTime"), *price),
                                                   std::vector<std::string>{"OK", "CANCEL", "PAY"},
                                                   [action](const std::string& button) {
                                                     // Only the member pointer is captured, not this
                                                     // screen; the hub is looked up when the answer
                                                     // comes.
                                                     if (button == "OK") return (hub().*action)();
                                                     if (button == "PAY")
                                                       shop::ShopController::getInstance().openPurchaseViewAction();
                                                   });
}

}  // namespace card::arena
