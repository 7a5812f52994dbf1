#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The clips of the thief and journey-boss screens, drawn in code with the
// child names their views look up. Text fields take no mouse unless said;
// the placeholders of pictures (mc_headIcon, mc_thiefIcon) are rings with a
// clear middle, so that the picture put beneath them shows through.
class ThiefClips {
 public:
  // A row of the lists (thief, ranking, contribution rows).
  static constexpr double kRowWidth = 710;
  static constexpr double kRowHeight = 96;
  // The detail panel, over the list's place of the list screen.
  static constexpr double kDetailWidth = 720;
  static constexpr double kDetailHeight = 520;
  // The boss picture's place in the detail panel, and its size.
  static constexpr double kBossX = 24;
  static constexpr double kBossY = 64;
  static constexpr double kBossWidth = 290;
  static constexpr double kBossHeight = 250;
  // The health bar's size.
  static constexpr double kHpWidth = 360;
  static constexpr double kHpHeight = 22;
  // The point strip along the foot of the journey-boss list.
  static constexpr double kStripWidth = 720;
  static constexpr double kStripHeight = 64;
  static constexpr double kStripIcon = 60;
  // A card frame of the rule panel.
  static constexpr double kCardFrameWidth = 120;
  static constexpr double kCardFrameHeight = 176;
  static constexpr double kCardPhoto = 110;
  // A row of the point-reward panel.
  static constexpr double kRewardRowWidth = 690;
  static constexpr double kRewardRowHeight = 56;

  // mc_ThiefInfoBar: frame 1 plain, 2 chosen; txt_type, txt_finder,
  // txt_level, txt_round, txt_curHp, txt_maxHp, txt_lastAtt, txt_state,
  // mc_headIcon, btn_receive.
  static std::unique_ptr<platform::MovieClip> thiefInfoBar();
  // The detail panel (mc_ThiefDetailBar): txt_thiefTitle, txt_name, txt_level,
  // txt_fightAbility, mc_hp (above its trough mc_hpBack), txt_escape,
  // txt_time, mc_thiefIcon (with a thief's silhouette mc_thiefShadow
  // beneath it) and the pager mc_gve_rankInfo with btn_leftArrow,
  // btn_rightArrow, txt_rank, txt_playerName, txt_maxHurt, txt_attackNum.
  static std::unique_ptr<platform::Sprite> thiefDetailBar();
  // mc_gve_PlayerPointStatus: mc_headIcon, txt_curRankTitle, txt_curRank,
  // txt_curPointTitle, txt_curPoint, txt_nextRewardTitle, txt_nextReward,
  // txt_num, btn_friendContribution (the two next-reward texts take taps).
  static std::unique_ptr<platform::Sprite> playerPointStatus();
  // mc_gve_PointExchangePanel: the whole screen dimmed, a panel around the
  // list's place (690 by 370 at 135, 160) and btn_close.
  static std::unique_ptr<platform::Sprite> pointExchangePanel();
  // mc_gve_RewardInfoBar: txt_itemName, txt_point, txt_result.
  static std::unique_ptr<platform::Sprite> rewardInfoBar();
  // mc_gve_RuleInfoPanel: the whole screen dimmed, a panel with txt_rule
  // (several lines) above the cards' place (650 by 180 at 155, 370) and
  // btn_close.
  static std::unique_ptr<platform::Sprite> ruleInfoPanel();
  // mc_gve_CardIconFrame's children (mc_headIcon, txt_cardName), drawn on
  // the frame's own plate.
  static void cardIconFrame(platform::Sprite& frame);
  // mc_gve_RankPlayerInfoBar: mc_headIcon, txt_rankTitle, txt_rank,
  // txt_playerName, txt_point, txt_level.
  static std::unique_ptr<platform::Sprite> rankPlayerInfoBar();
  // mc_gve_FriendInfoBar: mc_headIcon, txt_playerName, txt_level,
  // txt_currentPoint, txt_Point, btn_receive.
  static std::unique_ptr<platform::Sprite> friendInfoBar();
};

}  // namespace card::res
