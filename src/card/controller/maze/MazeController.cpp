/*
 * Runs the maze screen and the automatic clearing beside it. showMaze rebuilds the view and its
 * board from a layer's answer, updateMazeInfo fills the counters, and hideMaze takes the view off
 * the display but keeps it in pending_. For automatic clearing, autoClearMazeData passes over
 * finished layers, turns the one it stops at into rows and opens ClearMazeView; addClearMazeData
 * appends the rows of a further answer. Both sides share MazeInfo, which holds the map, the layer
 * and the Clear flag, so a change there affects the two.
 */
#include "card/controller/maze/MazeController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/maze/MazeInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/bottomBar/BottomBarMc.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/maze/ClearMazeView.h"
#include "card/view/maze/MazeView.h"
#include "card/vo/fight/FightVo.h"
#include "card/vo/stage/StageVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/HookRegistry.h"

namespace card::maze {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {

constexpr const char* kLog = "maze";

bottomBar::BottomBar& bar() { return ria::Singleton::getInstance<bottomBar::BottomBar>(); }

platform::DisplayObjectContainer* mainClip() {
  if (MazeController::hooks().mainClip) return MazeController::hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

void releaseFromDisplay(platform::DisplayObject* view) {
  if (!view) return;
  // removeChild hands ownership back, and the runtime keeps the view until later, so a view may be
  // released from inside one of its own handlers. With no runtime it is destroyed here at once; a
  // view without a parent is left alone.
  if (auto* p = view->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = p->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

// A screen goes just below the bottom bar when the bar is on the same clip.
void insertBelowBar(platform::DisplayObjectContainer* main, std::unique_ptr<platform::DisplayObject> view) {
  bottomBar::BottomBar& b = bar();
  if (b.parent() == main) {
    // Inserting at the bar's own index pushes the bar up: with the bar at 3 the view takes 3 and
    // the bar moves to 4.
    main->addChildAt(std::move(view), main->getChildIndex(&b));
  } else {
    main->addChild(std::move(view));
  }
}

}  // namespace

namespace {
using ListedHooks = MazeController::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "MazeController", &MazeController::hooks,
    {
        RIA_HOOK(ListedHooks, currentMapId),
        RIA_HOOK(ListedHooks, mazeSummary),
        RIA_HOOK(ListedHooks, resetPanel),
        RIA_HOOK(ListedHooks, currentStageName),
        RIA_HOOK(ListedHooks, openMazeGuide),
        RIA_HOOK(ListedHooks, featureGuideRunning),
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
    });
}  // namespace

MazeController::Hooks& MazeController::hooks() {
  static Hooks h;
  return h;
}

void MazeController::setHooks(Hooks h) { hooks() = std::move(h); }

const ria::ActionTable<MazeController>& MazeController::actions() {
  static const ria::ActionTable<MazeController> table{
      RIA_OP(triggerAction),     RIA_OP(downStairsAction), RIA_OP(upStairsAction),   RIA_OP(exploreAction),
      RIA_OP(autoClearAction),   RIA_OP(resetAction),      RIA_OP(showMaze),         RIA_OP(resetMazeResult),
      RIA_OP(showFinishedInfo),  RIA_OP(exitMaze),         RIA_OP(updateMazeInfo),   RIA_OP(hideMaze),
      RIA_OP(openClearMazeView), RIA_OP(autoClearMazeData), RIA_OP(addClearMazeData), RIA_OP(dispose),
  };
  return table;
}

MazeController::MazeController() = default;
MazeController::~MazeController() = default;

int MazeController::currentMapId() const {
  if (hooks().currentMapId) return hooks().currentMapId();
  return MazeInfo::getInstance().mapStageId;
}

bool MazeController::openMazeGuide(int step, int cell) {
  if (!hooks().openMazeGuide) return false;
  // Stored before the hook runs, so that a guide opened by it can already read the cell; without a
  // hook the old value stays.
  MazeGame::curGuideTriggerIdx = cell;
  return hooks().openMazeGuide(step, cell);
}

void MazeController::init() {
  // Clears the earlier view first, so two never stand at once. This also empties MazeInfo's
  // mazeVo, so showMaze has to fill it after init(), not before.
  dispose();
  auto view = std::make_unique<MazeView>();
  view->setContainer(this);
  view->setVisible(false);
  auto board = std::make_unique<MazeGame>();
  board->setPosition(60, 134);
  mazeGame = view->addChild(std::move(board));
  mazeView = view.get();
  // Held off the display until the layer is set; showMaze puts it on.
  if (platform::DisplayObjectContainer* main = mainClip())
    insertBelowBar(main, std::move(view));
  else
    pending_ = std::move(view);
}

void MazeController::update() {
  if (MazeGame* board = mazeGame.get()) board->onEnterFrame();
  if (ClearMazeView* clear = clearView_.get()) clear->update();
}

void MazeController::dispose() {
  if (MazeGame* board = mazeGame.get()) board->dispose();
  if (MazeView* view = mazeView.get()) {
    view->dispose();
    releaseFromDisplay(view);
  }
  // A view parked by hideMaze has no parent, so releaseFromDisplay passes it over and this line
  // frees it; its dispose() therefore has to run earlier.
  pending_.reset();
  if (ClearMazeView* clear = clearView_.get()) clear->close(false);
  mazeGame.reset();
  mazeView.reset();
  clearView_.reset();
  MazeInfo::getInstance().mazeVo = MazeVo{};
}

void MazeController::summaryShown(const Json& answer) {
  if (hooks().mazeSummary) hooks().mazeSummary(answer);
}

void MazeController::showMaze(const Json& answer) {
  MazeInfo& info = MazeInfo::getInstance();
  // With Clear at 1 just the notice appears and any present maze view is left as it is, yet the
  // bottom bar is still switched to its maze buttons below.
  if (info.Clear == 1) {
    dialog::DialogController::getInstance().showInfo(LanConfig::get("mazePass"), std::vector<std::string>{"OK"});
  } else {
    init();
    MazeVo vo;
    vo.fill(member(answer, "data"));
    info.mazeVo = vo;
    MazeView* view = mazeView.get();
    if (MazeGame* board = mazeGame.get()) board->setData(info.mazeVo);
    if (view) {
      const auto& stageById = fight::FightController::hooks().stageById;
      view->setCurMazeName(stageById ? stageById(fight::FightInfo::getInstance().curStageId) : nullptr);
    }
    updateMazeInfo();
    if (view) {
      view->setVisible(true);
      // pending_ still holds the view when init() found no main clip. If there is one by now the
      // view moves onto it; if not, it stays held.
      if (pending_ && mainClip()) insertBelowBar(mainClip(), std::move(pending_));
    }
    // The guide opens only when step 7 has a value and that value is 0; an absent one does not
    // count as 0. The hook is called directly, so curGuideTriggerIdx is not touched.
    const std::optional<double> guide = user::UserInfo::getInstance().userInfoVo.freshStep(7);
    if (guide && *guide == 0 && hooks().openMazeGuide) hooks().openMazeGuide(4, -1);
  }
  bottomBar::BottomBar& b = bar();
  b.setOptions({bottomBar::BottomBar::BTN_MENU, bottomBar::BottomBar::BTN_MALL, bottomBar::BottomBar::BTN_CARD_GROUP,
                bottomBar::BottomBar::BTN_BACK});
  // The menu's place stays empty on the maze screen.
  if (b.mc_bottomBar())
    if (platform::DisplayObject* menu = b.mc_bottomBar()->getChildByName("btn_menu")) menu->setVisible(false);
  if (platform::DisplayObject* mail = b.mailBadge()) mail->setVisible(false);
}

void MazeController::triggerAction(int cell) {
  MazeInfo& info = MazeInfo::getInstance();
  // The request takes the opposite of the setting: automatic fighting on sends 0, off sends 1.
  const int manual = settings::SettingsInfo::getInstance().isAutoFightOpen ? 0 : 1;
  info.mazeFight(currentMapId(), info.layer, cell, manual, [self = platform::WeakRef<MazeController>(this)] {
    // Whatever the error, the piece may walk again.
    MazeController* c = self.get();
    if (MazeGame* board = c ? c->mazeGame.get() : nullptr) {
      board->setTrigger(false);
      board->clearPath();
    }
  });
}

void MazeController::downStairsAction() {
  MazeInfo& info = MazeInfo::getInstance();
  // The layer moves before the answer is there, and the callback puts it back: going down from 3
  // asks for 2, and a failure restores 3. It captures just the number, so it does not need the
  // controller to be alive.
  const int before = info.layer;
  info.layer = before - 1;
  info.requestMazeInfo(currentMapId(), info.layer, [before] { MazeInfo::getInstance().layer = before; });
}

void MazeController::upStairsAction() {
  if (hooks().featureGuideRunning && hooks().featureGuideRunning()) return;
  MazeInfo& info = MazeInfo::getInstance();
  const int before = info.layer;
  info.layer = before + 1;
  info.requestMazeInfo(currentMapId(), info.layer, [before] { MazeInfo::getInstance().layer = before; });
}

void MazeController::resetMazeResult(const Json&) {
  MazeInfo& info = MazeInfo::getInstance();
  info.layer = 1;
  info.Clear = 0;
  // A free reset is used up first and costs nothing. With none left, resetCash is taken from the
  // player's cash: 500 with a price of 100 becomes 400. Layer and Clear are set back in both
  // cases.
  if (info.freeReset > 0) {
    --info.freeReset;
  } else {
    user::UserInfo& profile = user::UserInfo::getInstance();
    profile.updateUserCash(platform::minus32(profile.userInfoVo.Cash, info.resetCash));
    platform::Log::debug(kLog, "maze reset spends " + std::to_string(info.resetCash));
    info.showMaze(currentMapId());
  }
  if (hooks().resetPanel) hooks().resetPanel();
  const auto& stageById = fight::FightController::hooks().stageById;
  const stage::StageVo* stage = stageById ? stageById(fight::FightInfo::getInstance().curStageId) : nullptr;
  dialog::DialogController::getInstance().showInfo(
      LanConfig::replace(LanConfig::get("mazeReset"), stage ? stage->Name : std::string()),
      std::vector<std::string>{"OK"});
}

void MazeController::showFinishedInfo() {
  dialog::DialogController::getInstance().showInfo(LanConfig::get("mazeChallengeSuccess"),
                                                   std::vector<std::string>{"OK"},
                                                   [this](const std::string& button) { exitMaze(button); });
}

void MazeController::exitMaze(const std::string&) { hideMaze(); }

void MazeController::updateMazeInfo() {
  MazeView* view = mazeView.get();
  if (!view) return;
  const MazeVo& vo = MazeInfo::getInstance().mazeVo;
  // Shows what is done, not what remains: 8 monsters with 3 remaining read as 5/8.
  view->setMonsterNum(std::to_string(platform::minus32(vo.MonsterNum, vo.RemainMonsterNum)) + "/" +
                      std::to_string(vo.MonsterNum));
  view->setTreasureNum(std::to_string(platform::minus32(vo.BoxNum, vo.RemainBoxNum)) + "/" + std::to_string(vo.BoxNum));
  view->setLayerNum(std::to_string(vo.Layer) + "/" + std::to_string(vo.TotalLayer));
}

void MazeController::hideMaze() {
  // The cast holds because the removed child is this very MazeView, and pending_ takes over the
  // released pointer in the same statement, so the view does not go without an owner.
  if (MazeView* view = mazeView.get()) {
    view->setVisible(false);
    // Out of the display, but still held until the next opening.
    if (auto* p = view->parent()) pending_.reset(static_cast<MazeView*>(p->removeChild(view).release()));
  }
  MazeInfo::getInstance().showMaze(currentMapId());
}

void MazeController::exploreAction(int mapId) {
  MazeInfo& info = MazeInfo::getInstance();
  // Set before the request, because currentMapId() falls back to it when no hook names the map.
  // The layer asked for is the one left in MazeInfo.
  info.mapStageId = mapId;
  MazeGame::playerPos = 4;
  info.requestMazeInfo(mapId, info.layer);
}

void MazeController::autoClearAction(int mapId) {
  MazeInfo::getInstance().mapStageId = mapId;
  // Starts at layer 1 whatever layer the player is on; autoClearMazeData climbs from there.
  MazeInfo::getInstance().requestAutoClearMaze(mapId, 1,
                                               [self = platform::WeakRef<MazeController>(this)](const Json& a) {
                                                 if (MazeController* c = self.get()) c->autoClearMazeData(a);
                                               });
}

void MazeController::resetAction(int mapId) {
  MazeInfo::getInstance().mapStageId = mapId;
  MazeInfo::getInstance().resetMaze(mapId);
}

std::deque<AutoClearRowPtr> MazeController::rowsOf(const Json& data) {
  std::deque<AutoClearRowPtr> rows;
  const int layer = platform::toInt32(member(data, "Layer"));
  const int total = platform::toInt32(member(data, "TotalLayer"));
  const Json& map = member(data, "Map");
  const bool finished = platform::toFlag(member(map, "IsFinish"));
  const Json& items = member(map, "Items");
  auto row = [&](int index, int type) {
    auto r = std::make_shared<AutoClearRow>();
    r->id = index;
    r->layer = layer;
    r->totalLayer = total;
    r->type = type;
    r->time = AUTO_FIGHT_COUNT;
    return r;
  };
  // The guardian's cell is remembered and added last, so it comes after the rest: codes 2, 5, 3 in
  // cells 0, 1, 2 give rows for cells 0, 2, 1. A finished map gets no guardian row.
  int guardian = -1;
  if (items.is_array()) {
    // The board has 32 cells; a longer list holds nothing to fight.
    const int n = std::min<int>(static_cast<int>(items.size()), MazeVo::CELLS);
    for (int i = 0; i < n; ++i) {
      const int code = platform::toInt32(items[static_cast<size_t>(i)]);
      if (code == 2 || code == 3) rows.push_back(row(i, code));
      if (code == 5 && !finished) guardian = i;
    }
  }
  if (guardian >= 0) rows.push_back(row(guardian, 5));
  return rows;
}

void MazeController::autoClearMazeData(const Json& answer) {
  // Checked before the rows are cleared, so a failed answer pauses the clearing screen with its
  // rows intact.
  if (error::ErrorController::isErrorAnswer(answer)) {
    if (ClearMazeView* clear = clearView_.get()) clear->setStatus(ClearMazeView::STATE_PAUSE);
    dialog::DialogController::getInstance().showTip(platform::toText(member(answer, "message")));
    return;
  }
  autoClearMazeArray.clear();
  if (MazeInfo::getInstance().Clear == 1) {
    dialog::DialogController::getInstance().showInfo(LanConfig::get("mazePass"), std::vector<std::string>{"OK"});
    return;
  }
  const Json& data = member(answer, "data");
  const int layer = platform::toInt32(member(data, "Layer"));
  const int total = platform::toInt32(member(data, "TotalLayer"));
  const bool done = platform::toInt32(member(data, "RemainBoxNum")) == 0 &&
                    platform::toInt32(member(data, "RemainMonsterNum")) == 0 &&
                    platform::toFlag(member(member(data, "Map"), "IsFinish"));
  // A finished layer is passed over by asking for the next one, and this method takes that answer
  // too: with layers 1 and 2 of 5 done it stops at 3. The last layer is not passed over, so the
  // screen opens even if that one is done.
  if (done && layer < total) {
    MazeInfo::getInstance().requestAutoClearMaze(currentMapId(), layer + 1,
                                                 [self = platform::WeakRef<MazeController>(this)](const Json& a) {
                                                   if (MazeController* c = self.get()) c->autoClearMazeData(a);
                                                 });
    return;
  }
  autoClearMazeArray = rowsOf(data);
  openClearMazeView();
  if (ClearMazeView* clear = clearView_.get()) clear->markLayerAsked(layer);
}

void MazeController::addClearMazeData(const Json& answer) {
  if (MazeInfo::getInstance().Clear == 1) {
    dialog::DialogController::getInstance().showInfo(LanConfig::get("mazePass"), std::vector<std::string>{"OK"});
    return;
  }
  // Appends behind the rows already listed and opens no screen, unlike autoClearMazeData, which
  // starts the list afresh.
  for (AutoClearRowPtr& row : rowsOf(member(answer, "data"))) autoClearMazeArray.push_back(std::move(row));
}

void MazeController::openClearMazeView() {
  if (ClearMazeView* old = clearView_.get()) old->close(true);
  auto view = std::make_unique<ClearMazeView>();
  view->setContainer(this);
  view->setStageName();
  // The handle is taken before ownership moves to the clip. The screen goes to the top of the
  // clip, not below the bar like the maze view; without a main clip it is destroyed when this
  // method returns.
  clearView_ = view.get();
  if (platform::DisplayObjectContainer* main = mainClip()) main->addChild(std::move(view));
}

void MazeController::showClearRewards(const Json& ext) {
  // The rewards are put into a fight record that has just its ExtData filled. The experience and
  // level fields are copied out of User to their own places, and the record replaces the current
  // fightVo before the slideshow starts.
  auto vo = std::make_shared<fight::FightVo>();
  vo->ExtData.emplace();
  fight::ExtDatas& e = *vo->ExtData;
  e.Award = member(ext, "Award");
  e.Clear = member(ext, "Clear");
  e.User = member(ext, "User");
  e.PrevExp = member(e.User, "PrevExp");
  e.NextExp = member(e.User, "NextExp");
  e.Exp = member(e.User, "Exp");
  e.UserLevel = member(e.User, "Level");
  if (ext.is_object() && ext.contains("CardChip")) e.CardChip = ext["CardChip"];
  fight::FightController::getInstance().fightVo = vo;
  fight::RewardSlideshow::showMazeExtraRewards(ext);
}

}  // namespace card::maze
