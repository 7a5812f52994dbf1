#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "card/util/OffscreenView.h"
#include "card/vo/arena/CompetitorVo.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::peakArena {

class PeakArenaModel;
class PeakArenaRankView;

// The peak arena's rank screen: the rivals of a challenge, the rankings and
// the rank rewards, the purchase of one more challenge or of the wait, and
// the challenge itself. The screen is made afresh by each challenge answer.
class PeakArenaRankController : public ria::Controller<PeakArenaRankController> {
 public:
  static const ria::ActionTable<PeakArenaRankController>& actions();
  // The peak arena's replay list belongs to the replays: replayList asks
  // for it (its answer lists the records and calls show()). An empty hook
  // opens nothing.
  struct Hooks {
    std::function<void()> replayList;
  };
  static Hooks& hooks();
  PeakArenaRankController();
  ~PeakArenaRankController() override;

  util::OffscreenView<PeakArenaRankView> m_rankView;
  PeakArenaModel* m_rankModel = nullptr;
  double preTime = 0;

  void openRankView(int state = 0);
  void updatePlayerInfoBar(const std::vector<arena::CompetitorVo>& rows);
  void dispose();
  void closeAction();
  void show();
  void hide();
  // A rank answer came: nothing once the screen has closed.
  void myRankHandler();
  void challengeHandler();
  void responsePeakArenaRankReward(const platform::Json& answer);
  void addCountAction();
  void getBuyCountResult(const platform::Json& answer);
  void clearRankFightTimeAction();
  void getBuyTimeResult(const platform::Json& answer);
  void challengeAction();
  void openMyRankAction(int32_t amount);
  void openRankAction(int32_t firstRank, int32_t amount);
  void openPlayerInfoAction(int64_t uid);
  // The rank screen's replays: the rank screen goes off the main movie and
  // the replay list is asked for.
  void openReplayListAction();
  // The one-second countdown step; the frame loop does not call it.
  void update();

 private:
  void showState(int state);
};

}  // namespace card::peakArena
