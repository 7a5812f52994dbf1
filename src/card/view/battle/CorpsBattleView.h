#pragma once
#include <array>
#include <optional>
#include <string>

#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/display/Sprite.h"

namespace card::battle {

class CorpsWarriorsArea;
class CorpsFightStage;
class CorpsWinAnimation;
class CorpsPlayer;

// The screen of one territory's battle, from the line-up to the winner:
// the attackers on the left, the defenders on the right, four lanes in
// the middle, the countdown and the two exit buttons, and the winner
// banner. The corps-battle controller drives it round by round; each of
// the lane operations returns how many awaited events it started.
class CorpsBattleView : public platform::Sprite {
 public:
  static constexpr int kLanes = 4;
  CorpsBattleView();
  ~CorpsBattleView() override;

  int timer = 0;
  platform::Sprite* battlePanel() const { return panel_; }
  CorpsWarriorsArea* leftCorpsPanel() const { return left_; }
  CorpsWarriorsArea* rightCorpsPanel() const { return right_; }
  CorpsFightStage* stage(int lane) const;
  CorpsWinAnimation* banner() const { return win_; }

  void timeGo(int seconds);
  void setCorpsName(const CorpsBattleData& data);
  void setCorpsPlayers(const CorpsBattleData& data);
  void setAtkSignState(const std::string& nickName, int32_t uid, int32_t avatar, int type);
  void setDefSignState(const std::string& nickName, int32_t uid, int32_t avatar, int type);
  void setWinCorpsName(const CorpsBattleData& data);
  void setCollocationVisible(bool on);
  void fightOver();
  int joinLeftFightStage(const RoundSide& atk, int lane);
  int joinRightFightStage(const RoundSide& def, int lane);
  int startFight(const RoundSide& atk, const RoundSide& def, int lane);
  int playerDead(const RoundSide& side);
  std::optional<std::string> nickName(bool left, int32_t uid) const;
  bool areasReady() const;
  void update();
  void dispose();

 private:
  int joinStage(CorpsWarriorsArea& area, const RoundSide& side, int lane, bool left);
  void signState(bool attack, const std::string& nickName, int32_t uid, int32_t avatar, int type);
  void onClick(platform::DisplayObject* target);

  platform::Sprite* panel_ = nullptr;
  CorpsWarriorsArea* left_ = nullptr;
  CorpsWarriorsArea* right_ = nullptr;
  std::array<CorpsFightStage*, kLanes> stages_{};
  CorpsWinAnimation* win_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::battle
