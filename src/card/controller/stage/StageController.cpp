/*
 * Runs the campaign map: it owns the hidden screen until showUI hands it to the main clip, writes
 * the player's progress into the stage model and answers which maps and stages are locked. A
 * progress answer enters at getUserStageData, which fills StageInfo, draws the current map,
 * reports new unlocks, shows the screen and then calls the lesson hook. init has to run first,
 * since showUI and drawMap do nothing without a screen. The map index and the id of the stage just
 * passed are static, so they survive dispose and the next init.
 */
#include "card/controller/stage/StageController.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/controller/app/Application.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/maze/MazeInfo.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/stage/StageInfo.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/stage/MapSelectBar.h"
#include "card/view/stage/MazeUI.h"
#include "card/view/stage/SelectStageView.h"
#include "card/view/stage/StageView.h"
#include "card/view/story/DialogPanel.h"
#include "card/vo/stage/MapVo.h"
#include "card/vo/stage/StageVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/HookRegistry.h"

namespace card::stage {

using platform::Json;

namespace {

constexpr const char* kLog = "stage";

// A progress figure as the server sends it, number or text; a text counts by
// its leading digits, and one without any is 0.
int32_t leadingInt(const Json& v) {
  if (v.is_number()) return platform::toInt32(v);
  if (!v.is_string()) return 0;
  const std::string& s = v.get_ref<const std::string&>();
  // Blanks and one sign are consumed before the digits: " -12abc" gives -12, "+3" gives 3 and
  // "abc" gives 0.
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int64_t n = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 1000000000; ++i)
    n = n * 10 + (s[i] - '0');
  return static_cast<int32_t>(negative ? -n : n);
}

std::string text(const std::string& key) { return app::Application::langFunc(key); }

}  // namespace

const ria::ActionTable<StageController>& StageController::actions() {
  static const ria::ActionTable<StageController> table{
      RIA_OP(backAction),  RIA_OP(enterFightAction), RIA_OP(exploreAction),       RIA_OP(mazeAction),
      RIA_OP(resetAction), RIA_OP(showMazeAction),   RIA_OP(autoClearMazeAction),
  };
  return table;
}

namespace {
using ListedHooks = StageController::Hooks;
// Registered by the initialiser of a constant nobody reads, hence maybe_unused. The registry gets
// the function hooks, whose table is a local static built on first call, so the order in which
// source files initialise does not matter.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "StageController", &StageController::hooks,
    {
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainMc),
        RIA_HOOK_OR_DEFAULT(ListedHooks, mazeView),
        RIA_HOOK(ListedHooks, checkGuides),
        RIA_HOOK(ListedHooks, mapSend),
        RIA_HOOK_OR_DEFAULT(ListedHooks, openPurchase),
        RIA_HOOK(ListedHooks, explore),
        RIA_HOOK(ListedHooks, showTeamMaze),
        RIA_HOOK(ListedHooks, mazeLesson),
        RIA_HOOK(ListedHooks, mazePanelShown),
    });
}  // namespace

void StageController::setHooks(Hooks h) { hooks() = std::move(h); }
StageController::Hooks& StageController::hooks() {
  static Hooks h;
  return h;
}

StageController::StageController() = default;
StageController::~StageController() = default;

platform::DisplayObjectContainer* StageController::mainMc() const {
  if (hooks().mainMc) return hooks().mainMc();
  return app::Application::getInstance().mainMc();
}

void StageController::init() {
  // An earlier screen has to go first; otherwise one already on the main clip would stay there
  // with nothing here pointing to it.
  dispose();
  offscreen_ = std::make_unique<StageView>();
  offscreen_->setContainer(this);
  offscreen_->setVisible(false);
  stageView = offscreen_.get();
}

