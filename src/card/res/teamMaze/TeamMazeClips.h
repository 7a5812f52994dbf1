#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The team maze lobby's clips, drawn in code with the child names its
// screens look up: the tower choice, the team list with its room row and
// condition popup, the team room with its three player slots, and the day
// rank with its row.
class TeamMazeClips {
 public:
  static constexpr double kRowWidth = 490;
  static constexpr double kRowHeight = 56;
  static constexpr double kRankRowWidth = 830;
  static constexpr double kRankRowHeight = 70;
  static constexpr double kPortraitWidth = 125;
  static constexpr double kPortraitHeight = 123;

  // mc_TeamMazeMain: btn_return, txt_openTime, txt_time, txt_lucky and the
  // towers mc_Tower0..3 (mc_BG with four frames, mc_lock, mc_shadow,
  // txt_time, txt_chaTimes), and stageName, the holder of the stage-name
  // picture.
  static std::unique_ptr<platform::Sprite> teamMazeMain();
  // The tower-name clip (mc_name): frame n shows tower n's banner.
  static std::unique_ptr<platform::MovieClip> towerName();
  // mc_JoinTeam: mc_name, txt_Desc, txt_Exp, the buttons btn_close,
  // btn_left, btn_light, btn_create, btn_Join, btn_joinTeam, btn_shop,
  // btn_cardGroup, btn_rank and the markers mc_reward1, mc_reward2.
  static std::unique_ptr<platform::Sprite> joinTeam();
  // mc_TeamMazePartyItem: mc_blue, mc_gray, txt_LegionName, txt_num,
  // txt_condition.
  static std::unique_ptr<platform::Sprite> partyItem();
  // mc_CreateTeamTips: btn_close, tipsTxt, btn_noCnd, btn_Legion.
  static std::unique_ptr<platform::Sprite> createTeamTips();
  // mc_TeamPrepare: btn_close, mc_name, txt_Desc, txt_Exp, btn_Dissolve,
  // btn_Invite, btn_Cancel, btn_prepare, btn_kickTeammate, btnStart,
  // mc_reward1, mc_reward2 and the slots mc_player0..2.
  static std::unique_ptr<platform::Sprite> teamPrepare();
  // mc_TeamMazeRank: btn_close, txt_reward.
  static std::unique_ptr<platform::Sprite> teamMazeRank();
  // mc_TeamMazeRankList: mc_1, mc_2, mc_3, txt_rank, txt_name1..3, txt_time.
  static std::unique_ptr<platform::Sprite> rankRow();
  // bm_TeamMazeReward: a treasure chest.
  static std::unique_ptr<platform::Sprite> rewardChest();
};

}  // namespace card::res
