#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class Timer;
}

namespace card::teamServerBattle {

class TeamServerBattlePourView;
class TeamServerMyPourView;

// Betting on a match of the cross-server battle: the betting screen, shown
// by its first odds answer and refreshed by a poll every refreshTime
// seconds until it closes, the stake sent and taken off the profile, the
// player's bets, and the way back to where betting was opened (0 the
// sign-up panel, 1 the bracket).
class TeamServerBattlePour : public ria::Controller<TeamServerBattlePour> {
 public:
  using Json = platform::Json;
  static const ria::ActionTable<TeamServerBattlePour>& actions();

  TeamServerBattlePour();
  ~TeamServerBattlePour() override;

  // The poll never runs faster than this, whatever refreshTime says.
  static constexpr double kMinPollMs = 1000;
  // Poll ticks skipped while an odds request has no answer, before one is
  // sent anyway (an error answer never reaches us).
  static constexpr int kMaxSkippedTicks = 10;
  // The interval of the poll for a refreshTime value: seconds, at least 1.
  static double pollInterval(const Json& refreshTime);

  int32_t type = 0;
  std::string round;
  std::string battleId;
  int32_t callId = 0;
  int32_t betMoney = 0;

  void openPourView(const MatchVo& match, int32_t betType, const std::string& round, int32_t callId);
  void getOddsRes(const Json& data);
  void pourConfirmAction(int32_t money, const std::string& round, int32_t side, const std::string& battleId);
  void betRes();
  void closePourViewAction();
  void openMyPourAction();
  void getMyPourRes(const Json& list);
  void closeMyPourViewAction();
  void update();

  TeamServerBattlePourView* pourView() const { return view_.get(); }
  TeamServerMyPourView* myPourView() const { return myPour_.get(); }
  bool polling() const;
  double pollDelay() const;

 private:
  void requestOdds();
  void stopPoll();

  platform::WeakRef<TeamServerBattlePourView> view_;
  std::unique_ptr<TeamServerBattlePourView> offscreen_;
  platform::WeakRef<TeamServerMyPourView> myPour_;
  std::unique_ptr<TeamServerMyPourView> myPourOffscreen_;
  std::unique_ptr<platform::Timer> timeCount_;
  // The screen the bet in flight was placed on.
  platform::WeakRef<TeamServerBattlePourView> betView_;
  bool oddsInFlight_ = false;
  int skipped_ = 0;
};

}  // namespace card::teamServerBattle
