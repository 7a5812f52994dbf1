#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"
#include "platform/display/WheelScroll.h"

namespace platform {
class TextField;
}
namespace card::legion {
class LegionEmblem;
}

namespace card::battle {

class CorpsSignPopup;
class CorpsPricePopup;
class CorpsFightPopup;

// A territory's icon on the map (it takes no taps): its name picture, the
// holder's emblem in its border, the fight mark, the holder's name and the
// watch button of the video mode.
class CorpsMapIcon : public platform::Sprite {
 public:
  CorpsMapIcon();
  void setMapName(int id);
  void setVisible4(bool emblem, bool name, bool border, bool fight);
  void update(const std::string& legionName, int emblemLevel, int id, int emblem);
  void setVideoBtnVisible(bool on);
  platform::DisplayObject* watchButton() const { return watch_; }
  platform::DisplayObject* namePicture() const { return mapName_; }
  platform::DisplayObject* fightIcon() const { return fight_; }
  legion::LegionEmblem* emblem() const { return emblem_; }

 private:
  legion::LegionEmblem* emblem_ = nullptr;
  platform::Sprite* mapName_ = nullptr;
  platform::Sprite* fight_ = nullptr;
  platform::TextField* corpsName_ = nullptr;
  platform::Sprite* watch_ = nullptr;
};

// A territory: its shape on the map, its record once the map answer names
// it, and its icon.
struct CorpsMapPoint {
  platform::Sprite* map = nullptr;
  std::optional<CorpsMapItem> corpsMapItem;
  CorpsMapIcon* corpsMapIcon = nullptr;
  void setData(const CorpsMapItem& item) { corpsMapItem = item; }
  void update();
};

// The territory map of the corps battle: fifteen territories on a picture
// larger than the screen, dragged within bounds, at two zooms, with a video
// mode whose watch buttons list a territory's recorded battles.
class CorpsBattleMap : public platform::Sprite {
 public:
  static constexpr int kTerritories = 15;
  static constexpr double kWidth = 2000;
  static constexpr double kHeight = 1300;
  static constexpr double kTapSlop = 15;
  static const std::array<platform::Point, kTerritories>& iconPoints();
  // The name of a territory (its map record's).
  static std::string territoryName(int32_t id);

  CorpsBattleMap();
  ~CorpsBattleMap() override;

  int32_t legionId = 0;
  bool isSign = false;
  int32_t signMapId = 0;
  int32_t duty = 0;

  std::array<CorpsMapPoint, kTerritories>& mapList() { return points_; }
  void setMapPoint(const CorpsMapItem& item);
  void addReturnBtn();
  void setBattleInfo(const platform::Json& next);
  void updateVideoBtnsPos(double scale = 1);
  void update();
  void dispose();
  bool videoMode() const { return videoMode_; }
  // The territory (0 to 14) whose drawn pixels are under a stage point, the
  // later in order winning; -1 for none.
  int hitTerritory(const platform::Point& stagePoint) const;
  int pressed() const { return pressed_; }
  // The back key: the open sign-up or bid popup's cancel, else the return
  // button. Always taken.
  bool backKey();
  // A tap on one of the four buttons by name.
  void tapButton(const std::string& name);

  CorpsSignPopup& signPopup() { return *sign_; }
  CorpsPricePopup& pricePopup() { return *price_; }
  CorpsFightPopup& fightPopup() { return *fight_; }

 private:
  void press(const platform::Point& p);
  void release(const platform::Point& p);
  void move(const platform::Point& p);
  void tapTerritory(int k, const platform::Point& p);
  void setZoom(double z);
  void placeInBounds(double x, double y);
  // The wheel: the map moved as a drag of that many pixels the other way.
  bool wheeled(double dx, double dy);

  std::array<CorpsMapPoint, kTerritories> points_{};
  CorpsSignPopup* sign_ = nullptr;
  CorpsPricePopup* price_ = nullptr;
  CorpsFightPopup* fight_ = nullptr;
  std::vector<std::unique_ptr<platform::DisplayObject>> pending_;  // popups and buttons until in a parent
  std::vector<platform::WeakRef<platform::DisplayObject>> parentParts_;
  bool videoMode_ = false;
  bool dragging_ = false;
  platform::Point pressAt_, releaseAt_, grab_;
  int pressed_ = -1;
  platform::WheelScroll wheel_;
};

}  // namespace card::battle
