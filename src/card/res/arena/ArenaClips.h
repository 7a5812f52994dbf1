#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::res {

// The arena's clips, drawn in code with the child names the arena screen
// and its rows look up: the list screen's clip with every button, panel and
// title of its twenty states, the rival row, the three rank-reward rows,
// the level badge, the journey-boss result panel, the boss-appear effect,
// the rule button, the fragment mark, the reward-kind badges and the common
// background.
class ArenaClips {
 public:
  // Where the list screen's lists stand.
  static constexpr double kListX = 30;
  static constexpr double kListY = 96;
  static constexpr double kListWidth = 720;
  static constexpr double kListHeight = 520;
  // The list of state 2 ends above mc_rank, the journey-boss list above
  // the point status.
  static constexpr double kRankPanelY = 548;
  static constexpr double kPointStatusY = 560;
  // The right-hand column of the state buttons.
  static constexpr double kColumnX = 772;
  static constexpr double kColumnY = 96;
  static constexpr double kColumnStep = 66;
  // The rival row and the rank-reward rows.
  static constexpr double kRowWidth = 710;
  static constexpr double kRowHeight = 96;

  // The full-screen background under every list screen.
  static std::unique_ptr<platform::Sprite> background();
  // The list screen (mc_ArenaView).
  static std::unique_ptr<platform::Sprite> arenaView();
  // A button of the screen's column: a framed plate with its label.
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double width = 170,
                                                  double height = 56, uint32_t fill = 0x2A4060);
  // A white text field that takes no mouse.
  static std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double width,
                                                   double height, double size, uint32_t color = 0xFFFFFF,
                                                   bool centred = false);
  // The rival row (mc_PlayerInfoBar).
  static std::unique_ptr<platform::Sprite> playerInfoBar();
  // The rank-reward rows: layout 0 the players' point-rank rewards, 1 the
  // legions', 2 the arena's; any other layout an empty row.
  static std::unique_ptr<platform::Sprite> rankRewardBar(int layout);
  // A plain ranking row of the rows' size: txt_rank, txt_name, txt_point
  // (and txt_extra between name and points).
  static std::unique_ptr<platform::Sprite> rankingRow(const std::string& name);
  // The level badge of a hub entry (mc_levelLimit with txt_levelLimit).
  static std::unique_ptr<platform::Sprite> levelLimit();
  // The journey-boss fight result (mc_gve_FightResult).
  static std::unique_ptr<platform::Sprite> fightResult();
  // The boss-appear effect: 23 frames, the last of which is never seen.
  static std::unique_ptr<platform::MovieClip> bossAppear();
  // The journey boss's rule button (Gve_BtnRule).
  static std::unique_ptr<platform::Sprite> ruleButton();
  // The fragment mark of a rival row (UI_FragmentIcon).
  static std::unique_ptr<platform::Sprite> fragmentIcon();
  // The badge of a reward kind (bm_Reward_Type1 to 7): a coin, a diamond,
  // a ticket, a card, a rune, a medal, a card chip; an empty badge for any
  // other kind. 34 by 34.
  static std::unique_ptr<platform::Sprite> rewardBadge(int type);
  static constexpr double kBadgeSize = 34;
};

}  // namespace card::res
