/*
 * Builds the arena and maze tutorials as numbered steps on a guide overlay, then lets the screens
 * set currentGuildStep and open it. The overlays are held by weak references, and a listener for
 * GUIDE_STEP_OVER saves the progress when the right step closes. The copy of the progress in the
 * profile is updated here as well, because the due tests read that copy. An overlay that closes at
 * a guarded step is watched frame by frame and removed if nothing moves it on. A script is always
 * built before its step is set and opened.
 */
#include "card/controller/guide/GuideController.h"

#include <cmath>
#include <memory>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/FeatureGuideTable.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/stage/StageController.h"
#include "card/model/guide/GuideModel.h"
#include "card/model/guide/GuideProgress.h"
#include "card/model/user/UserInfo.h"
#include "card/res/main/MainUIMc.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/guide/GuideSprite.h"
#include "card/view/main/MainView.h"
#include "card/view/maze/MazeGame.h"
#include "card/view/stage/MazeUI.h"
#include "card/view/stage/StageView.h"
#include "card/vo/stage/StageVo.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::guide {

namespace {

using Kind = user::UserInfo::FeatureGuide;

// Returned by reference, since the callers write progress into it.
user::UserInfoVo& profile() { return user::UserInfo::getInstance().userInfoVo; }
std::string text(const std::string& key) { return config::LanConfig::get(key); }

// The player on the left with the portrait 1, and Medis on the right.
std::string playerLine(const std::string& key) { return "1$0_1$player_name$" + text(key); }
std::string medisLine(const std::string& key) { return "2$1_0$" + text("npc_Medis") + "$" + text(key); }

// A step of plain talk: no target to tap and no place of its own for the box.
void dialogue(GuideSprite& o, int step, const std::string& line, bool next) {
  o.setClickArea(step, 0, nullptr, line, 24, std::nullopt, next, true);
}

// x and y are in the parent's space, so it is the parent that converts them; an object without a
// parent keeps its own values.
platform::Point stagePosition(const platform::DisplayObject& o) {
  platform::Point at{o.x(), o.y()};
  if (platform::DisplayObjectContainer* p = o.parent()) at = p->localToGlobal(at);
  return at;
}

// Null while the lobby or its clip is not there; the step is then prepared without a target.
platform::DisplayObject* lobbyArenaButton() {
  main::MainView* lobby = main::MainController::getInstance().mainView.get();
  return lobby && lobby->mc_mainUI() ? lobby->mc_mainUI()->getChildByName("btn_arena") : nullptr;
}

platform::DisplayObject* exploreButton() {
  stage::StageView* map = stage::StageController::getInstance().view();
  return map && map->mazeUI ? map->mazeUI->part("btn_explore") : nullptr;
}

void release(platform::WeakRef<GuideSprite>& ref, platform::ListenerId& listener) {
  GuideSprite* o = ref.get();
  // The reference is emptied before the overlay is disposed, so code that runs during the disposal
  // finds no overlay and a second release does nothing.
  ref.reset();
  if (!o) return;
  if (listener) o->removeEventListener(listener);
  listener = 0;
  o->dispose();
}

}  // namespace

GuideController::GuideController() { init(); }

GuideController::~GuideController() = default;

// --- the arena tutorial ---

bool GuideController::arenaGuideDue(int level) {
  return arena::ArenaController::checkGuide(profile().FreshStep, level);
}

void GuideController::initArenaGuide1() {
  disposeArenaGuide();
  arena::ArenaController::getInstance().init();
  GuideSprite* o = GuideSprite::make();
  dialogue(*o, 0, playerLine("arenaGuide1"), true);
  dialogue(*o, 1, medisLine("arenaGuide2"), true);
  dialogue(*o, 2, playerLine("arenaGuide3"), true);
  platform::DisplayObject* arena = lobbyArenaButton();
  std::optional<platform::Point> box;
  if (arena) {
    const platform::Point p = stagePosition(*arena);
    // The box starts 320 to the left of the button: a button at x 500 puts it at x 180, same
    // height.
    box = platform::Point{p.x - 320, p.y};
  }
  o->setClickArea(3, 0, arena, text("arenaGuide4"), 24, box, true);
  dialogue(*o, 4, medisLine("arenaGuide5"), true);
  dialogue(*o, 5, medisLine("arenaGuide6"), true);
  arenaGuideSprite = o;
  arenaOverId_ = o->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this](platform::Event&) { arenaGuideOver(); });
  // Step 6 points at the ranked-fight button. It is guarded already, though initArenaGuide2
  // prepares it later on this same overlay.
  guard(*o, {6});
}

