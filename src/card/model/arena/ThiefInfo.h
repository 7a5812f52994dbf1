#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/arena/ThiefInfoVo.h"
#include "card/vo/arena/ThievesVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::arena {

// Thieves and journey bosses: every thief and journey-boss request, and
// the arena's rank-reward request, with the thief list, the journey-boss
// list, the target of the detail screen and their cooldowns. The answers go
// to the arena hub, the lobby and the battle layer. The lobby's tick counts
// the lists' flee times down; the application empties the thief list at
// logout.
class ThiefInfo : public ria::Model<ThiefInfo> {
 public:
  using AnswerCallback = std::function<void(const platform::Json& answer)>;

  // The player's thieves and the journey bosses.
  std::vector<ThievesVo> ThievesList;
  std::vector<ThievesVo> gveBossList;
  // The thief or journey boss of the detail screen (or last shown there).
  std::shared_ptr<ThiefInfoVo> ThievesInfoVo;
  // Seconds left of the thief or journey-boss fight cooldown.
  int Countdown2 = 0;
  // The journey boss's cooldown status (1 shows its timer green), and its
  // clearing rate: GveCashCost diamonds for every started GveTimeCost
  // seconds.
  int GveCdTimeStatus = 0;
  int GveTimeCost = 0;
  int GveCashCost = 0;
  // UserThievesId of the thief or journey boss last fought.
  int32_t currentUserThievesId = 0;

  // Each shows the busy overlay and posts to the game server. A thief's id
  // travels as a number, a journey boss's as text.
  void requestExplore(int32_t stageId);
  void requestThievesList();
  // The lobby's start: the player's thieves, the answer to the callback
  // unless the answer filter takes it.
  void requestHasThieves(AnswerCallback callback);
  void requestThiefDetail(int32_t userThievesId);
  void requestThievesFight(int32_t userThievesId);
  void requestThievesReward(int32_t userThievesId);
  void buyThievesTime();
  void requestGveBossList();
  void requestGveBossFight(const std::string& journeyId);
  void requestGveBossDetail(const std::string& journeyId);
  void requestGveFriendContribution();
  void requestGveGetContributionPoint(const std::string& friendUid);
  void requestGvePointRank(int start, int amount);
  void requestMyGvePointRank(int amount);
  void requestGvePointReward();
  void requestGveLegionPointRank(int start, int amount);
  void requestMyLegionGvePointRank(int amount);
  void requestGveLegionPointReward();
  void requestGveReceiveBossReward(const std::string& journeyId);
  void requestGveReceiveReward(const std::string& journeyId);
  void getGvePointStatus();
  void getGveRules();
  void requestGveClearCD();
  void requestArenaRankReward();
  // The peak arena's rank rewards, for its rank screen; nothing in this
  // edition asks for them.
  void requestPeakArenaRankReward();

  // The chat push "thieve": a placeholder thief (600 seconds to flee, 9999
  // HP, id 0) that lights the lobby's thief button on its next tick; the
  // real entry comes with the next thief list, which replaces it. There is
  // at most one placeholder: a later push before that list only restarts
  // its countdown.
  void addPlaceholderThief();

  // A thief entry's or a journey-boss entry's list, each entry through its
  // mapping; anything but a list gives none.
  static std::vector<ThievesVo> thievesOf(const platform::Json& list);
  static std::vector<ThievesVo> journeyBossesOf(const platform::Json& list);
};

}  // namespace card::arena
