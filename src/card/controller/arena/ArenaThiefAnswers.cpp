// The answers of the thief and journey-boss requests that arrive at the
// arena hub: an exploration's result with its rewards and the thief or boss
// it turned up, the thief list and detail, the journey-boss list and detail
// with the point strip and the rules, the point rewards, the friends'
// contributions, the journey-boss rankings with their rewards, and the way
// back to a detail after its fight.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "card/controller/arena/ArenaController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/main/MainController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/main/MainUIMc.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/Gve_RuleInfoPanel.h"
#include "card/view/arena/PointExchangePanel.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/view/main/MainView.h"
#include "card/vo/arena/ExploreBonus.h"
#include "card/vo/arena/GveRewardItem.h"
#include "platform/core/Log.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"

namespace card::arena {

using platform::Json;
using platform::member;

namespace {

constexpr const char* kLog = "arena";
// Energy an exploration costs, found or not.
constexpr int32_t kExploreEnergy = 2;

ThiefInfo& thiefModel() { return ThiefInfo::getInstance(); }
const Json& dataOf(const Json& answer) { return member(answer, "data"); }

// A cooldown from an answer: whole seconds, a negative or missing one 0.
int seconds(const Json& v) { return platform::toSecondsLeft(v); }

// A figure of the profile from an answer; a missing one keeps the profile's.
int32_t figure(const Json& v) { return v.is_null() ? -1 : platform::toInt32(v); }

// The answer's data[key] as rows; anything else gives none.
std::vector<Json> rowsOf(const Json& answer, const char* key) {
  std::vector<Json> rows;
  const Json& list = member(dataOf(answer), key);
  if (list.is_array())
    for (const Json& row : list) rows.push_back(row);
  return rows;
}

// The journey boss's cooldown and clearing rate from its record.
void takeJourneyCooldown(const Json& journey) {
  ThiefInfo& m = thiefModel();
  m.Countdown2 = seconds(member(journey, "CDTime"));
  m.GveCdTimeStatus = platform::toInt32(member(journey, "CDTimeStatus"));
  const Json& rate = member(journey, "clear_cd_time");
  m.GveTimeCost = platform::toInt32(member(rate, "time"));
  m.GveCashCost = platform::toInt32(member(rate, "cash"));
}

void showLobbyThiefButton() {
  if (main::MainView* lobby = main::MainController::getInstance().mainView.get())
    if (platform::DisplayObject* button = lobby->mc_mainUI()->getChildByName("btn_thief")) button->setVisible(true);
}

}  // namespace

// --- the detail ---

namespace {
// A fresh screen showing the model's target in the detail state.
void openDetail(ArenaController& hub, int state) {
  hub.showUI();
  ArenaUI* ui = hub.arenaUI();
  if (!ui) return;
  ui->ensureThiefDetailBar()->update(thiefModel().ThievesInfoVo);
  ui->setStatus(state);
  ui->setTime(thiefModel().Countdown2);
}
}  // namespace

void ArenaController::responseExplore(const Json& answer) {
  ThiefInfo& m = thiefModel();
  const Json& d = dataOf(answer);
  m.ThievesInfoVo.reset();
  m.Countdown2 = seconds(member(d, "Countdown"));
  const ExploreBonus bonus = ExploreBonus::read(member(d, "Bonus"));

  int bossGrade = 0;
  const Json& thief = member(d, "ThievesInfo");
  const Json& journey = member(d, "JourneyInfo");
  if (thief.is_object()) {
    m.ThievesInfoVo = ThiefInfoVo::fromThief(thief);
    openDetail(*this, ArenaUI::STATE_THIEF_DETAIL);
    showLobbyThiefButton();
  } else if (journey.is_object()) {
    takeJourneyCooldown(journey);
    m.ThievesInfoVo = ThiefInfoVo::fromJourneyBoss(journey);
    bossGrade = m.ThievesInfoVo->Grade;
    openDetail(*this, ArenaUI::STATE_GVE_THIEF_DETAIL);
  }

  if (bonus.any()) {
    auto amount = [](const std::optional<int64_t>& v) { return Json(v.value_or(0)); };
    auto one = [](const std::optional<int64_t>& v) { return v ? Json::array({*v}) : Json::array(); };
    const Json values = Json::array({amount(bonus.coins), amount(bonus.exp), amount(bonus.ticket), amount(bonus.cash)});
    const int32_t exp = figure(member(d, "Exp")), prevExp = figure(member(d, "PrevExp")),
                  nextExp = figure(member(d, "NextExp")), level = figure(member(d, "UserLevel"));
    // Opened after the detail, so that it lies above it.
    fight::FightController::getInstance().showRewards(
        values, one(bonus.card), one(bonus.rune), one(bonus.chip), Json::array(), Json::array(),
        [exp, prevExp, nextExp, level] { user::UserInfo::getInstance().updateUserExp(exp, prevExp, nextExp, level); });
  }
  if (bossGrade >= 4)
    if (ArenaUI* ui = arenaUI()) ui->showGveBossEffect();

  user::UserInfo& profile = user::UserInfo::getInstance();
  profile.setUserEnergy(std::max(0, platform::minus32(profile.userInfoVo.Energy, kExploreEnergy)),
                        profile.userInfoVo.EnergyMax);
}

void ArenaController::responseThieves(const Json& answer) {
  ThiefInfo& m = thiefModel();
  const Json& d = dataOf(answer);
  m.Countdown2 = seconds(member(d, "Countdown"));
  const Json& list = member(d, "Thieves");
  // An empty list counts: the player has no thieves left.
  if (!list.is_array()) return;
  m.ThievesList = ThiefInfo::thievesOf(list);
  showUI(ArenaUI::STATE_THIEF_FIGHT);
  if (ArenaUI* ui = arenaUI()) ui->updateThiefInfoBar();
}

void ArenaController::responseThievesDetail(const Json& answer) {
  ThiefInfo& m = thiefModel();
  const Json& d = dataOf(answer);
  m.Countdown2 = seconds(member(d, "Countdown"));
  const Json& thief = member(d, "ThievesInfo");
  if (thief.is_object()) {
    m.ThievesInfoVo = ThiefInfoVo::fromThief(thief);
    openDetail(*this, ArenaUI::STATE_THIEF_DETAIL);
    const ThiefInfoVo& t = *m.ThievesInfoVo;
    for (ThievesVo& row : m.ThievesList)
      if (row.UserThievesId == t.UserThievesId) {
        row.HPCurrent = t.HPCurrent;
        row.Status = t.Status;
        row.FleeTime = t.FleeTime;
      }
    return;
  }
  // No thief in the answer: the target stays while its detail is on screen.
  ArenaUI* ui = arenaUI();
  if (ui && ui->status != ArenaUI::STATE_THIEF_DETAIL) m.ThievesInfoVo.reset();
}

void ArenaController::responseGveBossList(const Json& answer) {
  const Json& journeys = member(dataOf(answer), "journeyList");
  if (!journeys.is_object()) return;
  thiefModel().gveBossList = ThiefInfo::journeyBossesOf(member(journeys, "journeyList"));
  showUI(ArenaUI::STATE_GVE_THIEF_FIGHT);
  ArenaUI* ui = arenaUI();
  if (!ui) return;
  ui->updateThiefInfoBar();
  ui->updatePlayerPointStatus(journeys);
  // Every list that carries the event's cards shows the rules again.
  const Json& cards = member(journeys, "actCards");
  if (!cards.is_null()) showGveRule(cards);
}

void ArenaController::responseGveBossDetail(const Json& answer) {
  ThiefInfo& m = thiefModel();
  const Json& journey = member(dataOf(answer), "userJourneyInfo");
  if (journey.is_object()) {
    takeJourneyCooldown(journey);
    m.ThievesInfoVo = ThiefInfoVo::fromJourneyBoss(journey);
    openDetail(*this, ArenaUI::STATE_GVE_THIEF_DETAIL);
    return;
  }
  ArenaUI* ui = arenaUI();
  if (ui && ui->status != ArenaUI::STATE_GVE_THIEF_DETAIL) m.ThievesInfoVo.reset();
}

// --- the panels ---

void ArenaController::showGvePointStatus(const Json& answer) {
  ArenaUI* ui = arenaUI();
  if (!ui || !ui->pointExchangePanel) return;
  const std::vector<GveRewardItem> items = GveRewardItem::listOf(member(dataOf(answer), "pointStatus"));
  ui->pointExchangePanel->show(arenaView.get());
  ui->pointExchangePanel->setItems(items);
  ui->pauseVerticalAchSlide();
}

void ArenaController::showGveRule(const Json& cardIds) {
  ArenaUI* ui = arenaUI();
  if (!ui || !ui->gve_RuleInfoPanel) return;
  std::vector<std::optional<std::string>> ids;
  if (cardIds.is_array())
    for (const Json& id : cardIds) ids.push_back(id.is_null() ? std::nullopt : std::optional(platform::toText(id)));
  ui->gve_RuleInfoPanel->show(arenaView.get());
  ui->gve_RuleInfoPanel->setItems(ids);
  ui->pauseVerticalAchSlide();
}

void ArenaController::responseGveRule(const Json& answer) { showGveRule(member(dataOf(answer), "actCards")); }

void ArenaController::responseGveReceiveBossReward(const Json& answer) {
  if (ArenaUI* ui = arenaUI()) ui->showGveFightResult(dataOf(answer));
}

void ArenaController::responseGveGetContributionPoint(const Json& answer) {
  const Json& d = dataOf(answer);
  const Json& reached = member(d, "achievedPointsTarget");
  const Json values = Json::array({0, 0, 0, 0, nullptr, member(d, "point")});
  fight::FightController::getInstance().showRewards(values, Json::array(), Json::array(), Json::array(),
                                                    reached.is_array() ? reached : Json::array(), Json::array(), [] {
                                                      thiefModel().ThievesInfoVo.reset();
                                                      thiefModel().requestGveFriendContribution();
                                                    });
}

// --- the lists of states 8 to 12 ---

void ArenaController::responseGveFriendContribution(const Json& answer) {
  ArenaUI* ui = arenaUI();
  if (!ui) return;
  ui->setStatus(ArenaUI::STATE_GVE_FRIEND_CONTRIBUTION);
  ui->updateVerticalAchSlide(rowsOf(answer, "friendPointsList"));
  const Json& friends = member(dataOf(answer), "friendNum");
  ui->updateFriendContributionTitle(friends.is_null() ? std::string() : platform::toText(friends));
}

void ArenaController::responseGveRank(const Json& answer) {
  ArenaUI* ui = arenaUI();
  if (!ui) return;
  ui->setStatus(ArenaUI::STATE_GVE_RANK);
  ui->updateVerticalAchSlide(rowsOf(answer, "rankList"));
}

void ArenaController::responseGveRankReward(const Json& answer) {
  ArenaUI* ui = arenaUI();
  if (!ui) return;
  ui->setStatus(ArenaUI::STATE_GVE_RANK_REWARD);
  ui->updateVerticalAchSlide(rowsOf(answer, "rankRewardList"));
  ui->updateRankRewardTitle(platform::toText(member(dataOf(answer), "point")));
}

void ArenaController::responseGveLegionRank(const Json& answer) {
  ArenaUI* ui = arenaUI();
  if (!ui) return;
  ui->setStatus(ArenaUI::STATE_GVE_LEGION_RANK);
  ui->updateVerticalAchSlide(rowsOf(answer, "rankList"));
}

void ArenaController::responseGveLegionRankReward(const Json& answer) {
  ArenaUI* ui = arenaUI();
  if (!ui) return;
  ui->setStatus(ArenaUI::STATE_GVE_LEGION_RANK_REWARD);
  ui->updateVerticalAchSlide(rowsOf(answer, "legionRewardList"));
  ui->updateLegionRankRewardTitle(platform::toText(member(dataOf(answer), "point")));
}

// --- back from a fight ---

void ArenaController::backToDetailAfterFight() {
  // Only the slideshow of a battle on a detail leads back to it; other
  // slideshows that close later leave the arena alone.
  const int type = fight::FightInfo::getInstance().type;
  if (type != fight::FightInfo::FIGHT_TYPE_THIEF_DETAIL && type != fight::FightInfo::FIGHT_TYPE_GVE_FIGHT) return;
  if (!fight::FightController::getInstance().fightVo) return;
  const std::shared_ptr<ThiefInfoVo> target = thiefModel().ThievesInfoVo;
  if (!target || target->HPCurrent <= 0 || target->Status == ThievesVo::STATUS_CAUGHT) return;
  if (!arenaUI()) showUI();
  ArenaUI* ui = arenaUI();
  if (!ui) return;
  ui->ensureThiefDetailBar()->update(target);
  ui->setStatus(target->isJourneyBoss() ? ArenaUI::STATE_GVE_THIEF_DETAIL : ArenaUI::STATE_THIEF_DETAIL);
  platform::Log::debug(kLog, "back to the detail after its fight");
}

}  // namespace card::arena
