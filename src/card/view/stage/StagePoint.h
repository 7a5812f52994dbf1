#pragma once
#include <array>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace card::stage {

class StageVo;

// One stage's point on the map: its name and number, up to three stars, the
// marks of a boss, a maze, a team maze, a hidden stage and a counter-attack,
// and nothing but the plain spot while it is locked. The point takes taps as
// a whole.
class StagePoint : public platform::Sprite {
 public:
  static constexpr double kWidth = 125;
  // Stars stand this far below the point's top and keep this much free at
  // each side of its width.
  static constexpr double kStarTop = 70;
  static constexpr double kStarMargin = 8;

  StagePoint();
  ~StagePoint() override;
  const char* className() const override { return "StagePoint"; }

  // The stage shown, or none. Stage records outlive the screens (they sit in
  // the static map table).
  StageVo* stageVo = nullptr;

  // Redraws from stageVo.
  void update();
  bool isLock() const;
  bool isMonsterAttack() const;
  void setStageStarCount(int count);
  void setStageName(const std::string& name);
  void setStageId(const std::string& text);
  void setStagePos(double x, double y);
  void setMonsterIconVisible(bool on);
  void setBossIconVisible(bool on);
  void setMazeIconVisible(bool on);
  void setTeamMazeIconVisible(bool on);
  void setHideStageIconVisible(bool on);
  void setLockVisible(bool on);
  void dispose();

  // The centre of star i of n along the point's width.
  static double starCentre(int i, int n);
  int starsShown() const;

 private:
  void show(const char* name, bool on);
  std::shared_ptr<platform::BitmapData> starPicture_;
  std::array<platform::Bitmap*, 3> stars_{};
};

}  // namespace card::stage