void GuideController::initArenaGuide2() {
  GuideSprite* o = arenaGuideSprite.get();
  if (!o) return;
  arena::ArenaUI* ui = arena::ArenaController::getInstance().arenaUI();
  platform::DisplayObject* rank = ui ? ui->part("btn_rankFight") : nullptr;
  std::optional<platform::Point> box;
  if (rank) {
    const platform::Point p = stagePosition(*rank);
    // Measured from the middle of the button, 170 to the left and 50 down. A 100 by 60 button at
    // 400, 200 gives 400 + 50 - 170 = 280 and 200 + 30 + 50 = 280.
    box = platform::Point{p.x + std::floor(rank->width() / 2) - 170, p.y + std::floor(rank->height() / 2) + 50};
  }
  o->setClickArea(6, 0, rank, text("arenaGuide7"), 24, box, false);
  dialogue(*o, 7, medisLine("arenaGuide8"), true);
  dialogue(*o, 8, medisLine("arenaGuide9"), false);
  // The listener from initArenaGuide1 is normally still there; a second one would handle the same
  // close twice.
  if (!arenaOverId_)
    arenaOverId_ = o->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this](platform::Event&) { arenaGuideOver(); });
}

void GuideController::arenaGuideOver() {
  GuideSprite* o = arenaGuideSprite.get();
  // The overlay also closes at earlier steps, and only the close at step 8 ends the tutorial.
  if (!o || o->currentGuildStep != 8) return;
  GuideModel::getInstance().editProgress(kArenaGuide, kArenaSaved,
                                         [this](const Json& answer) { responseArenaGuide(answer); });
  // Done before the answer: a failed save does not bring the tutorial
  // back before the next login.
  GuideProgress::set(profile().FreshStep, kArenaGuide, kArenaSaved);
  disposeArenaGuide();
}

// Repeats what arenaGuideOver does without waiting: the value written is the same, and the
// disposal returns early once the overlay is gone.
void GuideController::responseArenaGuide(const Json&) {
  GuideProgress::set(profile().FreshStep, kArenaGuide, kArenaSaved);
  disposeArenaGuide();
}

void GuideController::disposeArenaGuide() { release(arenaGuideSprite, arenaOverId_); }

void GuideController::startArenaGuide(int step) {
  initArenaGuide1();
  GuideSprite* o = arenaGuideSprite.get();
  if (!o) return;
  o->currentGuildStep = step;
  o->isGuideOver = false;
  o->openGuide();
}

void GuideController::arenaEntranceOpened() {
  GuideSprite* o = arenaGuideSprite.get();
  if (!o) return;
  // Steps 6 to 8 are added before opening, because their button belongs to the list screen and
  // could not be pointed at when the script was begun.
  initArenaGuide2();
  o->openGuide();
}

void GuideController::arenaRankFightShown() {
  GuideSprite* o = arenaGuideSprite.get();
  if (!o) return;
  o->currentGuildStep = 7;
  o->openGuide();
}

// --- the maze tutorial ---

