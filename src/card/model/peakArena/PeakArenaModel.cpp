/*
 * Sends the peak arena requests, turns the teams, cards, runes and rivals in their answers into
 * records, and tells the arena's controllers. A raw entry becomes a full record when fixCard() or
 * fixRune() lays it over the static record of the same id; an entry whose id the tables lack is
 * dropped. Each side's teams sit in m_cardInfo twice, as a list and as a map by group id, and both
 * point to the same objects. Saving a team leads on to getCardsByGroupId(), which refills the team
 * in place. The cards on offer depend on the teams already loaded, because cards placed in other
 * teams of the side are left out.
 */
#include "card/model/peakArena/PeakArenaModel.h"

#include <any>
#include <nlohmann/json.hpp>
#include <set>

#include "card/config/UrlConfig.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/peakArena/PeakArenaChooseTeamController.h"
#include "card/controller/peakArena/PeakArenaController.h"
#include "card/controller/peakArena/PeakArenaRankController.h"
#include "card/controller/peakArena/PeakArenaSellController.h"
#include "card/factory/VoFactory.h"
#include "card/view/card/ItemManager.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/peakArena/PeakArenaChooseTeamView.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::peakArena {

using config::UrlConfig;
using platform::Json;
using Team = PeakArenaCardInfo::Team;

namespace {

void post(const std::string& path, std::function<void(const Json& answer)> done, const Json& vars = Json::object()) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(done), vars);
}

const Json& dataOf(const Json& answer) { return platform::member(answer, "data"); }
bool succeeded(const Json& answer) { return platform::toInt32(platform::member(answer, "status")) == 1; }
// A list may come as an array or as a keyed object; looping over either visits its values.
bool listLike(const Json& v) { return v.is_array() || v.is_object(); }

// An empty entry: null, an empty text, an empty list or object.
bool emptyEntry(const Json& v) {
  return v.is_null() || (v.is_string() && v.get<std::string>().empty()) || (listLike(v) && v.empty());
}

// Works on the existing object, so the list and the map that share the team both see the new
// contents. An answer without Cards or Runes leaves the team empty, not as it was.
void fillTeam(cardGroup::CardGroupVo& team, const Json& cards, const Json& runes) {
  team.cards.clear();
  team.cardsById.clear();
  team.runes.clear();
  if (listLike(cards))
    for (const Json& entry : cards) {
      // Skipped entries leave no gap: card, null, card becomes a team of two in the same order.
      if (emptyEntry(entry)) continue;
      if (auto card = PeakArenaModel::fixCard(entry)) {
        team.cards.push_back(card);
        team.cardsById[card->UserCardId] = card;
      }
    }
  if (listLike(runes))
    for (const Json& entry : runes) {
      if (emptyEntry(entry)) continue;
      if (auto rune = PeakArenaModel::fixRune(entry, true)) team.runes.push_back(rune);
    }
}

// std::any gives its content back only for the exact type stored, so whoever unpacks these items
// must ask for the same shared pointer type, to CardVo or to RuneVo.
std::vector<std::any> asItems(const auto& records) {
  std::vector<std::any> items;
  items.reserve(records.size());
  for (const auto& r : records) items.emplace_back(r);
  return items;
}

}  // namespace

std::shared_ptr<card::CardVo> PeakArenaModel::fixCard(const Json& entry) {
  if (!entry.is_object()) return nullptr;
  const auto& table = factory::VoFactory::getInstance().cardVoDictionary;
  // The table is keyed by text, so the id is turned into text before the lookup.
  auto it = table.find(platform::toText(platform::member(entry, "CardId")));
  if (it == table.end() || !it->second) return nullptr;
  std::shared_ptr<card::CardVo> card = it->second->copyWith(entry);
  // Only within the level lists: a level beyond them keeps the figure.
  card->applyLevelStats();
  return card;
}

