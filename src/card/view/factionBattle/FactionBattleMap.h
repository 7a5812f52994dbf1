#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/WheelScroll.h"

namespace platform {
class Stage;
}

namespace card::factionBattle {

// The castle map: 21 castles on one 2,272 by 1,280 picture, the player's
// marker, an arrow and an info panel over the selected castle, and the
// flag of a castle's previous owner while it changes hands. At full size
// the player drags it within the map area (0..810 by 60..640); fitted, it
// shows whole at 822 by 582 from (0, 60). While the battle runs, a tap on a
// castle within reach selects it, and a tap on its attack button attacks.
class FactionBattleMap : public platform::Sprite {
 public:
  static constexpr double kAreaRight = 810;
  static constexpr double kAreaTop = 60;
  static constexpr double kAreaBottom = 640;
  static constexpr double kFitWidth = 822;
  static constexpr double kFitHeight = 582;
  static constexpr double kMinX = -1462;
  static constexpr double kMinY = -640;
  static constexpr double kTapSlop = 15;
  static constexpr int kFlagFrames = 30;
  static constexpr double kBarWidth = 90;
  // The move cool-down stands this far above the marker.
  static constexpr double kCountdownRise = 225;
  // The marker's figure stands this high on its origin.
  static constexpr double kFigureHeight = 48;
  // Fitted, the arrow's size and the info panel's: three times its own
  // width, and this high.
  static constexpr double kFitArrowWidth = 202.5;
  static constexpr double kFitArrowHeight = 234;
  static constexpr double kFitInfoWidths = 3;
  static constexpr double kFitInfoHeight = 157.5;
  // Fitted, a panel whose x and own width pass this goes left of the arrow.
  static constexpr double kInfoRightLimit = 1800;

  FactionBattleMap();
  ~FactionBattleMap() override;
  const char* className() const override { return "FactionBattleMap"; }

  void updateCastleData();
  void setPlayerPos(int castleId, bool animate);
  void walkTo(int castleId, double easing = 0.7);
  void locationPlayerPos();
  // Each answers whether it acted (neither acts while something moves).
  bool zoomIn();
  bool zoomOut();
  bool fitted() const { return scaleX() < 1; }
  // Puts each castle's player count 25 screen units above the top-left
  // corner of its name, adding it to the map the first time: after the
  // castles are built and after every change of zoom.
  void updateAllMapPlayerNumber();
  void openAllMapPointInfo(bool show);
  // The marker's move cool-down (shown only above 0 seconds; a tap on it
  // offers to clear it) and its health bars (ratios 0 to 1).
  void setCDTime(int32_t seconds);
  void setHpBars(double hero, double card);
  platform::Sprite* cdTime() const { return cd_; }
  void update();
  bool moving() const { return walking_ || cameraMoving_; }
  int selected() const { return selected_; }
  // The castle sprite of an id, for tests and taps.
  platform::Sprite* castleSprite(int castleId) const;
  platform::Sprite* attackButton() const { return attack_; }
  platform::DisplayObject* marker() const { return marker_; }

 private:
  struct Point {
    double x, y;
  };
  struct Castle {
    platform::Sprite* sprite = nullptr;
    platform::Sprite* picture = nullptr;
    platform::TextField* name = nullptr;
    // The player count stands on the map, not in the castle: a hidden
    // count inside it would stretch the castle's bounds, and the arrow
    // over a chosen castle stands by its height.
    std::unique_ptr<platform::Sprite> labelOff;  // until first placed
    platform::Sprite* label = nullptr;
    platform::TextField* count = nullptr;
    int owner = -1;
    int players = -1;
    int flagFrames = 0;  // > 0 while the previous owner's flag plays
    platform::Sprite* flag = nullptr;
  };
  void listenOnStage();
  void stopListeningOnStage();
  void pressed(double sx, double sy);
  void moved(double sx, double sy);
  void released(double sx, double sy);
  // The wheel: the map moved as a drag of that many pixels the other way.
  bool wheeled(double dx, double dy);
  void tapped(platform::DisplayObject* target, double sx, double sy);
  void select(int castleId);
  // The info panel beside the arrow, at the zoom's sizes.
  void placeInfo();
  // The attack button and the move cool-down at the zoom's size.
  void fitControls();
  // The player's camp on the marker.
  void updateFactionType();
  void drawPicture(Castle& c, int type, int owner);
  void setFontSize(double size);
  void sizeTexts(Castle& c, double size);
  void clampPosition(double& x, double& y) const;
  Point markerTarget(int castleId) const;

  std::vector<Castle> castles_;
  platform::Sprite* marker_ = nullptr;
  platform::Sprite* arrow_ = nullptr;
  platform::Sprite* info_ = nullptr;
  double infoWidth_ = 0;  // the info panel's own width
  platform::Sprite* attack_ = nullptr;
  platform::Sprite* cd_ = nullptr;
  platform::Sprite* staff_ = nullptr;
  platform::TextField* cdText_ = nullptr;
  platform::Sprite* heroBar_ = nullptr;
  platform::Sprite* cardBar_ = nullptr;
  int selected_ = 0;
  std::optional<Point> press_, release_;
  bool dragging_ = false;
  Point dragFrom_{0, 0}, mapFrom_{0, 0};
  bool walking_ = false;
  Point walkTarget_{0, 0};
  bool cameraMoving_ = false;
  Point cameraTarget_{0, 0};
  double easing_ = 0.7;
  // The stage whose moves and releases the map hears while on it.
  platform::WeakRef<platform::Stage> stage_;
  platform::WheelScroll wheel_;
};

}  // namespace card::factionBattle
