/*
 * Runs the map screen: it shows the chosen map with its stage points and turns taps into fights,
 * mazes, dialogues or the stage panel. The constructor builds all children and listeners,
 * showStageUI reveals them, and setCurMapData fills the twenty points from a map record. A tap
 * goes through tapped to stagePointTapped and, for most stages, on to enterStage, which stores the
 * stage id in FightInfo; the panel's buttons later read that id back. Requests leave by name
 * through callMethod. dispose must undo the registration with the profile, since its handler holds
 * a bare pointer to the screen.
 */
#include "card/view/stage/StageView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/guide/CardGuideController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/stage/StageController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/maze/MazeInfo.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/MonitorModel.h"
#include "card/model/user/UserInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/res/stage/StageClips.h"
#include "card/resource/ImageFactory.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/stage/MapPoint.h"
#include "card/view/stage/MapSelectBar.h"
#include "card/view/stage/MazeUI.h"
#include "card/view/stage/SelectStageView.h"
#include "card/view/stage/StagePoint.h"
#include "card/view/story/DialogPanel.h"
#include "card/vo/stage/MapVo.h"
#include "card/vo/stage/StageVo.h"
#include "platform/app/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::stage {

using platform::Json;

namespace {

// At most nine digits, so std::stoi neither throws nor overflows: 999999999 still fits an int. An
// empty string fails as well.
bool allDigits(const std::string& s) {
  return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string text(const std::string& key) { return app::Application::langFunc(key); }

// The item of the screen a tap belongs to: the target itself or the nearest
// ancestor of one of the kinds the screen routes.
template <class T>
T* ancestor(platform::DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* t = dynamic_cast<T*>(o)) return t;
  return nullptr;
}

// Finds the nearest object whose name starts with "btn_" or "mc_level". The search stops before
// root, so the screen itself is never returned and null means that the tap hit nothing with such a
// name.
platform::DisplayObject* namedAncestor(platform::DisplayObject* o, const platform::DisplayObject* root) {
  for (; o && o != root; o = o->parent())
    if (o->name().rfind("btn_", 0) == 0 || o->name().rfind("mc_level", 0) == 0) return o;
  return nullptr;
}

}  // namespace

// The kinds used here are 0 for the map's background, 1 for its name and 2 for a stage's name. An
// id that is not a plain number gives null, which callers pass on to clear the bitmap.
std::shared_ptr<platform::BitmapData> StageView::mapPicture(const std::string& mapId, int kind) {
  if (!allDigits(mapId)) return nullptr;
  return resource::ImageFactory::getInstance().getMapBitmapData(std::stoi(mapId), 0, kind);
}

std::shared_ptr<platform::BitmapData> StageView::stageNamePicture(const StageVo& stage) {
  if (!allDigits(stage.MapStageId)) return nullptr;
  // The name pictures are numbered by slot, 1 to 20.
  const int rank = std::clamp(stage.Rank, 0, STAGE_MAX_NUM - 1);
  return resource::ImageFactory::getInstance().getMapBitmapData(std::stoi(stage.MapStageId), rank + 1, 2);
}

