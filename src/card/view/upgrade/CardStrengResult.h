#pragma once
#include <memory>

#include "card/view/upgrade/StrengResult.h"

namespace card::card {
class CardVo;
}

namespace card::upgrade {

// What an enhancement did (or a preview would do) to a card: old and new
// level, experience gained, the bar at the new level, attack and HP before
// and after, and the skills the new level unlocks. The record shown takes
// the new level, experience, HP and attack.
class CardStrengResult : public StrengResult {
 public:
  CardStrengResult();
  const char* className() const override { return "CardStrengResult"; }
  void showResult(const std::shared_ptr<card::CardVo>& card, int32_t newLevel, int32_t newExp);

  // The skill ids a rise from oldLevel to newLevel unlocks ("_"-joined).
  static std::string unlockedSkills(const card::CardVo& card, int32_t oldLevel, int32_t newLevel);

 protected:
  std::any strengedItem() const override;
};

}  // namespace card::upgrade