std::shared_ptr<card::RuneVo> PeakArenaModel::fixRune(const Json& entry, bool team) {
  if (!entry.is_object()) return nullptr;
  const auto& table = factory::VoFactory::getInstance().runeVoDictionary;
  auto it = table.find(platform::toText(platform::member(entry, "RuneId")));
  if (it == table.end() || !it->second) return nullptr;
  std::shared_ptr<card::RuneVo> rune = it->second->copyWith(entry);
  // A team's rune takes its RuneId from the static record, whatever copyWith() left there. Runes
  // of the player's own list skip this step.
  if (team) rune->RuneId = it->second->RuneId;
  return rune;
}

std::vector<Team> PeakArenaModel::readTeams(const Json& list) {
  std::vector<Team> teams;
  if (!listLike(list)) return teams;
  for (const Json& entry : list) {
    // Four teams a side; any further entry is ignored.
    if (teams.size() >= kTeamsPerSide) break;
    auto team = std::make_shared<cardGroup::CardGroupVo>();
    team->groupId = platform::toInt32(platform::member(entry, "GroupId"));
    team->Uid = platform::toInt32(platform::member(entry, "Uid"));
    // The team is not in the list yet, so the size plus 1 is its place counted from 1: the first
    // gets 1, the fourth 4.
    team->group = static_cast<int32_t>(teams.size() + 1);
    fillTeam(*team, platform::member(entry, "Cards"), platform::member(entry, "Runes"));
    teams.push_back(std::move(team));
  }
  return teams;
}

void PeakArenaModel::setSide(const Json& list, std::vector<Team>& teams, std::map<int32_t, Team>& byId) {
  teams = readTeams(list);
  byId.clear();
  // The map is rebuilt with the list, so no id of a former team lingers. Teams that share an id,
  // such as unsaved ones with 0, share one slot and the last wins; the list still has them all.
  for (const Team& t : teams) byId[t->groupId] = t;
}

bool PeakArenaModel::refillTeam(const Json& data) {
  const int32_t id = platform::toInt32(platform::member(data, "GroupId"));
  bool found = false;
  // Searches both sides and does not stop at the first match, so each team with this id is
  // refilled. The result tells whether there was one.
  for (auto* side : {&m_cardInfo.cardDefGroups, &m_cardInfo.cardAttGroups})
    for (const Team& t : *side)
      if (t && t->groupId == id) {
        fillTeam(*t, platform::member(data, "Cards"), platform::member(data, "Runes"));
        found = true;
      }
  return found;
}

// Side 1 checks the attack teams, any other value the defence teams. The team being edited is not
// counted as holding its cards, so they stay on offer: if card 7 stands in team 2, it is offered
// while editing team 2 but not while editing team 3.
std::vector<std::shared_ptr<card::CardVo>> PeakArenaModel::offeredCards(const Json& cards, int side,
                                                                       int32_t group) const {
  // Within one side a card stands in one team at most.
  std::set<int32_t> held;
  for (const Team& t : side == 1 ? m_cardInfo.cardAttGroups : m_cardInfo.cardDefGroups)
    if (t && t->group != group)
      for (const auto& c : t->cards)
        if (c) held.insert(c->UserCardId);
  std::vector<std::shared_ptr<card::CardVo>> out;
  if (!listLike(cards)) return out;
  for (const Json& entry : cards)
    if (auto card = fixCard(entry); card && !held.count(card->UserCardId)) out.push_back(card);
  return out;
}

void PeakArenaModel::obj2Vo(const Json& data) {
  competitors.clear();
  const Json& opponents = platform::member(data, "Opponents");
  // An answer without Opponents empties the list of rivals and ends here, so Rank, Countdown and
  // Cash keep their earlier figures.
  if (opponents.is_null()) return;
  if (listLike(opponents))
    for (const Json& entry : opponents) {
      arena::CompetitorVo vo;
      vo.fill(entry);
      competitors.push_back(std::move(vo));
    }
  // Rank here, and Cash below, change only for a figure other than 0. Countdown is overwritten
  // each time, since 0 is a valid end of the wait.
  if (int32_t rank = platform::toInt32(platform::member(data, "UserRank"))) Rank = rank;
  Countdown = platform::toSecondsLeft(platform::member(data, "Countdown"));
  if (int32_t cash = platform::toInt32(platform::member(data, "Cash"))) Cash = cash;
}

