#pragma once

#include "card/controller/dungeons/HeldScreen.h"
#include "card/view/worldBoss/WorldBossRewardView.h"
#include "ria/controller/Controller.h"

namespace card::worldBoss {

class BossVo;

// The world boss's award screen (WorldBossRewardView, made with the
// controller and kept for the program). Each time the world boss screen
// opens, the award list forgets its record and takes the first boss record
// that comes afterwards, normally the answer that opening asked for; later
// records of the same visit leave the list as it is. The honour ranking's
// reward button opens it.
class WorldBossRewardController : public ria::Controller<WorldBossRewardController> {
 public:
  static const ria::ActionTable<WorldBossRewardController>& actions();

  WorldBossRewardController();

  dungeons::HeldScreen<WorldBossRewardView> rewardView;
  // A record has gone to the screen since the world boss screen opened.
  bool setFlag = false;

  void resetFlag();
  void applyBossData(const BossVo& vo);
  void showUI();
  void closeViewAction();
  // Off the clip without releasing the rows (nothing in this edition).
  void closeWorldBossAction();
  // On the clip (nothing in this edition).
  void show();
  void update();
};

}  // namespace card::worldBoss