StageView::StageView() {
  setName("StageView");
  // Building the screen: the hidden screen clip with the twenty points at
  // the bottom of its children.
  // The ground under the map picture, while the picture is on its way or
  // missing, so the lobby never shows through the map.
  auto* ground = addNew<platform::Sprite>();
  ground->setName("mc_mapGround");
  ground->graphics().beginFill(0x2E4A2E);
  ground->graphics().drawRect(0, 0, 960, 640);
  ground->graphics().endFill();
  mapBg_ = addNew<platform::Bitmap>();
  mapBg_->setName("bm_mapBg");
  ui_ = addChild(res::StageClips::stageUI());
  ui_->setVisible(false);
  // Each point goes in at index 0 and pushes the earlier ones up, so counting down leaves slot 0
  // lowest and slot 19 highest, with the clip's own children above them all.
  for (int i = STAGE_MAX_NUM - 1; i >= 0; --i) {
    auto point = std::make_unique<StagePoint>();
    // Named by slot, so that a script or a test finds the point of a stage.
    point->setName("mc_StagePoint" + std::to_string(i + 1));
    point->setVisible(false);
    points_[static_cast<size_t>(i)] = ui_->addChildAt(std::move(point), 0);
  }
  mapName_ = ui_->addNew<platform::Bitmap>();
  mapName_->setName("bm_mapName");
  mapName_->setY(90);

  auto bar = std::make_unique<MapSelectBar>();
  bar->setPosition(20, 10);
  // Added before build is called, because build needs the bar to be on its parent.
  mapSelectBar = addChild(std::move(bar));
  // Building the strip starts it at the first map; the bar then takes up
  // the place it had when the last map screen closed (a battle between).
  mapSelectBar->build();
  mapSelectBar->firstDisDataIdx = StageController::firstShowMapIdx;
  mapSelectBar->curSltDataIdx = StageController::curSelectMapIdx;

  selectStageView = addChild(std::make_unique<SelectStageView>());
  mazeUI = addChild(std::make_unique<MazeUI>());
  dialogHome_ = std::make_unique<story::DialogPanel>();
  // The panel is given the address of the pointer that owns it, so the rest of the screen reaches
  // it through dialog() and checks for null each time.
  dialogHome_->setHome(&dialogHome_);
  dialog_ = dialogHome_.get();

  clickId_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    tapped(dynamic_cast<platform::DisplayObject*>(e.target()));
  });
  downId_ = addEventListener(platform::MouseEvent::MOUSE_DOWN, [this](platform::Event& e) {
    pressed(dynamic_cast<platform::DisplayObject*>(e.target()));
  });
  if (auto* icon = ui_->getChildByName("mc_monsterAttackIcon")) icon->setVisible(false);

  if (auto* oneKey = ui_->getChildByName("btn_oneKeyCleanMonster")) {
    // Left of the bottom bar's shop button, in the bar's row.
    auto& bottom = ria::Singleton::getInstance<bottomBar::BottomBar>();
    platform::DisplayObject* mall = bottom.findByName("btn_mall");
    if (mall) {
      const platform::Point at = mall->localToGlobal({0, 0});
      // With the shop button at x 700 and 80 wide, this button goes to x 615. The global point is
      // used directly as a position inside ui_, which relies on ui_ standing unscaled at the
      // screen's origin.
      oneKey->setPosition(at.x - mall->width() - 5, at.y);
    } else {
      oneKey->setPosition(600, 530);
    }
  }
  updateOneKeyButton();
  // One registration serves both: the one-key button's visibility and the
  // map buttons' locks follow every profile change.
  user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this, [this](const Json&) {
    updateOneKeyButton();
    if (!mapSelectBar) return;
    // The cast is unchecked, so dispArray may hold nothing but MapPoint objects.
    for (auto* item : mapSelectBar->dispArray) static_cast<MapPoint*>(item)->updateStatus();
  });
}

// The profile forgets the registration of a screen that is gone by itself.
StageView::~StageView() = default;

story::DialogPanel* StageView::dialog() const { return dialog_.get(); }

// Needs both a running month card and the level; oneKeyRule tests the same two again at the tap
// and tells the player which one is missing.
void StageView::updateOneKeyButton() {
  auto* oneKey = ui_ ? ui_->getChildByName("btn_oneKeyCleanMonster") : nullptr;
  if (!oneKey) return;
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  oneKey->setVisible(vo.MonthCardDay > 0 && vo.Level >= vo.LevelToMonster);
}

StagePoint* StageView::stagePoint(int slot) const {
  if (slot < 0 || slot >= STAGE_MAX_NUM) return nullptr;
  return points_[static_cast<size_t>(slot)];
}

void StageView::showStageUI() {
  ui_->setVisible(true);
  using bottomBar::BottomBar;
  auto& bottom = ria::Singleton::getInstance<BottomBar>();
  bottom.setOptions({BottomBar::BTN_MENU, BottomBar::BTN_MALL, BottomBar::BTN_CARD_GROUP, BottomBar::BTN_BACK});
  if (auto* menu = bottom.findByName("btn_menu")) menu->setVisible(false);
  if (auto* mail = bottom.mailBadge()) mail->setVisible(false);
  // setData keeps the indices that the constructor restored, and updateBar then works from that
  // layout.
  mapSelectBar->setData();
  mapSelectBar->updateBar();
}