void GuideController::initMazeGuide() {
  disposeMazeGuide();
  GuideSprite* o = GuideSprite::make();
  dialogue(*o, 0, playerLine("mazeGuide4"), true);
  dialogue(*o, 1, medisLine("mazeGuide5"), true);
  // Has no target yet: mazeStageTapped prepares step 2 again with the tapped point.
  o->setClickArea(2, 0, nullptr, text("mazeGuide6"), 24, std::nullopt, false);
  o->setClickArea(3, 0, exploreButton(), text("mazeGuide7"), 24, platform::Point{320, 100}, false);
  dialogue(*o, 4, playerLine("mazeGuide8"), true);
  o->setClickArea(5, 0, nullptr, text("mazeGuide9"), 24, platform::Point{320, 247}, false);
  dialogue(*o, 6, playerLine("mazeGuide1"), true);
  dialogue(*o, 7, medisLine("mazeGuide2"), true);
  dialogue(*o, 8, playerLine("mazeGuide3"), false);
  mazeGuideSprite = o;
  platform::WeakRef<GuideSprite> ref(o);
  mazeOverId_ = o->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this, ref](platform::Event&) {
    if (GuideSprite* ov = ref.get()) mazeGuideStepOver(ov->currentGuildStep);
  });
  // 2 and 3 wait for the map and the explore button to react, 5 and 8 for their saves.
  guard(*o, {2, 3, 5, 8});
}

void GuideController::mazeGuideStepOver(int step) {
  GuideSprite* o = mazeGuideSprite.get();
  if (step == 5)
    GuideModel::getInstance().editProgress(kMazeGuideOne, kMazeSavedOne,
                                           [this](const Json& answer) { updateMazeStep1(answer); });
  else if (step == 8)
    GuideModel::getInstance().editProgress(kMazeGuideTwo, kMazeSavedTwo,
                                           [this](const Json& answer) { updateMazeStep2(answer); });
  // Any close uses the listener up, one at step 2 included. The saves at 5 and 8 are still heard,
  // because openMazeGuide starts steps 4 and 6 on a fresh overlay with a new listener.
  if (o && mazeOverId_) o->removeEventListener(mazeOverId_);
  mazeOverId_ = 0;
}

// Unlike the arena's, this progress is written only when the answer arrives. If none comes, guide
// 7 stays at 0 and mazeScreenDue holds for the next opening of the maze screen.
void GuideController::updateMazeStep1(const Json&) {
  GuideProgress::set(profile().FreshStep, kMazeGuideOne, kMazeSavedOne);
  disposeMazeGuide();
}

void GuideController::updateMazeStep2(const Json&) {
  // Takes up the trigger the board had put off for the tutorial, using the index it kept.
  maze::MazeController::getInstance().triggerAction(maze::MazeGame::curGuideTriggerIdx);
  GuideProgress::set(profile().FreshStep, kMazeGuideTwo, kMazeSavedTwo);
  disposeMazeGuide();
}

void GuideController::disposeMazeGuide() { release(mazeGuideSprite, mazeOverId_); }

// Missing and 0 are different states of guide 7: missing asks for the pointer on the map, 0 for
// the maze screen's half, and the saved 7 for neither.
bool GuideController::mazeMapPointerDue(const Json& freshStep) {
  return GuideProgress::entry(freshStep, kMazeGuideOne).is_null();
}

bool GuideController::mazeScreenDue(const Json& freshStep) {
  // A missing entry yields an empty optional, which does not equal 0, so this is false for it.
  return GuideProgress::value(freshStep, kMazeGuideOne) == 0;
}

bool GuideController::mazeStairsDue(const Json& freshStep) {
  const std::optional<int32_t> v = GuideProgress::value(freshStep, kMazeGuideTwo);
  return !v || *v == 0;
}

void GuideController::mazeStageTapped(platform::DisplayObject& point) {
  user::UserInfoVo& vo = profile();
  // Only while guide 7 is missing; at 0 the stage is entered as usual.
  if (!mazeMapPointerDue(vo.FreshStep)) return;
  initMazeGuide();
  GuideSprite* o = mazeGuideSprite.get();
  if (!o) return;
  const platform::Point p = stagePosition(point);
  // The box goes 460 to the left of the point, or 140 to its right when that would leave the
  // screen: a point at 700 gives 240, one at 300 gives -160 and so 440.
  double x = p.x - 460;
  if (x < 0) x += 600;
  // The pointing finger already stands above the point it is centred on, so
  // it is moved only a little to the left, its tip on the point's top edge.
  o->setClickArea(2, 0, &point, text("mazeGuide6"), 24, platform::Point{x, p.y}, false, false, {}, {}, -15, 0);
  o->currentGuildStep = 0;
  o->openGuide();
  // Written to the profile in memory, with no request here. From now on the next tap enters the
  // stage, and the maze screen finds its half due.
  GuideProgress::set(vo.FreshStep, kMazeGuideOne, 0);
}

