#pragma once
#include <memory>

#include "card/view/upgrade/StrengResult.h"

namespace card::card {
class RuneVo;
}

namespace card::upgrade {

// What an enhancement did (or a preview would do) to a rune: old and new
// level, experience gained, the bar, and the rune's skill at both levels.
class RuneStrengResult : public StrengResult {
 public:
  RuneStrengResult();
  const char* className() const override { return "RuneStrengResult"; }
  void showRes(const std::shared_ptr<card::RuneVo>& rune, int32_t newLevel, int32_t newExp);

 protected:
  std::any strengedItem() const override;
};

}  // namespace card::upgrade
