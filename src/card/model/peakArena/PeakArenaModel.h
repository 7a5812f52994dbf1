#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/arena/CompetitorVo.h"
#include "card/vo/peakArena/PeakArenaCardInfo.h"
#include "card/vo/peakArena/PeakArenaGoods.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::peakArena {

// The peak arena's requests: the load with both sides' teams, a team's save
// and re-read, the player's cards and runes offered for the edited team,
// the rivals and the rankings, the reward, the exchange shop and the two
// purchases. Each shows the busy overlay and hands its answer to the
// controller that asked; error answers stop at the answer filter.
class PeakArenaModel : public ria::Model<PeakArenaModel> {
 public:
  // At most this many teams of a side are kept, numbered 1 to 4.
  static constexpr size_t kTeamsPerSide = 4;
  // The name the rank screen registers under; the model never announces it.
  static inline const std::string GET_PEAKARENA_MY_RANK = "getPeanArenaMyRank";

  int32_t Rank = 0;
  int32_t Countdown = 0;
  int32_t Cash = 0;
  std::vector<arena::CompetitorVo> competitors;
  PeakArenaCardInfo m_cardInfo;

  void getMsg();
  void saveCardGroup(int32_t groupId, const std::string& cardIds, const std::string& runeIds);
  void getCardsByGroupId(int32_t groupId);
  void getUserCard();
  void getUserRunes();
  void challenge();
  void getReward();
  void getExchangeGoods();
  void refreshGoods();
  void buyItemById(const std::string& goodsId);
  void requestPlayerInfo(int64_t uid);
  void requestMyRank(int32_t amount);
  void requestUsersRank(int32_t startRank, int32_t amount);
  void requestBuyRankFightCount();
  void requestBuyRankFightTime();
  // No caller and no request of their own in this edition: they send and
  // show nothing (a busy overlay would have nothing to take it down).
  void peakArena(int n);
  void getUserCardGroup();
  void requestFight(int32_t rank);
  void peakArenaRes();

  // The answers' readers, open to the tests and the fuzz target.
  // A card entry as the player holds it: a copy of its static card with the
  // entry's declared keys, an evolved card costing EvoCost, Attack and HP at
  // its level (only within the level lists); none for an unknown card.
  static std::shared_ptr<card::CardVo> fixCard(const platform::Json& entry);
  static std::shared_ptr<card::RuneVo> fixRune(const platform::Json& entry, bool team);
  // A side's team entries, the first four in order.
  static std::vector<PeakArenaCardInfo::Team> readTeams(const platform::Json& list);
  // Replaces a side's lists with its teams.
  static void setSide(const platform::Json& list, std::vector<PeakArenaCardInfo::Team>& teams,
                      std::map<int32_t, PeakArenaCardInfo::Team>& byId);
  // Refills every team of the answer data's GroupId from its Cards and
  // Runes; false when no team has that id.
  bool refillTeam(const platform::Json& data);
  // The cards offered for team number `group` of a side (1 attack, else
  // defence): all but those held by the side's other teams.
  std::vector<std::shared_ptr<card::CardVo>> offeredCards(const platform::Json& cards, int side, int32_t group) const;
  // The rivals or rank rows of a challenge or rank answer's data.
  void obj2Vo(const platform::Json& data);
  static std::vector<PeakArenaGoods> readGoods(const platform::Json& answer);
};

}  // namespace card::peakArena
