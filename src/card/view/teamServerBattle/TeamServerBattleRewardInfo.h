#pragma once

#include "card/view/arena/RankRewardInfoBar.h"

namespace card::teamServerBattle {

// A row of the cross-server battle's reward lists, shown in the arena's
// list screen: a rank-reward row whose record also carries rt, the kind of
// reward it marks (0 a win's, 1 a loss's, 2 a personal rank's). Kind 3 is
// magic coins here: the row's own magic-coin icon under a magic-coin badge.
class TeamServerBattleRewardInfo : public arena::RankRewardInfoBar {
 public:
  TeamServerBattleRewardInfo();
  const char* className() const override { return "TeamServerBattleRewardInfo"; }
  void update(const platform::Json& vo);
  void dispose() override;
  // The marker shown, -1 for none.
  int marker() const { return marker_; }
  // The row's own coins and magic-coin pictures.
  const std::shared_ptr<platform::BitmapData>& coinsIcon() const { return coins_; }
  const std::shared_ptr<platform::BitmapData>& magicCoinIcon() const { return magicCoins_; }

 protected:
  std::shared_ptr<platform::BitmapData> kindPicture(int type) const override;
  std::unique_ptr<platform::Sprite> kindBadge(int type) const override;
  // A card or rune the static data lack: the card back of a photo.
  std::shared_ptr<platform::BitmapData> missingPicture() override;

 private:
  std::shared_ptr<platform::BitmapData> coins_, magicCoins_, missing_;
  platform::Sprite* mark_ = nullptr;
  int marker_ = -1;
};

}  // namespace card::teamServerBattle
