#pragma once
#include <array>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class MovieClip;
}  // namespace platform

namespace card::stage {

class StageVo;

// The stage panel over the map: the stage's name picture, its stars, its
// three difficulty levels with their pass conditions and first-win
// treasures, the energy the next level costs, and the fight, explore and
// video buttons. The map screen routes its taps.
class SelectStageView : public platform::Sprite {
 public:
  SelectStageView();
  ~SelectStageView() override;
  const char* className() const override { return "SelectStageView"; }

  // mc_level1..3, matched by the map screen against taps.
  std::array<platform::MovieClip*, 3> selectBarList{};
  platform::Bitmap* stageName = nullptr;

  void setStageData(const StageVo* stage);
  // Look 0 locked, 1 cleared, 2 open.
  static void setStageState(platform::MovieClip& bar, int look);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  void dispose();

 private:
  platform::Sprite* clip_ = nullptr;
  std::shared_ptr<platform::BitmapData> starPicture_;
  std::array<platform::Bitmap*, 3> stars_{};
};

}  // namespace card::stage
