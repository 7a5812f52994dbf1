#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::res {

// The replay lists' clips, drawn in code with the child names the screens
// look up.
class VideoClips {
 public:
  static constexpr double kRowWidth = 820;
  static constexpr double kStrategyRowHeight = 70;
  static constexpr double kRecordRowHeight = 110;

  // The full-screen background behind a list.
  static std::unique_ptr<platform::Sprite> background();
  // mc_StageFightVideoView: the framed placeholder mc_clipArea and
  // btn_return.
  static std::unique_ptr<platform::Sprite> stageFightVideoView();
  // mc_StrategyInfo: txt_playerName, txt_playerLevel, txt_report and the
  // star line mc_stars.
  static std::unique_ptr<platform::Sprite> strategyInfo();
  // One star of a strategy row (bm_StageStar).
  static std::unique_ptr<platform::Sprite> star();
  // mc_ArenaFightVideoView: its title band and btn_return.
  static std::unique_ptr<platform::Sprite> arenaFightVideoView();
  // mc_ArenaVideoInfo: txt_player, txt_level, txt_date, txt_title, txt_rank,
  // mc_HeadIcon, btn_play, and the slots mc_result and mc_arrow.
  static std::unique_ptr<platform::Sprite> arenaVideoInfo();
  // A record row's background, selected or not.
  static void drawRecordBackground(platform::Sprite& bg, bool selected);
  // The result mark: a laurel for a win, a broken sword for a loss.
  static std::unique_ptr<platform::Sprite> result(bool won);
  // The rank arrow: 0 right (yellow), 1 up (blue), -1 down (red).
  static std::unique_ptr<platform::Sprite> arrow(int direction);
};

}  // namespace card::res
