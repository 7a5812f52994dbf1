/*
 * Draws one map button from the map and the status it has been given. Setting either changes
 * nothing on screen: the owner sets both and then calls update(), which writes the number, the
 * look and the monster mark into named children. The same button is handed other maps later, so
 * each redraw must undo the one before.
 */
#include "card/view/stage/MapPoint.h"

#include "card/controller/stage/StageController.h"
#include "card/res/stage/StageClips.h"
#include "card/util/BitmapClip.h"
#include "card/vo/stage/MapVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::stage {

MapPoint::MapPoint() {
  setName("mc_MapPoint");
  // A tap then has the button itself as target, which MapSelectBar::clickHandler() needs to find
  // it among its buttons.
  setMouseChildren(false);
  setButtonMode(true);
  res::StageClips::fillMapPoint(*this);
  auto picture = res::StageClips::mapPointShine();
  shine = addNew<platform::Bitmap>(picture);
  shine->setName("mc_MapPointShine");
  shine->setPosition((res::StageClips::kMapPointWidth - picture->width()) / 2,
                     (res::StageClips::kMapPointHeight - picture->height()) / 2);
  shine->setVisible(false);
}

MapPoint::~MapPoint() = default;

// A name with no child is passed over quietly.
void MapPoint::show(const char* name, bool on) {
  if (auto* child = getChildByName(name)) child->setVisible(on);
}

void MapPoint::setMapSeq(const std::string& text) {
  if (auto* field = dynamic_cast<platform::TextField*>(getChildByName("txt_mapSeq"))) field->setText(text);
}

// A button without a map counts as neither locked nor holding a monster.
bool MapPoint::isLock() const { return mapVo && StageController::getInstance().isMapLocked(*mapVo); }
bool MapPoint::hasMonster() const { return mapVo && mapVo->hasMonster(); }
void MapPoint::setMonsterIconVisible(bool on) { show("mc_monsterIcon", on); }

void MapPoint::update() {
  if (!mapVo) return;
  // Rank counts from 0, so rank 0 is shown as "1".
  setMapSeq(std::to_string(mapVo->Rank + 1));
  updateStatus();
  setMonsterIconVisible(hasMonster());
}

void MapPoint::updateStatus() {
  if (!mapVo) return;
  // Clears what the former map or status left behind before the new parts are shown.
  for (const char* part : {"tag1", "tag2", "tag3", "mc_lock"}) show(part, false);
  if (isLock()) {
    util::BitmapClip::setBlackFilters(*this);
    show("tag3", true);
    show("mc_lock", true);
  }
  // The state's look comes after the lock's, so a locked map on the bar
  // keeps its lock and tag3 but loses the grey.
  switch (status) {
    case STATUS_LOCK:
      util::BitmapClip::setBlackFilters(*this);
      show("tag3", true);
      break;
    case STATUS_SELECT:
      setFilters({});
      show("tag2", true);
      setY(15);
      break;
    default:
      setFilters({});
      show("tag1", true);
      setY(0);
      break;
  }
}

// With the map forgotten, a late update() returns at once.
void MapPoint::dispose() {
  if (shine) shine->setBitmapData(nullptr);
  // The bar's disposal takes the buttons off.
  mapVo = nullptr;
}

}  // namespace card::stage