void StageController::dispose() {
  // The stage outlives the map screen, so its mouse listener has to be taken off by hand.
  if (auto* s = upTarget_.get()) s->removeEventListener(upListener_);
  upTarget_.reset();
  upListener_ = 0;
  // The weak reference is cleared before the view is torn down, so a call that comes back here
  // during view->dispose() finds no screen and returns.
  StageView* view = stageView.get();
  stageView.reset();
  if (!view) return;
  view->dispose();
  if (offscreen_) {
    // Never shown: it may still be inside a call of its own (a tap that
    // started a battle), so it goes at the end of the frame.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(offscreen_)));
    // Has an effect when there is no runtime to defer to: the screen is then destroyed here. After
    // the move above the pointer is already empty.
    offscreen_.reset();
  } else if (auto* parent = view->parent()) {
    // Once shown, the screen belongs to its parent. removeChild gives the ownership back, and the
    // object is again kept to the end of the frame if a runtime exists.
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

void StageController::updateHandler() {
  if (StageView* view = stageView.get()) view->enterFrameHandler();
}

void StageController::showUI() {
  StageView* view = stageView.get();
  platform::DisplayObjectContainer* main = mainMc();
  if (!view || !main) return;
  view->showStageUI();
  view->setVisible(true);
  // The first call moves the ownership to the main clip and empties offscreen_. Later calls re-add
  // the same view, which brings it to the front.
  if (offscreen_)
    main->addChild(std::move(offscreen_));
  else
    main->addChild(view);
  platform::DisplayObject* maze = hooks().mazeView ? hooks().mazeView() : main->getChildByName("MazeView");
  // The order of the addChild calls is the stacking order: map, then an open maze screen, then the
  // bottom bar. Adding the map last would cover the other two.
  if (maze && maze->visible()) main->addChild(maze);
  // The bar lives on the main clip from the first login on; it goes on top.
  auto& bar = ria::Singleton::getInstance<bottomBar::BottomBar>();
  if (bar.parent() == main) main->addChild(&bar);
  // showUI runs again with every progress answer, so the previous listener is removed first;
  // without this one release of the mouse would call up() several times.
  if (auto* s = upTarget_.get()) s->removeEventListener(upListener_);
  upTarget_.reset();
  upListener_ = 0;
  if (platform::Stage* s = view->stage()) {
    upTarget_ = s;
    // Listens on the stage, so a release outside the map view is noticed too. The view is looked
    // up when the event arrives, not captured, because it may be gone by then.
    upListener_ = s->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) {
      if (StageView* v = stageView.get()) v->up();
    });
  }
}

void StageController::hideUI() {
  dispose();
  using bottomBar::BottomBar;
  ria::Singleton::getInstance<BottomBar>().setOptions(
      {BottomBar::BTN_MENU, BottomBar::BTN_MALL, BottomBar::BTN_CARD_GROUP, BottomBar::BTN_FRIEND});
}

void StageController::getUserStageData(const Json& answer) {
  StageInfo& info = StageInfo::getInstance();
  // Progress is written onto the reset maps, so a stage the answer leaves out does not keep
  // figures from an earlier answer.
  info.resetMapVo();
  const Json& data = platform::member(answer, "data");
  auto apply = [this](const Json& entry) {
    if (!entry.is_object()) return;
    // An entry counts only if both its map and its stage are known; others are skipped without
    // stopping the rest.
    MapVo* map = getMapVoByIdx(platform::toText(platform::member(entry, "MapStageId")));
    StageVo* s = map ? StageInfo::getStageVoByMapVo(*map, platform::toText(platform::member(entry, "MapStageDetailId")))
                     : nullptr;
    if (!s) return;
    // Stars index the stage's levels and pictures: only 0 to 3 exist.
    s->FinishedStage = std::clamp(leadingInt(platform::member(entry, "FinishedStage")), 0, 3);
    s->CounterAttackTime = std::max(0, leadingInt(platform::member(entry, "CounterAttackTime")));
  };
  // The list may come as an array or as an object; iterating an object visits its values, so its
  // keys play no part.
  if (data.is_array() || data.is_object())
    for (const Json& entry : data) apply(entry);
  // The map picked last may lie past a shorter list of a new data version.
  const int maps = static_cast<int>(info.stageData.size());
  // With 5 maps an index of 7 becomes 4; with no maps it becomes 0, and getCurMapVo then returns
  // null.
  if (curSelectMapIdx >= maps) curSelectMapIdx = std::max(0, maps - 1);
  // Drawing comes after all entries are applied because the unlock notices read the new stars. The
  // guides come last, when the screen is already up.
  setAllStageData();
  showUI();
  if (hooks().checkGuides) hooks().checkGuides();
}

void StageController::drawMap(bool withBar) {
  StageView* view = stageView.get();
  if (!view) return;
  view->setCurMapData(getCurMapVo());
  if (withBar && view->mapSelectBar) view->mapSelectBar->updateBar();
}