void GuideController::mazePanelShown() {
  GuideSprite* o = mazeGuideSprite.get();
  // At other steps the panel was opened without the tutorial's pointer, and the overlay stays as
  // it is.
  if (!o || o->currentGuildStep != 2) return;
  o->currentGuildStep = 3;
  o->openGuide();
}

bool GuideController::openMazeGuide(int step, int) {
  initMazeGuide();
  GuideSprite* o = mazeGuideSprite.get();
  // Without a main clip the overlay has nowhere to open, so it is removed and the caller is told
  // that nothing started.
  if (!o || !dialog::DialogController::mainClip()) {
    disposeMazeGuide();
    return false;
  }
  o->currentGuildStep = step;
  o->openGuide();
  return true;
}

// --- the running-tutorial test ---

bool GuideController::checkGuide() const {
  // The arena overlay counts even while closed; the maze and in-battle overlays do not count at
  // all.
  return FeatureGuideTable::running(Kind::Muse) || FeatureGuideTable::running(Kind::Rune) ||
         FeatureGuideTable::running(Kind::Streng) || static_cast<bool>(arenaGuideSprite);
}

// --- answers that never came ---

void GuideController::guard(GuideSprite& overlay, std::set<int> steps) {
  platform::WeakRef<GuideSprite> ref(&overlay);
  // steps is copied into the listener, which outlives this call.
  overlay.addEventListener(GuideSprite::GUIDE_STEP_OVER, [this, ref, steps](platform::Event&) {
    GuideSprite* o = ref.get();
    if (o && !o->isGuideOver && steps.count(o->currentGuildStep)) watchClosed(*o, o->currentGuildStep);
  });
}

void GuideController::watchClosed(GuideSprite& overlay, int step) {
  platform::WeakRef<GuideSprite> ref(&overlay);
  // Shared, because the listener has to remove itself by an id that is known only after it was
  // added; the frame count is shared so that it lasts from one call to the next.
  auto id = std::make_shared<platform::ListenerId>(0);
  auto idle = std::make_shared<int>(0);
  *id = overlay.addEventListener(platform::Event::ENTER_FRAME, [this, ref, id, idle, step](platform::Event&) {
    GuideSprite* o = ref.get();
    if (!o || o->isGuideOver) return;
    auto stop = [o, id] {
      o->removeEventListener(*id);
      *id = 0;
    };
    // The answer moved the overlay on (or a new tap is being taken).
    if (o->isOpen() || o->currentGuildStep != step) return stop();
    // Any request under way may be the awaited one, so the count of quiet frames starts again.
    if (ria::HttpLoader::pendingCount() > 0) {
      *idle = 0;
      return;
    }
    // One more frame for what an answer sets off in its turn.
    if (++*idle < 2) return;
    stop();
    // Both are settled before anything is disposed: disposing empties the reference, and a later
    // comparison would take the overlay for a foreign one and dispose it again.
    const bool arena = o == arenaGuideSprite.get();
    const bool maze = o == mazeGuideSprite.get();
    if (maze && step == 8) {
      // The stairs' walk stopped for the tutorial; the player may walk again
      // and meets it on the next walk onto the stairs.
      if (maze::MazeGame* board = maze::MazeController::getInstance().mazeGame.get()) {
        board->setTrigger(false);
        board->clearPath();
      }
    }
    if (arena) disposeArenaGuide();
    if (maze) disposeMazeGuide();
    // An overlay that neither reference holds any more, for instance after a newer one took its
    // place.
    if (!arena && !maze) o->dispose();
  });
}

}  // namespace card::guide
