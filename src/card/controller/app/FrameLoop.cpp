/*
 * Builds a fixed table of named steps and runs it from top to bottom once per frame. The
 * constructor fills the table, mostly through a small template that turns a controller type into a
 * step, and run() walks it without catching anything. The step names serve as keys: names() lists
 * them and replace() finds a step by its name to swap its function. The number and order of steps
 * stay as the constructor set them, since replace() changes only what a step does.
 */
#include "card/controller/app/FrameLoop.h"

#include "card/controller/achievement/AchievementController.h"
#include "card/controller/action/ActionController.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/arena/MeritoriousController.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/battle/ScrollInfoController.h"
#include "card/controller/cardFight/CardFightController.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/collection/CardCollectController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/dwarfShop/DwarfShopController.h"
#include "card/controller/evolution/EvolutionController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/fightrecord/FightRecordController.h"
#include "card/controller/friends/FriendController.h"
#include "card/controller/illustrated/IllustratedController.h"
#include "card/controller/legion/LegionController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/muse/MuseController.h"
#include "card/controller/pvp/PvpController.h"
#include "card/controller/settings/SettingsController.h"
#include "card/controller/shop/AndroidRecharge.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/social/SocialController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/controller/treating/CardTreatingController.h"
#include "card/controller/peakWar/PeakednessController.h"
#include "card/controller/upgrade/UpgradeController.h"
#include "card/controller/video/VideoController.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/controller/worldBoss/WorldBossRewardController.h"
#include "card/view/bottomBar/BottomBar.h"
#include "platform/app/Runtime.h"
#include "platform/core/Random.h"
#include "ria/utils/Singleton.h"

namespace card::app {

namespace {
// A step that calls update() of a controller, found when the step runs, so
// that a controller is made on the first frame that needs it.
template <class C>
FrameLoop::Step update(const char* name) {
  // The lambda captures nothing, because the controller type is fixed by the template argument;
  // each instantiation therefore yields its own function, and getInstance() is looked up again on
  // each run.
  return {name, [] { C::getInstance().update(); }};
}
}  // namespace

// The order of the entries is the order of execution, so moving a line changes which controller
// sees the others' work within the same frame. Names should stay unique, because replace() stops
// at the first match. Entries whose call is not a plain update() on C::getInstance() are written
// out by hand.
FrameLoop::FrameLoop() {
  steps_ = {
      update<main::MainController>("update of MainController"),
      update<worldBoss::WorldBossController>("update of WorldBossController"),
      update<social::SocialController>("update of SocialController"),
      update<cardGroup::DeployController>("update of DeployController"),
      update<cardGroup::EditMainController>("update of EditMainController"),
      update<friends::FriendController>("update of FriendController"),
      {"updateHandler of StageController", [] { stage::StageController::getInstance().updateHandler(); }},
      update<upgrade::UpgradeController>("update of UpgradeController"),
      update<achievement::AchievementController>("update of AchievementController"),
      update<fightrecord::FightRecordController>("update of FightRecordController"),
      update<arena::ArenaController>("update of ArenaController"),
      {"updateMoveMent of BottomBar", [] { ria::Singleton::getInstance<bottomBar::BottomBar>().updateMoveMent(); }},
      update<muse::MuseController>("update of MuseController"),
      update<maze::MazeController>("update of MazeController"),
      update<shop::ShopController>("update of ShopController"),
      update<illustrated::IllustratedController>("update of IllustratedController"),
      update<action::ActionController>("update of ActionController"),
      update<settings::SettingsController>("update of SettingsController"),
      update<video::VideoController>("update of VideoController"),
      update<cardFight::CardFightController>("update of CardFightController"),
      update<evolution::EvolutionController>("update of EvolutionController"),
      update<worldBoss::WorldBossRewardController>("update of WorldBossRewardController"),
      update<arena::MeritoriousController>("update of MeritoriousController"),
      update<legion::LegionController>("update of LegionController"),
      {kCollectStep,
       [] {
         // A fresh draw on each frame decides, so no frame counter is kept. The comparison is
         // strict: a draw of 0.03 makes the request, a draw of 0.05 does not.
         if (platform::random() < kCollectChance)
           platform::Runtime::current().pauseForGCIfCollectionImminent(kCollectImminence);
       }},
      update<shop::AndroidRecharge>("update of AndroidRecharge"),
      update<battle::CorpsBattleController>("update of CorpsBattleController"),
      update<battle::ScrollInfoController>("update of ScrollInfoController"),
      update<dwarfShop::DwarfShopController>("update of DwarfShopController"),
      update<treating::CardTreatingController>("update of CardTreatingController"),
      update<dungeons::DungeonsController>("update of DungeonsController"),
      update<pvp::PvpController>("update of PvpController"),
      update<factionBattle::FactionBattleController>("update of FactionBattleController"),
      update<collection::CardCollectController>("update of CardCollectController"),
      update<teamServerBattle::TeamServerBattleController>("update of TeamServerBattleController"),
      update<teamMaze::TeamMazeMapController>("update of TeamMazeMapController"),
      update<peakWar::PeakednessController>("update of PeakednessController"),
  };
}

// No position is kept between calls, so after an exception the next frame starts again at the
// first step. If the third step threw on every frame, the fourth and later ones would not run at
// all.
void FrameLoop::run() {
  // Each function must be callable: an empty one put in by replace() throws std::bad_function_call
  // here and ends the frame.
  for (const Step& step : steps_) step.run();
}

// The names are copied in running order, so the caller's list stays valid whatever happens to the
// loop.
std::vector<std::string> FrameLoop::names() const {
  std::vector<std::string> out;
  for (const Step& step : steps_) out.push_back(step.name);
  return out;
}

// The step keeps its name and its place in the order. Passing the returned function back under the
// same name restores the earlier behaviour.
std::function<void()> FrameLoop::replace(const std::string& name, std::function<void()> run) {
  for (Step& step : steps_) {
    // The match is exact and covers the whole label: "update of ShopController" is found,
    // "ShopController" is not.
    if (step.name != name) continue;
    // The old function is moved out before the assignment below overwrites it.
    std::function<void()> old = std::move(step.run);
    step.run = std::move(run);
    // Returning at once matters, as run has been moved from and could not be given to a second
    // step.
    return old;
  }
  // With no match the table is unchanged and the function passed in is dropped.
  return {};
}

}  // namespace card::app
