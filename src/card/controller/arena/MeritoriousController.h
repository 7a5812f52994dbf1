#pragma once
#include <vector>

#include "card/controller/dungeons/HeldScreen.h"
#include "card/view/arena/MeritoriousView.h"
#include "card/vo/arena/MeritoriousVo.h"
#include "ria/controller/Controller.h"

namespace card::arena {

// The world boss's honour ranking: asks for ten players at a time, from the
// top or from the player's own place, shows them on its screen
// (MeritoriousView, made with the controller and kept for the program), and
// leads to the world boss's award screen.
class MeritoriousController : public ria::Controller<MeritoriousController> {
 public:
  static const ria::ActionTable<MeritoriousController>& actions();

  MeritoriousController();

  dungeons::HeldScreen<MeritoriousView> meritoriousView;

  // The page from rank 1, and the screen on top of the main clip at once.
  void showRank();
  void topAction() { showRank(); }
  // Ten players from the player's own place.
  void showMyRank();
  void updateRank(const std::vector<MeritoriousVo>& list);
  void closeViewAction();
  void showRewardAction();
  // Per frame: the list scrolls while the screen is on the stage.
  void update();
};

}  // namespace card::arena
