/*
 * Sends the arena's requests and keeps the figures that come back. Rival and rank answers return
 * to this model, which reads them into its shared fields and then notifies its listeners; the
 * answers of fights go to the fight controller, and those of purchases and the dwarf shop to the
 * arena controller. Since rival lists and rankings fill the same competitors list, it holds
 * whichever answer came last.
 */
#include "card/model/arena/ArenaInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::arena {

using config::UrlConfig;
using platform::Json;
using platform::member;

namespace {

void post(const std::string& path, ria::HttpLoader::JsonCallback callback, const Json& vars = nullptr) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(callback), vars);
}

// Answers reach the model through its registry, never a pointer kept from
// the request: the model may have been made anew meanwhile.
void toBattle(const Json& answer) { fight::FightController::getInstance().initFightData(answer); }
ArenaController& hub() { return ArenaController::getInstance(); }

// Present and not 0 (a text that reads as 0 counts as 0).
bool setAndNonZero(const Json& v) { return !v.is_null() && platform::toNumber(v) != 0; }

}  // namespace

void ArenaInfo::requestCompetitorsOfFreeFight() {
  post(UrlConfig::GET_COMPETITORS_URL, [](const Json& a) { ArenaInfo::getInstance().getFreeFightData(a); });
}

void ArenaInfo::requestCompetitorsOfRankFight() {
  post(UrlConfig::GET_RANK_COMPETITORS_URL, [](const Json& a) { ArenaInfo::getInstance().getRankFightData(a); });
}

void ArenaInfo::requestUsersRank(int start, int amount) {
  // A call with 1 and 150 asks for the first page. This request and requestMyRank end in the same
  // handler, so listeners get one change name for both.
  post(
      UrlConfig::GET_RANK_USERS, [](const Json& a) { ArenaInfo::getInstance().getRankData(a); },
      Json{{"StartRank", start}, {"Amount", amount}});
}

void ArenaInfo::requestMyRank(int amount) {
  post(
      UrlConfig::GET_MY_RANK, [](const Json& a) { ArenaInfo::getInstance().getRankData(a); }, Json{{"Amount", amount}});
}

void ArenaInfo::requestFreeFight(int64_t uid, int isManual) {
  post(UrlConfig::START_FREE_FIGHT_URL, toBattle, Json{{"Competitor", uid}, {"isManual", isManual}});
  // Set here and not in toBattle, which serves free and ranked fights alike and is not told which
  // of them began.
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_FREE;
}

void ArenaInfo::requestRankFight(int32_t rank) {
  post(UrlConfig::START_RANK_FIGHT_URL, toBattle, Json{{"CompetitorRank", rank}});
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_RANK;
}

void ArenaInfo::setFreeFightManual(int manual, const std::string& battleId, const std::string& stage) {
  // The answer continues a battle already on screen, so it goes to initManualFightData and not
  // through toBattle, and the fight type is left alone.
  post(
      UrlConfig::FREE_FIGHT_MANUAL_URL,
      [](const Json& answer) { fight::FightController::getInstance().initManualFightData(answer); },
      Json{{"manual", manual}, {"battleid", battleId}, {"stage", stage}});
}

void ArenaInfo::requestBuyRankFightCount() {
  post(UrlConfig::BUY_RANK_FIGHT_COUNT, [](const Json& a) { hub().getBuyCountResult(a); });
}

void ArenaInfo::requestBuyRankFightTime() {
  post(UrlConfig::BUY_RANK_FIGHT_TIME, [](const Json& a) { hub().getBuyTimeResult(a); });
}

void ArenaInfo::requestBuyFreeFightTime() {
  // Both cooldown purchases, free and ranked, report to the same handler; only the purchase of a
  // fight has its own.
  post(UrlConfig::BUY_FREE_FIGHT_CD, [](const Json& a) { hub().getBuyTimeResult(a); });
}

void ArenaInfo::getDwarfShopRanks(bool mine) {
  Json vars{{"Amount", kRankPage}};
  // The general ranking starts at rank 1, so it sends Amount 150 and StartRank 1. The player's own
  // ranking sends the Amount alone.
  if (!mine) vars["StartRank"] = 1;
  post(
      mine ? UrlConfig::GET_DWARFSHOP_MY_RANK : UrlConfig::GET_DWARFSHOP_RANKS,
      [](const Json& a) { hub().responseDwarfShopRank(a); }, vars);
}

void ArenaInfo::getDwarfShopRankRewards() {
  post(UrlConfig::GET_DWARFSHOP_RANK_REWARDS, [](const Json& a) { hub().responseDwarfShopRankReward(a); });
}

void ArenaInfo::readCompetitors(const Json& answer) {
  // Emptied before anything is checked, so an answer without a list leaves no rivals of an earlier
  // answer behind.
  competitors.clear();
  const Json& data = member(answer, "data");
  const Json& list = member(data, "Competitors");
  // Only a missing or null list ends the reading here. A list of another wrong type, such as an
  // object, adds no rivals, but the figures below are still read.
  if (list.is_null()) return;
  if (list.is_array()) {
    for (const Json& entry : list) {
      CompetitorVo vo;
      vo.fill(entry);
      competitors.push_back(std::move(vo));
    }
  }
  // A missing or zero rank keeps the old one: with Rank at 12, an answer of 0 leaves 12. Cash
  // follows the same rule.
  if (setAndNonZero(member(data, "Rank"))) Rank = platform::toInt32(member(data, "Rank"));
  // Unlike Rank and Cash, a missing or zero countdown overwrites the old value: 90 seconds left
  // become 0, where keeping them would prolong a cooldown that the answer no longer reports.
  const Json& countdown = member(data, "Countdown");
  // A negative cooldown is no cooldown.
  Countdown = setAndNonZero(countdown) ? platform::toSecondsLeft(countdown) : 0;
  if (setAndNonZero(member(data, "Cash"))) Cash = platform::toInt32(member(data, "Cash"));
}

void ArenaInfo::getFreeFightData(const Json& answer) {
  readCompetitors(answer);
  // Listeners are told after the reading, so they find the new rivals and figures in the model;
  // the answer goes along for whatever else they need from it.
  notify(GET_FREE_FIGHT_COMPETITORS, true, answer);
}

void ArenaInfo::getRankFightData(const Json& answer) {
  readCompetitors(answer);
  notify(GET_RANK_FIGHT_COMPETITORS, true, answer);
}

void ArenaInfo::getRankData(const Json& answer) {
  // Ranking rows take the same path as rivals, so Rank, Cash and Countdown are updated from a
  // ranking answer too when it carries a list.
  readCompetitors(answer);
  notify(GET_RANK_COMPETITORS, true, answer);
}

}  // namespace card::arena
