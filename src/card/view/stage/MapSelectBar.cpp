/*
 * Shows a sliding window of map buttons over the map list in StageInfo. The button at place k
 * stands for the map firstDisDataIdx + k, and the selection is kept both as a map index and as a
 * place. build() makes the buttons and must come before setData(), which restores the window, and
 * updateBar(), which fills the buttons. A shine can mark one map and follows its button frame by
 * frame; dispose() leaves the window and the selection in StageController.
 */
#include "card/view/stage/MapSelectBar.h"

#include <algorithm>

#include "card/controller/stage/StageController.h"
#include "card/model/stage/StageInfo.h"
#include "card/res/stage/StageClips.h"
#include "card/view/stage/MapPoint.h"
#include "card/vo/stage/MapVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"

namespace card::stage {

namespace {
// Gives null for any index outside the list; callers use that to hide a button or to leave it
// alone.
MapVo* mapAt(int index) {
  const auto& maps = StageInfo::getInstance().stageData;
  if (index < 0 || index >= static_cast<int>(maps.size())) return nullptr;
  return maps[static_cast<size_t>(index)].get();
}
int mapCount() { return static_cast<int>(StageInfo::getInstance().stageData.size()); }
}  // namespace

MapSelectBar::MapSelectBar() {
  setName("mapSelectBar");
  colspan = 10;
  slipStyle = STYLE_SLIP_HORIZONTAL;
}

// Covers a bar destroyed without dispose(), which clears the id after removing the listener.
MapSelectBar::~MapSelectBar() {
  if (followId_) removeEventListener(followId_);
}

void MapSelectBar::build() {
  std::vector<std::unique_ptr<platform::DisplayObject>> items;
  for (int i = 0; i < OPTION_NUM; ++i) items.push_back(std::make_unique<MapPoint>());
  init(
      std::move(items), {}, [this] { slipToPrevious(); }, [this] { slipToNext(); });
  auto shine = res::StageClips::stageButtonShine();
  // The shine lies above the buttons, so it must let taps through to the one beneath it.
  shine->setMouseEnabled(false);
  shine->setMouseChildren(false);
  shine->setVisible(false);
  shine->stop();
  stageButtonShine = addChild(std::move(shine));
}

// The cast relies on build() putting nothing but MapPoints into the bar. A place outside the bar
// gives null.
MapPoint* MapSelectBar::button(int k) const {
  if (k < 0 || k >= static_cast<int>(dispArray.size())) return nullptr;
  return static_cast<MapPoint*>(dispArray[static_cast<size_t>(k)]);
}

// The window and the selection are read before updateSetting() and put back afterwards, cut to the
// present list: with 3 maps a stored selection of 5 becomes 2, and with no maps both indexes
// become 0.
void MapSelectBar::setData() {
  const int first = firstDisDataIdx, selected = curSltDataIdx, selectedPlace = curSltDisIdx;
  updateSetting(mapCount());
  // The stored place may lie past a shorter map list of a new data version.
  firstDisDataIdx = std::clamp(first, 0, std::max(0, mapCount() - SHOWN));
  curSltDataIdx = std::clamp(selected, 0, std::max(0, mapCount() - 1));
  curSltDisIdx = selectedPlace;
  // The view ends one gap before the last button, which keeps that one out of sight as the spare
  // for sliding.
  if (dispArray.size() == OPTION_NUM)
    setClip(0, 0, dispArray.back()->x() - colspan, res::StageClips::kMapPointHeight + 50);
}

// With the window at 4, place 2 shows map 6 and is marked selected if curSltDataIdx is 6. Places
// past the end of the list are hidden.
void MapSelectBar::updateBar() {
  for (int i = 0; i < static_cast<int>(dispArray.size()); ++i) {
    MapPoint* b = button(i);
    b->setMapVo(mapAt(firstDisDataIdx + i));
    b->setVisible(b->mapVo != nullptr);
    if (curSltDataIdx - firstDisDataIdx == i)
      b->selected();
    else
      b->unSelected();
    b->update();
  }
}

// Loads the button at the last place with the map just past the shown ones. At the end of the list
// there is no such map and the button stays as it is.
void MapSelectBar::slipToNext() {
  MapPoint* last = button(static_cast<int>(dispArray.size()) - 1);
  MapVo* map = mapAt(firstDisDataIdx + SHOWN);
  if (!last || !map) return;
  last->setMapVo(map);
  last->setVisible(true);
  if (curSltDataIdx == firstDisDataIdx + SHOWN)
    last->selected();
  else
    last->unSelected();
  last->update();
}

// The counterpart for the other direction: place 0 gets the map at firstDisDataIdx.
void MapSelectBar::slipToPrevious() {
  MapPoint* first = button(0);
  MapVo* map = mapAt(firstDisDataIdx);
  if (!first || !map) return;
  first->setMapVo(map);
  first->setVisible(true);
  if (curSltDataIdx == firstDisDataIdx)
    first->selected();
  else
    first->unSelected();
  first->update();
}

void MapSelectBar::clickHandler(platform::DisplayObject* tapped) {
  const auto it = std::find(dispArray.begin(), dispArray.end(), tapped);
  // During a slide, or for a tap on something else, the selection stays; the buttons are still
  // redrawn below.
  if (it != dispArray.end() && !isMoving) {
    const int k = static_cast<int>(it - dispArray.begin());
    curSltDataIdx = firstDisDataIdx + k;
    curSltDisIdx = k;
    // Choosing the shining map ends its shine.
    if (shineIdx >= 0 && k == shineIdx - firstDisDataIdx) buttonShine(shineIdx, false);
  }
  for (int i = 0; i < static_cast<int>(dispArray.size()); ++i) {
    MapPoint* b = button(i);
    if (i == curSltDisIdx)
      b->selected();
    else
      b->unSelected();
    b->update();
  }
  StageController::curSelectMapIdx = curSltDataIdx;
}

void MapSelectBar::shareMap(const MapPoint* point) {
  if (!point || !point->mapVo) return;
  auto& hooks = StageController::hooks();
  // A map id that does not begin with a number is sent as 0.
  if (hooks.mapSend) hooks.mapSend(std::atoi(point->mapVo->MapStageId.c_str()), point->mapVo->Name);
}

void MapSelectBar::buttonShine(int index, bool on) {
  if (index >= mapCount()) {
    // The last map is done: there is no next button, only the share offer.
    if (MapVo* last = mapAt(mapCount() - 1); last && StageController::hooks().mapSend)
      StageController::hooks().mapSend(std::atoi(last->MapStageId.c_str()), last->Name);
    return;
  }
  if (!on) {
    shineIdx = -1;
    if (stageButtonShine) {
      stageButtonShine->stop();
      stageButtonShine->setVisible(false);
    }
    // The id 0 stands for no listener, so the listener is neither removed twice nor added twice.
    if (followId_) removeEventListener(followId_);
    followId_ = 0;
    return;
  }
  // Moves the window one step for a map just past it: with the window at 0 and index SHOWN, the
  // window becomes 1 and the map lands at place SHOWN - 1.
  if (index >= firstDisDataIdx + SHOWN) ++firstDisDataIdx;
  updateBar();
  shineIdx = index;
  follow();
  if (stageButtonShine) {
    stageButtonShine->setVisible(button(shineIdx - firstDisDataIdx) != nullptr);
    stageButtonShine->play();
  }
  // One listener serves every shine, since follow() reads shineIdx afresh each frame.
  if (!followId_) followId_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { follow(); });
  // Offers the map before the shining one. If the shining button is at place 0, button(-1) gives
  // null and nothing is sent.
  shareMap(button(index - firstDisDataIdx - 1));
}

void MapSelectBar::follow() {
  MapPoint* b = button(shineIdx - firstDisDataIdx);
  if (!stageButtonShine) return;
  // A player who slid the shining button out of the eight sees no shine
  // until it slides back.
  stageButtonShine->setVisible(b != nullptr && shineIdx >= 0);
  // The button moves while the bar slides, so its centre is worked out anew on each call.
  if (b) stageButtonShine->setPosition(b->x() + b->width() / 2, b->y() + b->height() / 2);
}

void MapSelectBar::clearMapPointShine() {
  for (auto* item : dispArray) static_cast<MapPoint*>(item)->shine->setVisible(false);
}

// The indexes are saved and the buttons disposed while the bar still holds them; the base class
// comes last.
void MapSelectBar::dispose() {
  StageController::firstShowMapIdx = firstDisDataIdx;
  StageController::curSelectMapIdx = curSltDataIdx;
  for (auto* item : dispArray) static_cast<MapPoint*>(item)->dispose();
  if (followId_) removeEventListener(followId_);
  followId_ = 0;
  if (stageButtonShine) {
    stageButtonShine->stop();
    removeChild(stageButtonShine);
    stageButtonShine = nullptr;
  }
  SlipComponent::dispose();
}

}  // namespace card::stage
