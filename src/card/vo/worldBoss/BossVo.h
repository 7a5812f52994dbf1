#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::worldBoss {

// The award kinds of the world boss's lists (the reward codes of the arena's
// reward rows).
enum AwardType : int32_t {
  AWARD_COINS = 1,
  AWARD_DIAMONDS = 2,
  AWARD_TICKETS = 3,
  AWARD_CARD = 4,
  AWARD_RUNE = 5,
  AWARD_HONOUR = 6,
  AWARD_CHIP = 7,
};

// The win award: what a won battle earns. awardValue is the amount, or the
// card or rune id of a card, rune or chip; awardAmount the number of chips
// (the new layout only).
class WinAwardVo {
 public:
  int32_t awardType = 0;
  std::string awardValue;
  int32_t awardAmount = 0;

  static const ria::FieldTable<WinAwardVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
};

// An award by honour reached: from honor up to endHonor.
class HonorAwardVo {
 public:
  int32_t awardType = 0;
  std::string awardValue;
  std::string honor;
  // As it came; 0 (a number or the text "0") means no upper bound.
  platform::Json endHonor;

  static const ria::FieldTable<HonorAwardVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
  // No upper bound: 0 as a number or a text, or none given.
  bool openEnded() const;
};

// An award by honour rank, for the places startRank to endRank. In the new
// layout a range with several awards gives one record for each, every one
// with the range's whole list in Awards.
class RankAwardsVo {
 public:
  int32_t startRank = 0;
  int32_t endRank = 0;
  int32_t awardType = 0;
  std::string awardValue;
  int32_t awardAmount = 0;
  platform::Json Awards;

  static const ria::FieldTable<RankAwardsVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
};

// The world boss as the boss-data answer describes it: its card and level,
// its two weak cards, its full and current HP, the award lists, and the
// player's honour and line-up cooldown. The answer comes in one of two award
// layouts, which the profile's BossNew names. Every part of it may be
// missing: a missing part leaves its field at its default.
class BossVo {
 public:
  int32_t bossCardId = 0;
  // The level as it came; the screen reads it as a whole number.
  platform::Json bossCardLevel;
  // The weak cards' ids as texts, normally two.
  std::vector<std::string> feebleCardId;
  std::vector<WinAwardVo> winAward;
  std::vector<HonorAwardVo> honorAwards;
  std::vector<RankAwardsVo> rankAwards;
  int64_t bossHp = 0;
  int64_t bossCurrentHp = 0;
  // The player's honour as it came, shown as text.
  platform::Json myHonor;
  int32_t canFightTime = 0;
  // The seconds until the boss flees (not kept in the record by the model,
  // which keeps it in its shared value).
  int32_t bossFleeTime = 0;

  // The record of an answer's data, in the new layout when newLayout is set.
  static BossVo read(const platform::Json& data, bool newLayout);
  std::string myHonorText() const;
  // The weak card at i as text; empty when the answer had none there.
  std::string feebleCard(size_t i) const { return i < feebleCardId.size() ? feebleCardId[i] : std::string(); }
};

}  // namespace card::worldBoss
