#pragma once
#include <memory>
#include <vector>

#include "card/view/card/RuneBase.h"

namespace card::card {

class SkillVo;

// The large rune (370 by 570) of the detail popup: picture, the large rune
// clip with its name, the large property icon, the level digit, full stars
// along the top and one skill row per skill of the rune at its level, the
// first skill on the lowest row.
class RuneMax : public RuneBase {
 public:
  static constexpr double kLowestRowY = 470;
  static constexpr double kRowStep = 42;

  RuneMax();
  const char* className() const override { return "RuneMax"; }
  void setInfo(const std::any& record) override;
  void dispose() override;

  // The skills of the rune at its level (ids the table lacks skipped).
  std::vector<std::shared_ptr<SkillVo>> getSkills() const;
  std::vector<platform::Sprite*> skillRows() const;
  platform::Bitmap* levelDigit() const { return level_; }

 private:
  platform::Sprite* clip_ = nullptr;
  platform::Sprite* rows_ = nullptr;
  platform::Bitmap* prop_ = nullptr;
  platform::Bitmap* level_ = nullptr;
};

}  // namespace card::card
