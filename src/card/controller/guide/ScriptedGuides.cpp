#include "card/controller/guide/ScriptedGuides.h"

#include "card/controller/arena/ArenaController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/guide/DungeonGuideController.h"
#include "card/controller/guide/FeatureGuideTable.h"
#include "card/controller/guide/GuideController.h"
#include "card/controller/guide/GuideStoryController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/stage/StageController.h"
#include "card/view/stage/StagePoint.h"
#include "card/model/user/UserInfo.h"

namespace card::guide {

void ScriptedGuides::install() {
  auto guides = [] { return &GuideController::getInstance(); };

  // The profile's check order: the dungeon first, a running story holds
  // everything back, the arena among the feature tutorials, the legion story
  // last.
  user::UserInfo::Hooks& profile = user::UserInfo::currentHooks();
  profile.dungeonGuide = [](int level) { return DungeonGuideController::getInstance().checkGuide(level); };
  profile.storyRunning = [] { return GuideStoryController::isInGuide; };
  profile.disposeArenaGuide = [guides] { guides()->disposeArenaGuide(); };
  profile.legionGuide = [](bool immediate, int level) {
    GuideStoryController::getInstance().legionGuide(immediate, level);
  };
  FeatureGuideTable::set(
      user::UserInfo::FeatureGuide::Arena, &GuideController::arenaGuideDue,
      [guides](int step) { guides()->startArenaGuide(step); }, [] { return false; });

  // The tower dungeon waits for its tutorial and moves it on.
  dungeons::DungeonsController::Hooks& dungeon = dungeons::DungeonsController::hooks();
  dungeon.guideActive = [] { return DungeonGuideController::guideIsActive; };
  dungeon.guide = [](int step) { DungeonGuideController::getInstance().guide(step); };

  // The maze tutorial on the map, on the maze screen and at the stairs.
  stage::StageController::Hooks& map = stage::StageController::hooks();
  map.mazeLesson = [guides](stage::StagePoint& point) { guides()->mazeStageTapped(point); };
  map.mazePanelShown = [guides] { guides()->mazePanelShown(); };
  maze::MazeController::Hooks& mazeHooks = maze::MazeController::hooks();
  mazeHooks.openMazeGuide = [guides](int step, int cell) { return guides()->openMazeGuide(step, cell); };
  mazeHooks.featureGuideRunning = [guides] { return guides()->checkGuide(); };

  // The battle screen's start and moments drive the in-battle script.
  fight::FightController::Hooks& battle = fight::FightController::hooks();
  battle.initFightGuide = [guides] { guides()->initFightGuide(); };
  battle.fightGuideChoice = [guides](int32_t round) { guides()->fightGuideChoice(round); };
  battle.fightGuideCardLanded = [guides] { guides()->fightGuideCardLanded(); };
  battle.fightGuideRoundClose = [guides] { guides()->fightGuideRoundClose(); };
  battle.fightGuideResult = [guides] { guides()->fightGuideResult(); };

  // Chips handed out for the first time tell the magic-fragment story.
  fight::RewardSlideshow::hooks().magicFragmentGuide = [] { GuideStoryController::getInstance().magicFragmentGuide(); };

  // The arena: the list screen's ranked-fight state, and the lobby's
  // entrance, which reopens a running arena tutorial over the hub.
  arena::ArenaController::hooks().arenaGuideAtRankFight = [guides] { guides()->arenaRankFightShown(); };
  main::MainController::currentHooks().arena = [guides] {
    arena::ArenaController::getInstance().showUI();
    guides()->arenaEntranceOpened();
  };
}

}  // namespace card::guide
