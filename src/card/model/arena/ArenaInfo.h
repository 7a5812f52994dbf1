#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "card/vo/arena/CompetitorVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::arena {

// The arena's model: every arena request (the rival lists of free and
// ranked fights, the start of a fight, the player's card choices in a
// manual arena battle, the rankings, the purchases of a ranked fight and of
// cooldown clears, and the dwarf shop's ranking), the rivals on screen, the
// player's rank, the arena cooldown and the price of the next bought ranked
// fight. Each rival or rank answer is announced under its change name, to
// which the arena hub listens.
class ArenaInfo : public ria::Model<ArenaInfo> {
 public:
  static constexpr const char* GET_FREE_FIGHT_COMPETITORS = "getFreeFightCompetitors";
  static constexpr const char* GET_RANK_FIGHT_COMPETITORS = "getRankFightCompetitors";
  static constexpr const char* GET_RANK_COMPETITORS = "getRankCompetitors";
  // The rankings come in pages of this many entries.
  static constexpr int kRankPage = 150;

  // The rows of the last rival or rank answer; the list screen keeps the
  // list it shows here too.
  std::vector<CompetitorVo> competitors;
  int32_t Rank = 0;
  // Seconds before the next free or ranked fight; the hub's tick lowers it.
  int32_t Countdown = 0;
  // Diamonds the next bought ranked fight costs.
  int32_t Cash = 0;

  // Each shows the busy overlay and posts to the game server.
  void requestCompetitorsOfFreeFight();
  void requestCompetitorsOfRankFight();
  void requestUsersRank(int start, int amount);
  void requestMyRank(int amount);
  // Start a fight; the record goes to the battle's entry. The fight type is
  // set right after the request goes out.
  void requestFreeFight(int64_t uid, int isManual);
  void requestRankFight(int32_t rank);
  // A card choice in a manual free, ranked or record battle: the switch as
  // it now stands, the battle's id and the chosen cards' ids each followed
  // by ","; the continued rounds go to the battle's continuation entry.
  void setFreeFightManual(int manual, const std::string& battleId, const std::string& stage);
  void requestBuyRankFightCount();
  void requestBuyRankFightTime();
  void requestBuyFreeFightTime();
  void getDwarfShopRanks(bool mine = false);
  void getDwarfShopRankRewards();

  // The answer handlers: the answer is read, then announced to everyone.
  void getFreeFightData(const platform::Json& answer);
  void getRankFightData(const platform::Json& answer);
  void getRankData(const platform::Json& answer);

  // The reading the three handlers share: a new list of the answer's
  // data.Competitors; with them, Rank and Cash when present and not 0, and
  // Countdown (0 when absent). Without data.Competitors the list is empty
  // and the figures stay.
  void readCompetitors(const platform::Json& answer);
};

}  // namespace card::arena