void StageView::setCurMapData(MapVo* map) {
  if (!map) return;
  auto name = mapPicture(map->MapStageId, 1);
  mapName_->setBitmapData(name);
  // Sets the right edge at x 345, whatever the picture's width: a name 120 wide starts at 225.
  mapName_->setX(345 - (name ? name->width() : 0));
  clearMapBg();
  mapBg_->setBitmapData(mapPicture(map->MapStageId, 0));
  // Index 0 is the ground, so index 1 keeps the picture above it and below the points and buttons.
  setChildIndex(mapBg_, 1);

  const int stars = map->currentStars();
  const int most = map->Count * 3;
  if (auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_starsCount")))
    t->setText(std::to_string(stars) + " / " + std::to_string(most));
  const bool monster = map->hasMonster();
  if (auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_mapProfit"))) {
    // The daily income grows with the stars: a reward of 1000 with 20 of 45 stars gives 20000 / 45
    // = 444, cut to a whole number. Multiplying first matters, as 20 / 45 alone would be 0, and
    // long long keeps the product from overflowing. A map with a monster earns nothing, and the
    // test of most prevents a division by zero.
    const long long income = monster || most <= 0 ? 0 : static_cast<long long>(map->EverydayReward) * stars / most;
    t->setText(std::to_string(income));
  }
  if (auto* icon = ui_->getChildByName("mc_monsterAttackIcon")) icon->setVisible(monster);

  for (int i = 0; i < STAGE_MAX_NUM; ++i) {
    // Indices past the end of the list hide the point of that number: with 12 stages, slots 12 to
    // 19 are hidden.
    if (static_cast<size_t>(i) >= map->MapStageDetails.size()) {
      setStagePointVisible(i, false);
      continue;
    }
    StageVo* s = map->MapStageDetails[static_cast<size_t>(i)].get();
    if (!s) continue;
    // The slot is the stage's Rank; a rank outside the twenty slots has no
    // point to fill.
    if (s->Rank < 0 || s->Rank >= STAGE_MAX_NUM) continue;
    setStagePointData(s->Rank, s);
    setStagePointVisible(s->Rank, true);
  }
}

void StageView::setStagePointData(int slot, StageVo* stage) {
  StagePoint* p = stagePoint(slot);
  if (!p) return;
  p->stageVo = stage;
  p->update();
}

void StageView::setStagePointVisible(int slot, bool visible) {
  if (StagePoint* p = stagePoint(slot)) p->setVisible(visible);
}

// Searches the points as last filled, so only a stage of a map already shown through setCurMapData
// can be found; otherwise the result is null.
StagePoint* StageView::getStagePoint(const std::string& stageId) const {
  for (StagePoint* p : points_)
    if (p && p->stageVo && p->stageVo->MapStageDetailId == stageId) return p;
  return nullptr;
}

void StageView::enterFrameHandler() {
  if (story::DialogPanel* d = dialog()) d->update();
}

// The remembered pointer is only compared, not read, until it is found among the loaded stages. If
// the map data no longer holds it, it is forgotten, so callers get either a stage still in the
// table or null.
StageVo* StageView::currentStage() {
  if (!currentStageVo) return nullptr;
  for (const auto& map : StageInfo::getInstance().stageData)
    if (map)
      for (const auto& s : map->MapStageDetails)
        if (s.get() == currentStageVo) return currentStageVo;
  currentStageVo = nullptr;
  return nullptr;
}

// Returns true when the dialogue has started and done was handed to it. On false done has not been
// called, and the caller must go on by itself. Only a stage with exactly one level cleared
// qualifies, and not after a counter-attack fight.
bool StageView::playDialogAfterStageFight(const std::function<void()>& done) {
  StageVo* s = currentStage();
  story::DialogPanel* d = dialog();
  if (!d || !s || s->FinishedStage != 1 || fight::FightController::isMonsterAttack || !s->DialogueAfter) return false;
  const Json lines = s->DialogueAfter->lines();
  if (!lines.is_array() || lines.empty()) return false;
  d->setDialogs(lines, done, s);
  d->show();
  d->run();
  return true;
}

void StageView::up() {
  if (mapSelectBar) mapSelectBar->clearMapPointShine();
}

void StageView::clearMapBg() { mapBg_->setBitmapData(nullptr); }

// 0 stands for no current map, and also for an id that does not start with a number.
int StageView::curMapId() const {
  MapVo* map = StageController::getInstance().getCurMapVo();
  return map ? std::atoi(map->MapStageId.c_str()) : 0;
}

void StageView::pressed(platform::DisplayObject* target) {
  MapPoint* b = ancestor<MapPoint>(target);
  if (b && b->mapVo && !b->isLock() && b->shine) b->shine->setVisible(true);
}

void StageView::tapped(platform::DisplayObject* target) {
  if (MapPoint* b = ancestor<MapPoint>(target)) {
    // Map ids count from 1 and curSelectMapIdx from 0: with index 2 the current map has id 3, and
    // a tap on its button changes nothing.
    if (b->mapVo && !b->isLock() && std::atoi(b->mapVo->MapStageId.c_str()) != StageController::curSelectMapIdx + 1) {
      mapSelectBar->isMoving = false;
      mapSelectBar->clickHandler(b);
      // Asks for the current map only after clickHandler has run, so that a change of selection
      // made there is the one drawn.
      setCurMapData(StageController::getInstance().getCurMapVo());
    }
    // A tap on a map button ends here even if the map is locked or already chosen; it must not
    // reach the cases below.
    return;
  }
  if (StagePoint* p = ancestor<StagePoint>(target)) return stagePointTapped(*p);
  platform::DisplayObject* item = namedAncestor(target, this);
  if (!item) return;
  const std::string& name = item->name();
  // The panel's actions work on the id that enterStage stored in FightInfo, not on anything kept
  // in the panel.
  const std::string stageId = fight::FightInfo::getInstance().curStageId;
  if (selectStageView && item->parent() && ancestor<SelectStageView>(item) == selectStageView) {
    for (int i = 0; i < 3; ++i) {
      if (item != selectStageView->selectBarList[static_cast<size_t>(i)]) continue;
      const StageVo* s = StageInfo::getInstance().getStageVoById(stageId);
      // Only the bar of the next level starts a fight: with one level cleared that is bar index 1.
      // Cleared and locked bars take the tap and do nothing, and with all three cleared no bar
      // matches.
      if (s && s->FinishedStage == i) fightRule();
      return;
    }
    if (name == "btn_fight") return fightRule();
    if (name == "btn_find") return callMethod("explore", stageId);
    if (name == "btn_video") {
      video::VideoModel::getInstance().requestStageVideoData(stageId,
                                                             currentStage() ? currentStage()->FinishedStage : 0);
      return;
    }
    return;
  }
  if (name == "btn_explore") return callMethod("maze", curMapId());
  if (name == "btn_reset") return mazeResetTapped();
  if (name == "btn_clearMaze") return clearMazeTapped();
  if (name == "btn_oneKeyCleanMonster") return oneKeyRule();
}

// Reached from the fight button and from the open level bar, so the tutorial steps and special
// stages are handled alike for both.
void StageView::fightRule() {
  const std::string stageId = fight::FightInfo::getInstance().curStageId;
  // The first-generation fight tutorial at its fight step (never reached in
  // this edition): the battle by hand, and the tutorial's next step.
  if (guide::FightGuideController& first = guide::FightGuideController::getInstance(); first.step == 10) {
    user::MonitorModel::getInstance().setMonitor(6);
    dialog::DataLoading::show();
    fight::FightInfo::getInstance().playStage(stageId, 1);
    first.guide(11);
    return;
  }
  // The first-generation deck tutorial's last pointer (never reached in
  // this edition).
  if (auto& deckLesson = guide::CardGuideController::getInstance(); deckLesson.step == 17) {
    // Unlike the tutorial step above, this one does not return: the fight goes on below.
    user::MonitorModel::getInstance().setMonitor(12);
    deckLesson.guide(18);
  }
  // On these two stages, while no level is cleared yet, getUserCardGroup is called in place of
  // enterFight. If currentStage finds no stage, the fight is entered in the usual way.
  if ((stageId == "4" || stageId == "10") && currentStage() && currentStage()->FinishedStage == 0) {
    StageInfo::getInstance().getUserCardGroup();
    return;
  }
  callMethod("enterFight", stageId);
}

void StageView::mazeResetTapped() {
  const maze::MazeInfo& maze = maze::MazeInfo::getInstance();
  // Taken before the question is shown, so the answer resets the map that was current at the tap
  // even if another has been chosen since.
  const int mapId = curMapId();
  if (maze.freeReset != 0) return callMethod("reset", mapId);
  // The answer may come after the screen has gone; the weak reference then gives null and the
  // reset is dropped. PAY needs no screen, as openPurchase is static.
  platform::WeakRef<StageView> self(this);
  dialog::DialogController::getInstance().showInfo(config::LanConfig::replace(text("mazeResetCost"), maze.resetCash),
                                                   std::vector<std::string>{"OK", "CANCEL", "PAY"},
                                                   [self, mapId](const std::string& button) {
                                                     if (button == "OK") {
                                                       if (StageView* v = self.get()) v->callMethod("reset", mapId);
                                                     } else if (button == "PAY") {
                                                       StageView::openPurchase();
                                                     }
                                                   });
}

void StageView::clearMazeTapped() {
  if (user::UserInfo::getInstance().userInfoVo.MonthCardDay > 0) return callMethod("autoClearMaze", curMapId());
  dialog::DialogController::getInstance().showInfo(
      text("notOpenAutoClearMaze"), std::vector<std::string>{"CANCEL", "PAY"}, [](const std::string& button) {
        if (button == "PAY") StageView::openPurchase();
      });
}

// An installed hook takes the place of the shop's own purchase view, it does not add to it.
void StageView::openPurchase() {
  if (StageController::hooks().openPurchase)
    StageController::hooks().openPurchase();
  else
    shop::ShopController::getInstance().openPurchaseViewAction();
}

// The level is tested before the month card, so a player who lacks both is told about the level
// first.
void StageView::oneKeyRule() {
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  if (vo.Level < vo.LevelToMonster) {
    dialog::DialogController::getInstance().showTip(
        config::LanConfig::replace(text("levelNotToClearMonster"), vo.LevelToMonster));
  } else if (vo.MonthCardDay <= 0) {
    dialog::DialogController::getInstance().showTip(text("notMonthCardUser"));
  } else {
    StageInfo::getInstance().clearAllMonster();
  }
}

// The order of the tests decides what a tap means: a locked stage does nothing more, a
// counter-attack leads straight to the fight, then come an unheard dialogue, the maze lesson and
// finally entering the stage.
void StageView::stagePointTapped(StagePoint& point) {
  StageVo* s = point.stageVo;
  if (!s) return;
  if (guide::FightGuideController& first = guide::FightGuideController::getInstance(); first.step == 9) {
    user::MonitorModel::getInstance().setMonitor(5);
    first.guide(10);
  }
  currentStageVo = s;
  if (point.isLock()) return;
  if (point.isMonsterAttack()) {
    // enterStage is skipped on this path, so the id has to be stored here for the fight.
    fight::FightInfo::getInstance().curStageId = s->MapStageDetailId;
    callMethod("enterFight", s->MapStageDetailId);
    return;
  }
  story::DialogPanel* d = dialog();
  const std::optional<std::string> stored = ria::ShareObjManager::getInstance().getStoryStep();
  // The opening dialogue plays only while no level is cleared, and not if its stage is the step
  // held by the dialogue panel or the one stored on this machine.
  if (d && s->FinishedStage == 0 && s->MapStageDetailId != d->step && s->MapStageDetailId != stored.value_or("") &&
      s->Dialogue) {
    const Json lines = s->Dialogue->lines();
    if (lines.is_array() && !lines.empty()) {
      // The stage is entered only when the dialogue reports its end, and by then the screen may be
      // gone. The stage pointer can be kept because stage records outlive the screens.
      platform::WeakRef<StageView> self(this);
      d->setDialogs(
          lines,
          [self, s] {
            if (StageView* v = self.get()) v->enterStage(*s);
          },
          s);
      d->show();
      return;
    }
  }
  // A maze entrance the player has never had the lesson of (tutorial
  // entry 7 missing altogether): the tutorial's lesson points at it, and
  // entry 7 becomes 0 in the profile record only, so that the next tap
  // enters. Without the tutorial's lesson the entrance is entered at once.
  user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  if (s->Type == 3 && StageController::hooks().mazeLesson && profile.freshStepValue(7).is_null() &&
      (profile.FreshStep.is_null() || profile.FreshStep.is_object())) {
    StageController::hooks().mazeLesson(point);
    // Writing by key turns a null value into an object but throws on an array, string or number,
    // which is why the test above lets only null and objects through. Entry 7 is no longer null
    // afterwards, so the next tap passes the test and enters.
    profile.FreshStep["7"] = 0;
    return;
  }
  enterStage(*s);
}

// Replaces the panel instead of refilling it, so nothing of the former stage is left on it.
void StageView::newStagePanel() {
  if (selectStageView) {
    selectStageView->dispose();
    // removeChild hands over ownership. With a runtime the old panel is passed to releaseLater and
    // outlives this block; without one it is destroyed at the block's end.
    std::unique_ptr<platform::DisplayObject> old = removeChild(selectStageView);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(old)));
  }
  // addChild puts the new panel on top. If the maze panel has index 4, the new one then moves to 4
  // and the maze panel to 5.
  selectStageView = addChild(std::make_unique<SelectStageView>());
  // Below the maze panel, as the first one stood.
  if (mazeUI) setChildIndex(selectStageView, getChildIndex(mazeUI));
}