void StageController::setAllStageData() {
  drawMap(false);
  announceUnlocks();
}

void StageController::updateAllStageData() {
  drawMap(true);
  announceUnlocks();
}

void StageController::announceUnlocks() {
  if (curStageIdPassed == -1) return;
  StageInfo& info = StageInfo::getInstance();
  StageVo* passed = info.getStageVoById(std::to_string(curStageIdPassed));
  // Cleared before the lookup can fail, so one victory is announced at most once, even if its
  // stage is unknown.
  curStageIdPassed = -1;
  if (!passed) return;
  auto& toasts = achievement::AchievementController::getInstance();
  // One star opens the Next stage and three stars open the NextBranch stage. Two stars open
  // nothing new, so no notice is shown.
  const StageVo* unlocked = passed->FinishedStage == 1   ? info.getStageVoById(passed->Next)
                            : passed->FinishedStage == 3 ? info.getStageVoById(passed->NextBranch)
                                                         : nullptr;
  if (unlocked)
    toasts.pushAlert(config::LanConfig::replace(text("stageUnlocked"), text("stage") + " " + unlocked->Name + " "));
  // Type 2 is the map's boss, as in the lock rules below. Its first star also opens the map's maze
  // and, by Prev, can open a following map.
  if (passed->Type != 2 || passed->FinishedStage != 1) return;
  if (MapVo* map = getCurMapVo()) {
    // Searched from the end, so the last stage of type 3 on the map now shown is the one named,
    // and just one notice appears.
    for (auto it = map->MapStageDetails.rbegin(); it != map->MapStageDetails.rend(); ++it) {
      if (!*it || (*it)->Type != 3) continue;
      toasts.pushAlert(config::LanConfig::replace(text("stageUnlocked"), text("maze") + " " + (*it)->Name + " "));
      break;
    }
  }
  if (StageView* view = stageView.get())
    if (view->mapSelectBar) view->mapSelectBar->buttonShine(view->mapSelectBar->curSltDataIdx + 1, true);
}

void StageController::showCurrentStage() {
  StageView* view = stageView.get();
  if (!view || !view->selectStageView) return;
  view->selectStageView->setStageData(StageView::currentStage());
  view->selectStageView->show();
}

bool StageController::playDialogAfterStageFight(const std::function<void()>& done) {
  StageView* view = stageView.get();
  return view && view->playDialogAfterStageFight(done);
}

MapVo* StageController::getCurMapVo() const {
  const auto& maps = StageInfo::getInstance().stageData;
  if (curSelectMapIdx < 0 || curSelectMapIdx >= static_cast<int>(maps.size())) return nullptr;
  return maps[static_cast<size_t>(curSelectMapIdx)].get();
}

MapVo* StageController::getMapVoByIdx(const std::string& mapId) const {
  for (const auto& map : StageInfo::getInstance().stageData)
    if (map && map->MapStageId == mapId) return map.get();
  return nullptr;
}

bool StageController::isMapLocked(const MapVo& map) const {
  // A map with no predecessor, or one whose predecessor is not in the data, is open.
  if (map.Prev <= 0) return false;
  const MapVo* prev = getMapVoByIdx(std::to_string(map.Prev));
  if (!prev) return false;
  const StageVo* boss = nullptr;
  // There is no break, so with several bosses the last one decides. A previous map without a boss
  // locks nothing, whatever its stars.
  for (const auto& s : prev->MapStageDetails)
    if (s && s->Type == 2) boss = s.get();
  if (!boss) return false;
  // Both conditions must hold. With NeedStar 20, a previous map at 20 stars and a beaten boss
  // opens this one; 19 stars, or 30 stars with the boss unbeaten, keep it locked.
  return !(prev->currentStars() >= map.NeedStar && boss->FinishedStage > 0);
}

