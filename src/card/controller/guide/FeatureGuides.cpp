/*
 * Hands small functions to the feature guide table, the deployment hooks and the arena hooks, so
 * that a check made there ends in the matching tutorial controller. Nothing is looked up while
 * wiring: each function fetches its controller, and the progress or main clip it needs, when it is
 * called. install therefore has to run before the first check that goes through the table or the
 * hooks.
 */
#include "card/controller/guide/FeatureGuides.h"

#include "card/controller/arena/ArenaController.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/CostGuideController.h"
#include "card/controller/guide/FeatureGuide.h"
#include "card/controller/guide/FeatureGuideTable.h"
#include "card/controller/guide/MuseGuideController.h"
#include "card/controller/guide/RuneGuideController.h"
#include "card/controller/guide/StrengGuideController.h"

namespace card::guide {

namespace {
using Kind = user::UserInfo::FeatureGuide;
// A reference to the live record, so a test sees progress written since the last call.
const platform::Json& progress() { return user::UserInfo::getInstance().userInfoVo.FreshStep; }
platform::DisplayObjectContainer* mainClip() { return dialog::DialogController::mainClip(); }
}  // namespace

void FeatureGuides::install() {
  // One entry per kind: the due test, the start in the main clip, and the
  // running mark the scripted guides read.
  FeatureGuideTable::set(
      Kind::Rune, [](int level) { return RuneGuideController::getInstance().checkGuide(progress(), level); },
      [](int step) { RuneGuideController::getInstance().guide(step, mainClip()); },
      [] { return RuneGuideController::getInstance().inGuide; });
  FeatureGuideTable::set(
      Kind::Streng, [](int level) { return StrengGuideController::getInstance().checkGuide(progress(), level); },
      [](int step) { StrengGuideController::getInstance().guide(step, mainClip()); },
      [] { return StrengGuideController::getInstance().inGuide; });
  FeatureGuideTable::set(
      Kind::Muse, [](int level) { return MuseGuideController::getInstance().checkGuide(progress(), level); },
      [](int step) { MuseGuideController::getInstance().guide(step, mainClip()); },
      [] { return MuseGuideController::getInstance().inGuide; });

  cardGroup::DeployController::hooks().costGuide = [] { return CostGuideController::getInstance().checkGudie(); };

  // Held by reference, so that the assignments land in the arena's own hooks and not in a copy.
  auto& arena = arena::ArenaController::hooks();
  // This hook is given no level, unlike the table's tests, so it reads the current one itself.
  arena.museGuideDue = [] { return MuseGuideController::getInstance().checkGuide(progress(), feature::level()); };
  arena.startMuseGuide = [] { MuseGuideController::getInstance().guide(1, mainClip()); };
}

}  // namespace card::guide
