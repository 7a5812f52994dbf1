#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::stage {

class MapVo;

// One map button of the map bar: the map's number, its selection tags, the
// lock of a map not yet open, the counter-attack mark and the press shine.
// The button takes taps as a whole.
class MapPoint : public platform::Sprite {
 public:
  static constexpr int STATUS_SELECT = 0;
  static constexpr int STATUS_UNSELECT = 1;
  static constexpr int STATUS_LOCK = 2;

  MapPoint();
  ~MapPoint() override;
  const char* className() const override { return "MapPoint"; }

  // The map shown, or none (past the end of the map list). Map records
  // outlive the screens.
  MapVo* mapVo = nullptr;
  int status = STATUS_UNSELECT;
  platform::Bitmap* shine = nullptr;

  void setMapVo(MapVo* map) { mapVo = map; }
  void setMapSeq(const std::string& text);
  void update();
  void updateStatus();
  bool isLock() const;
  bool hasMonster() const;
  void setMonsterIconVisible(bool on);
  void lock() { status = STATUS_LOCK; }
  void selected() { status = STATUS_SELECT; }
  void unSelected() { status = STATUS_UNSELECT; }
  // Drops the press shine's picture and forgets the map.
  void dispose();

 private:
  void show(const char* name, bool on);
};

}  // namespace card::stage
