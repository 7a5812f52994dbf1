#pragma once
#include <optional>
#include <vector>

#include "card/view/worldBoss/WorldBossRewardItem.h"
#include "card/vo/worldBoss/BossVo.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::worldBoss {

// The world boss's award screen: the awards by honour rank, the win award
// and the awards by honour reached, with the player's honour. It keeps one
// boss record (WorldBossRewardController chooses which) and builds its rows
// from it each time it opens; closing releases them.
class WorldBossRewardView : public ria::ViewComponent {
 public:
  static constexpr double kListWidth = 817;
  static constexpr double kListHeight = 538;
  static constexpr int kRowGap = 10;

  WorldBossRewardView();
  ~WorldBossRewardView() override;
  const char* className() const override { return "WorldBossRewardView"; }

  // Keeps the record when it keeps none; builds the rows at once when shown.
  void applyBossData(const BossVo& vo);
  void forget() { bossVo_.reset(); }
  bool keepsRecord() const { return bossVo_.has_value(); }
  // The rows of the kept record.
  void buildRows();
  void setMyHonor();
  // The rows released and the list taken off.
  void releaseRows();

  // The rows of a record, in the order rank, win, honour.
  static std::vector<RewardRowData> rowsOf(const BossVo& vo, bool newLayout);

  util::VerticalAchSlide* list() const { return list_; }
  bool listShown() const;
  platform::TextField* honorTotal() const { return honorTotal_; }

 private:
  void build(const BossVo& vo);
  void tapped(platform::DisplayObject* target);

  std::optional<BossVo> bossVo_;
  // The list while it is off the screen.
  std::unique_ptr<util::VerticalAchSlide> heldList_;
  util::VerticalAchSlide* list_ = nullptr;
  platform::TextField* honorTotal_ = nullptr;
};

}  // namespace card::worldBoss