void StageView::enterStage(StageVo& stage) {
  // Must be set before anything opens, since tapped and fightRule take the stage from here.
  fight::FightInfo::getInstance().curStageId = stage.MapStageDetailId;
  if (auto& deckLesson = guide::CardGuideController::getInstance(); deckLesson.step == 16) {
    user::MonitorModel::getInstance().setMonitor(11);
    cardGroup::DeployController::getInstance().closeDeployView();
    deckLesson.guide(17);
  }
  if (stage.Type == 3) {
    // The maze is asked for by the map's id, whereas curStageId above holds the stage's own id.
    callMethod("showMaze", std::atoi(stage.MapStageId.c_str()));
    if (mazeUI) mazeUI->setStageName(&stage);
  } else if (stage.Type == 4) {
    // Without a hook a team maze opens nothing, though curStageId has already changed.
    if (StageController::hooks().showTeamMaze) StageController::hooks().showTeamMaze(stage);
  } else {
    newStagePanel();
    // The panel starts hidden, so it is filled before it is shown.
    selectStageView->setStageData(&stage);
    selectStageView->show();
  }
}

// Cuts the incoming calls first, the profile handler and the two listeners, so that none of them
// runs while the points and panels are taken apart.
void StageView::dispose() {
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
  removeEventListener(clickId_);
  removeEventListener(downId_);
  clickId_ = downId_ = 0;
  mapName_->setBitmapData(nullptr);
  clearMapBg();
  for (StagePoint*& p : points_) {
    if (!p) continue;
    p->dispose();
    // The returned owner is not kept, so the point is destroyed here; its slot is set to null
    // because stagePoint and getStagePoint test for that.
    ui_->removeChild(p);
    p = nullptr;
  }
  if (selectStageView) selectStageView->dispose();
  if (mazeUI) mazeUI->dispose();
  if (mapSelectBar) mapSelectBar->dispose();
  mapSelectBar = nullptr;
  if (story::DialogPanel* d = dialog()) d->dispose();
  // The panel was disposed of through dialog() just above, which has to happen while both pointers
  // still hold; after this dialog() gives null.
  dialog_.reset();
  dialogHome_.reset();
}

}  // namespace card::stage