// Takes the whole answer and finds data itself, unlike readTeams(), which is given the list.
// Anything but a list yields no goods.
std::vector<PeakArenaGoods> PeakArenaModel::readGoods(const Json& answer) {
  std::vector<PeakArenaGoods> goods;
  const Json& list = platform::member(dataOf(answer), "Goods");
  if (!listLike(list)) return goods;
  for (const Json& entry : list) {
    PeakArenaGoods g;
    g.fill(entry);
    goods.push_back(std::move(g));
  }
  return goods;
}

void PeakArenaModel::getMsg() {
  post(UrlConfig::PEAK_ARENA_DEFAULT, [this](const Json& answer) {
    PeakArenaController& hub = PeakArenaController::getInstance();
    // A load for a main screen that has closed is dropped.
    if (!hub.m_peakArenaView) return;
    const Json& data = dataOf(answer);
    // The teams are replaced only after this call, so during it m_cardInfo still holds the
    // previous ones.
    hub.getUserRes(data);
    setSide(platform::member(data, "DefCardGroup"), m_cardInfo.cardDefGroups, m_cardInfo.cardDefGroupsId);
    setSide(platform::member(data, "AttCardGroup"), m_cardInfo.cardAttGroups, m_cardInfo.cardAttGroupsId);
  });
}

void PeakArenaModel::saveCardGroup(int32_t groupId, const std::string& cardIds, const std::string& runeIds) {
  Json vars{{"CardIds", cardIds}, {"RuneIds", runeIds}};
  // A team never saved has no id to send.
  if (groupId != 0) vars["GroupId"] = groupId;
  post(
      UrlConfig::PEAK_ARENA_SAVE_USERE_CARD_GROUP,
      [this](const Json& answer) {
        if (!succeeded(answer)) return;
        // The id is read from the answer, because a first save is sent without one and groupId
        // would still be 0.
        getCardsByGroupId(platform::toInt32(platform::member(dataOf(answer), "GroupId")));
      },
      vars);
}

void PeakArenaModel::getCardsByGroupId(int32_t groupId) {
  post(
      UrlConfig::PEAK_ARENA_GET_CARD_BY_GROUPID,
      [this](const Json& answer) {
        // Refilled before the controller is told, so it finds the new cards in m_cardInfo. The
        // controller gets the answer whether or not a team matched.
        refillTeam(dataOf(answer));
        PeakArenaChooseTeamController::getInstance().getCardByGroupIdRes(answer);
      },
      Json{{"GroupId", groupId}});
}

void PeakArenaModel::getUserCard() {
  post(UrlConfig::GET_USER_CARDS_URL, [this](const Json& answer) {
    PeakArenaChooseTeamController& teams = PeakArenaChooseTeamController::getInstance();
    const PeakArenaChooseTeamView* view = teams.m_cardMainView.get();
    // Without a view the team number is 0, which matches no team as they count from 1; the cards
    // of all teams on the side are then withheld.
    m_cardInfo.cards = offeredCards(platform::member(dataOf(answer), "Cards"), teams.defOrAtt,
                                    view ? view->curCardTeam : 0);
    // Rebuilt from the filtered list, so a card held by another team cannot be found through the
    // map either.
    m_cardInfo.cardsById.clear();
    for (const auto& c : m_cardInfo.cards) m_cardInfo.cardsById[c->UserCardId] = c;
    cardGroup::DeployController::getInstance().setUserItem(asItems(m_cardInfo.cards), card::ItemManager::CARD);
    teams.getUserCardRes();
  });
}

void PeakArenaModel::getUserRunes() {
  post(UrlConfig::GET_USER_RUNES_URL, [this](const Json& answer) {
    // A failed answer leaves the runes and their map as they were and does not call the
    // controller.
    if (!succeeded(answer)) return;
    m_cardInfo.runes.clear();
    m_cardInfo.runesById.clear();
    if (const Json& list = platform::member(dataOf(answer), "Runes"); listLike(list))
      for (const Json& entry : list)
        if (auto rune = fixRune(entry, false)) {
          // Runes are not checked against the other teams, unlike the cards in offeredCards();
          // each one found in the static table goes on offer.
          m_cardInfo.runes.push_back(rune);
          m_cardInfo.runesById[rune->UserRuneId] = rune;
        }
    cardGroup::DeployController::getInstance().setUserItem(asItems(m_cardInfo.runes), card::ItemManager::RUNE);
    PeakArenaChooseTeamController::getInstance().getUserRuneRes();
  });
}

