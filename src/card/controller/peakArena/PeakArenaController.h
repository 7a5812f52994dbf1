#pragma once
#include "card/util/OffscreenView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::peakArena {

class PeakArenaUI;

// The peak arena's hub: its main screen, shown when the load answer comes,
// the challenge that opens the rank screen, the defence teams' screen, the
// reward claim and the exchange shop. Nothing in this edition opens it.
class PeakArenaController : public ria::Controller<PeakArenaController> {
 public:
  static const ria::ActionTable<PeakArenaController>& actions();
  PeakArenaController();
  ~PeakArenaController() override;

  util::OffscreenView<PeakArenaUI> m_peakArenaView;

  // An open main screen is let go first; the load request follows.
  void openPeakArenaView();
  // The load answer's data: the profile's challenges left take
  // PeakMatchTimes and the screen goes on the main movie.
  void getUserRes(const platform::Json& data);
  void challengeAction();
  void challengeRes(const platform::Json& data);
  void adjustAction();
  void showAdjustView(int kind = 0);
  void getRewardAction();
  void getRewardRes();
  void exchangeAction();
  void closeAction();
  void dispose();
  void ruleAction() {}
  void peakArenaAction(int) {}
  void peakArenaRes() {}
};

}  // namespace card::peakArena
