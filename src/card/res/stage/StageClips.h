#pragma once
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The campaign map's clips, drawn in code with the child names the map
// screen, the map bar and the panels look for.
class StageClips {
 public:
  static constexpr double kPointWidth = 125;
  static constexpr double kPointHeight = 100;
  static constexpr double kMapPointWidth = 110;
  static constexpr double kMapPointHeight = 60;
  static constexpr double kPanelWidth = 600;
  static constexpr double kPanelHeight = 400;

  // mc_StageUI: txt_starsCount, txt_mapProfit, mc_monsterAttackIcon and
  // btn_oneKeyCleanMonster over a header plate.
  static std::unique_ptr<platform::Sprite> stageUI();
  // mc_StagePoint's children put into the point: stageName, stageId,
  // mc_stageFrame and the marks mc_lock, mc_bossIcon, mc_mazeIcon,
  // mc_monsterIcon, mc_hideStageIcon, mc_TeamMaze.
  static void fillStagePoint(platform::Sprite& point);
  // mc_StageStar, one picture shared by every star.
  static std::shared_ptr<platform::BitmapData> star();
  // mc_MapPoint's children: txt_mapSeq, tag1, tag2, tag3, mc_lock,
  // mc_monsterIcon.
  static void fillMapPoint(platform::Sprite& button);
  // The press shine and the unlock shine of the map buttons.
  static std::shared_ptr<platform::BitmapData> mapPointShine();
  static std::unique_ptr<platform::MovieClip> stageButtonShine();
  // mc_StageSelectUI: mc_level1..3 (each an mc_StageSelectBar), btn_fight,
  // btn_find, btn_video, txt_move, mc_starFrame1..3.
  static std::unique_ptr<platform::Sprite> stageSelectUI();
  // mc_MazeUI: btn_explore, btn_reset, txt_levelInfo, txt_mazeInfo,
  // mc_freeInfo; and Btn_ClearMaze.
  static std::unique_ptr<platform::Sprite> mazeUI();
  static std::unique_ptr<platform::Sprite> clearMazeButton();
  // UI_BG, the plate behind the panels.
  static std::unique_ptr<platform::Sprite> panelBackground(double width, double height);
  // A labelled button of the panels.
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double width,
                                                  double height);
};

}  // namespace card::res