void PeakArenaModel::challenge() {
  post(UrlConfig::PEAK_ARENA_CHALLENGE, [this](const Json& answer) {
    // Stored first, so that challengeRes() finds the new rivals and figures in the model.
    obj2Vo(dataOf(answer));
    PeakArenaController::getInstance().challengeRes(dataOf(answer));
  });
}

void PeakArenaModel::getReward() {
  post(UrlConfig::PEAK_ARENA_GET_REWARD, [](const Json& answer) {
    if (succeeded(answer)) PeakArenaController::getInstance().getRewardRes();
  });
}

void PeakArenaModel::getExchangeGoods() {
  post(UrlConfig::PEAK_ARENA_GET_EXCHANGE_GOODS, [](const Json& answer) {
    if (succeeded(answer)) PeakArenaSellController::getInstance().getExchangeGoodsRes(answer);
  });
}

// Uses the address of getExchangeGoods(); the Type variable makes it a refresh. The whole answer
// goes to the controller, status included.
void PeakArenaModel::refreshGoods() {
  post(
      UrlConfig::PEAK_ARENA_GET_EXCHANGE_GOODS,
      [](const Json& answer) { PeakArenaSellController::getInstance().refreshGoodsRes(answer); },
      Json{{"Type", "Refresh"}});
}

void PeakArenaModel::buyItemById(const std::string& goodsId) {
  post(
      UrlConfig::PEAK_ARENA_BUY_EXCHANGE_GOODS,
      [](const Json& answer) { PeakArenaSellController::getInstance().buyItemByIdRes(answer); },
      Json{{"GoodsId", goodsId}});
}

void PeakArenaModel::requestPlayerInfo(int64_t uid) {
  // The answer only takes the busy overlay down, which every answer does.
  post(UrlConfig::PEAK_ARENA_GET_OPPONENT_INFO, [](const Json&) {}, Json{{"OpponentUid", uid}});
}

// Shares its address and handling with requestUsersRank() but sends no StartRank. Both fill
// competitors through obj2Vo(), so the list shows whichever answer came last.
void PeakArenaModel::requestMyRank(int32_t amount) {
  post(
      UrlConfig::PEAK_ARENA_GET_ARENA_RANK,
      [this](const Json& answer) {
        obj2Vo(dataOf(answer));
        PeakArenaRankController::getInstance().myRankHandler();
      },
      Json{{"Amount", amount}});
}

void PeakArenaModel::requestUsersRank(int32_t startRank, int32_t amount) {
  post(
      UrlConfig::PEAK_ARENA_GET_ARENA_RANK,
      [this](const Json& answer) {
        obj2Vo(dataOf(answer));
        PeakArenaRankController::getInstance().myRankHandler();
      },
      Json{{"StartRank", startRank}, {"Amount", amount}});
}

// Buying fights, like buying time below, changes no figure here; the rank controller gets the
// whole answer.
void PeakArenaModel::requestBuyRankFightCount() {
  post(UrlConfig::PEAK_ARENA_BUY_MATCH_TIMES,
       [](const Json& answer) { PeakArenaRankController::getInstance().getBuyCountResult(answer); });
}

void PeakArenaModel::requestBuyRankFightTime() {
  post(UrlConfig::PEAK_ARENA_BUY_TIME,
       [](const Json& answer) { PeakArenaRankController::getInstance().getBuyTimeResult(answer); });
}

void PeakArenaModel::peakArena(int) {}
void PeakArenaModel::getUserCardGroup() {}
void PeakArenaModel::requestFight(int32_t) {}
void PeakArenaModel::peakArenaRes() { dialog::DataLoading::hide(); }

}  // namespace card::peakArena