bool StageController::isStageLocked(const StageVo& stage) {
  // A stage that already has a star stays open, whatever its predecessor says.
  if (stage.FinishedStage > 0) return false;
  StageInfo& info = StageInfo::getInstance();
  // Type 0 asks for three stars on the previous stage, other types for one: after a two-star win a
  // type 0 follower is still locked and the others are open.
  if (const StageVo* prev = stage.Prev.empty() ? nullptr : info.getStageVoById(stage.Prev))
    return stage.Type == 0 ? prev->FinishedStage < 3 : prev->FinishedStage < 1;
  // Reached when Prev is empty or unknown. Types 3 and 4 then wait for the boss of their own map;
  // the rest are open.
  if (stage.Type != 3 && stage.Type != 4) return false;
  const MapVo* map = StageController::getInstance().getMapVoByIdx(stage.MapStageId);
  if (!map) return false;
  const StageVo* boss = nullptr;
  for (const auto& s : map->MapStageDetails)
    if (s && s->Type == 2) boss = s.get();
  return boss && boss->FinishedStage <= 0;
}

void StageController::showMaze(const Json& answer) {
  // The maze model keeps the figures; the panel shows them.
  maze::MazeInfo& info = maze::MazeInfo::getInstance();
  // The model takes the answer before the panel is checked, so its figures are current even when
  // no map screen exists.
  info.takeSummary(answer);
  struct {
    int layer, freeReset, clear;
  } maze{info.layer, info.freeReset, info.Clear};
  StageView* view = stageView.get();
  if (!view || !view->mazeUI) return;
  MazeUI& ui = *view->mazeUI;
  // Clear at 0 shows the layer, any other value the "passed" text; the panel stops taking input
  // only at exactly 1.
  ui.setLevelInfo(maze.clear == 0 ? config::LanConfig::replace(text("curLayer"), maze.layer) : text("passed"));
  ui.setEnable(maze.clear != 1);
  ui.setStageName(StageInfo::getInstance().getStageVoById(fight::FightInfo::getInstance().curStageId));
  ui.showUI();
  // The free-reset mark needs a finished maze and a reset still free. A theme without that part is
  // tolerated.
  if (auto* free = ui.part("mc_freeInfo")) free->setVisible(maze.freeReset == 1 && maze.clear == 1);
  if (hooks().mazePanelShown) hooks().mazePanelShown();
}

void StageController::responseClearAllMonster(const Json& answer) {
  // The reward panel takes coins first, then experience; the five empty lists are the reward kinds
  // this answer does not fill. The callback asks for the progress again, since the clearing has
  // changed it.
  const Json& data = platform::member(answer, "data");
  Json figures = Json::array({platform::member(data, "Coins"), platform::member(data, "Exp")});
  fight::FightController::getInstance().showRewards(figures, Json::array(), Json::array(), Json::array(), Json::array(),
                                                    Json::array(),
                                                    [] { StageInfo::getInstance().requestUserStageData(); });
}

void StageController::backAction() { hideUI(); }

void StageController::enterFightAction(const std::string& stageId) {
  // playStage wants the opposite of the setting: 1 for a fight by hand, 0 when automatic fighting
  // is on.
  const int manual = settings::SettingsInfo::getInstance().isAutoFightOpen ? 0 : 1;
  fight::FightInfo::getInstance().playStage(stageId, manual);
}

void StageController::exploreAction(const std::string& stageId) {
  if (hooks().explore)
    hooks().explore(std::atoi(stageId.c_str()));
  else
    platform::Log::debug(kLog, "explore: the exploration is not part of this client yet");
}

void StageController::mazeAction(int mapId) { maze::MazeController::getInstance().exploreAction(mapId); }

void StageController::resetAction(int mapId) {
  maze::MazeController::getInstance().resetAction(mapId);
  // The mark is hidden right after the request is handed on, without waiting for mazeResetShown to
  // refill the panel.
  if (StageView* view = stageView.get())
    if (view->mazeUI)
      if (auto* free = view->mazeUI->part("mc_freeInfo")) free->setVisible(false);
}

void StageController::showMazeAction(int mapId) { maze::MazeInfo::getInstance().showMaze(mapId); }

void StageController::autoClearMazeAction(int mapId) { maze::MazeController::getInstance().autoClearAction(mapId); }

// After a reset the panel shows the first layer again and takes taps.
void StageController::mazeResetShown() {
  StageView* view = stageView.get();
  if (!view || !view->mazeUI) return;
  // Undoes what showMaze set for a finished maze: the "passed" text and the disabled input.
  view->mazeUI->setLevelInfo(config::LanConfig::replace(text("curLayer"), 1));
  view->mazeUI->setEnable(true);
}

}  // namespace card::stage
