#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/arena/CompetitorVo.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::peakArena {

// The peak arena's rank screen: the rivals to challenge, a ranking or the
// rank rewards. This edition draws nothing on it; showing and hiding it,
// its state, the row taps and the purchase questions' answers work.
class PeakArenaRankView : public ria::ViewComponent {
 public:
  static constexpr int STATE_CHALLENGE = 0;
  static constexpr int STATE_MY_RANK = 1;
  static constexpr int STATE_RANK_REWARD = 2;

  PeakArenaRankView();
  ~PeakArenaRankView() override;
  const char* className() const override { return "PeakArenaRankView"; }

  // -1 while hidden.
  int status = -1;
  int currentIdx = 0;

  void init() {}
  // State 0, listening for taps (the rank controller puts it on the main
  // movie when it is not there).
  void show();
  // No longer listening, status -1 (the controller takes it off).
  void hide();
  void setStatus(int s);
  void updatePlayerInfoBar(const std::vector<arena::CompetitorVo>&) {}
  void updateVerticalAchSlide(const platform::Json&) {}
  void updateArenaRankRewardTitle(int) {}
  void setCurRank(int) {}
  void setChallengeNum(int) {}
  void setTime(int) {}
  void dispose() override {}

  // A row of the list: a rival or rank row for a competitor, a reward row
  // (the arena's, style 2) in the reward state only.
  std::unique_ptr<platform::DisplayObject> makeCompetitorRow(const arena::CompetitorVo& vo) const;
  std::unique_ptr<platform::DisplayObject> makeRewardRow(const platform::Json& row) const;
  // A tap on the row at that index among the rows present: it is marked
  // selected, the others not.
  void rowTapped(int index, const std::vector<platform::DisplayObject*>& rows);
  // The answers of the two purchase questions.
  void buyCountAnswered(const std::string& button);
  void buyTimeAnswered(const std::string& button);
  // The countdown text.
  static std::string formToTimeString(double seconds, const std::string& hourSep = ":",
                                      const std::string& minuteSep = ":");

  bool listening() const { return listening_; }

 private:
  bool listening_ = false;
};

}  // namespace card::peakArena
