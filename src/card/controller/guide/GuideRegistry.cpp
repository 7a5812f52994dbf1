/*
 * Connects the six lessons of the new-player chain to the controllers and models that start,
 * advance and end them. fill and install put functions into hooks owned by other classes; when
 * these are called, they find the lesson singleton and pass the step or check on to it. Which
 * lesson runs depends on each lesson's own checkGuide and its static guideIsActive flag, so the
 * registry keeps no state itself.
 */
#include "card/controller/guide/GuideRegistry.h"

#include "card/controller/fight/FightController.h"
#include "card/controller/guide/DungeonGuideController.h"
#include "card/controller/guide/FeatureGuideTable.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/controller/guide/LessonSupport.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewCardGuideTwo.h"
#include "card/controller/guide/NewFightGuideOne.h"
#include "card/controller/guide/NewFightGuideThree.h"
#include "card/controller/guide/NewFightGuideTwo.h"
#include "card/controller/guide/NewShopGuide.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/user/UserController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/shop/ShopModel.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/MonitorModel.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/vo/stage/StageVo.h"
#include "ria/utils/Singleton.h"

namespace card::guide {

// Gives a null pointer for an index outside 1 to 6. The hooks set in fill test for that, since
// their index comes from the caller; stageListChecks doesn't, as it passes only 1 to 5.
NewGuideController* GuideRegistry::lesson(int index) {
  switch (index) {
    case 1: return &NewFightGuideOne::getInstance();
    case 2: return &NewCardGuideOne::getInstance();
    case 3: return &NewFightGuideTwo::getInstance();
    case 4: return &NewCardGuideTwo::getInstance();
    case 5: return &NewFightGuideThree::getInstance();
    case 6: return &NewShopGuide::getInstance();
    default: return nullptr;
  }
}

// Reads the static flags directly, so asking doesn't go through getInstance.
bool GuideRegistry::lessonActive(int index) {
  switch (index) {
    case 1: return NewFightGuideOne::guideIsActive;
    case 2: return NewCardGuideOne::guideIsActive;
    case 3: return NewFightGuideTwo::guideIsActive;
    case 4: return NewCardGuideTwo::guideIsActive;
    case 5: return NewFightGuideThree::guideIsActive;
    case 6: return NewShopGuide::guideIsActive;
    default: return false;
  }
}

bool GuideRegistry::anyLessonActive() {
  for (int i = 1; i <= 6; ++i)
    if (lessonActive(i)) return true;
  return false;
}

void GuideRegistry::fill(user::UserInfo::Hooks& profile) {
  // False means either that the index has no lesson or that the lesson's check declined, and the
  // caller can't tell which.
  profile.newPlayerGuide = [](int index) {
    NewGuideController* l = lesson(index);
    return l && l->checkGuide();
  };
  profile.newPlayerGuideStep = [](int index, int step) {
    if (NewGuideController* l = lesson(index)) l->guide(step);
  };
  // The feature tutorials by kind, each registered by its owner.
  FeatureGuideTable::fill(profile);
}

void GuideRegistry::stageListChecks() {
  FightGuideController& first = FightGuideController::getInstance();
  // The fight guide standing at step 3 is moved on to 4 before the chain is tried.
  if (first.step == 3) {
    user::MonitorModel::getInstance().setMonitor(4);
    first.guide(4);
  }
  // The first lesson whose check returns true ends the search, so at most one of them is taken up.
  // A check made through lesson::test also returns true when the lesson is only waiting for the
  // map, and that holds back the later ones too.
  for (int index = 1; index <= 4; ++index)
    if (lesson(index)->checkGuide()) return;
  lesson(5)->checkGuide();
}

// The numbers match GuidedStageFight::endStep: 4 for a lesson with an opening line (point step 2,
// plus 2), 3 for one without (1 plus 2).
void GuideRegistry::closeEntryGuide() {
  if (NewFightGuideOne::guideIsActive)
    NewFightGuideOne::getInstance().guide(4);
  else if (NewFightGuideTwo::guideIsActive)
    NewFightGuideTwo::getInstance().guide(3);
  else if (NewFightGuideThree::guideIsActive)
    NewFightGuideThree::getInstance().guide(3);
}

void GuideRegistry::afterExitGuide(const std::string& stageId) {
  if (fight::FightInfo::getInstance().type == fight::FightInfo::FIGHT_TYPE_STAGE) {
    const stage::StageVo* s = stage::StageInfo::getInstance().getStageVoById(stageId);
    // Only a stage whose FinishedStage is exactly 1 leads to a lesson: stage "1" tries lesson 2,
    // "2" tries lesson 4 and "3" tries lesson 6. With FinishedStage at 2, stage "2" goes straight
    // to the last line.
    if (s && s->FinishedStage == 1) {
      if (stageId == "1" && NewCardGuideOne::getInstance().checkGuide()) return;
      if (stageId == "2" && NewCardGuideTwo::getInstance().checkGuide()) return;
      if (stageId == "3" && NewShopGuide::getInstance().checkGuide()) {
        NewShopGuide::getInstance().guide(-1);
        return;
      }
    }
  }
  // Reached only when no lesson took over; the early returns leave isGuide as it was.
  user::UserInfo::getInstance().isGuide = false;
}

void GuideRegistry::install() {
  // The functions installed here hold no lesson pointers. They look the singletons up when called,
  // so install doesn't need the lessons to exist.
  auto& fight = fight::FightController::hooks();
  fight.closeEntryGuide = &GuideRegistry::closeEntryGuide;
  fight.afterExitGuide = &GuideRegistry::afterExitGuide;
  fight.setMonitor = [](int point) { user::MonitorModel::getInstance().setMonitor(point); };
  stage::StageController::hooks().checkGuides = &GuideRegistry::stageListChecks;
  shop::ShopModel::currentHooks().guideStep = [](int step) { NewShopGuide::getInstance().guide(step); };

  // The level-up message slides in on its own banner; no message after the
  // first clear of a tutorial stage, whose lesson shows its own.
  auto& user = user::UserController::currentHooks();
  user.showBanner = [](const std::string& title, const std::string& body, std::function<void()> ended) {
    GuideMessageController::getInstance().levelUpMessage(title, body, std::move(ended));
  };
  user.tutorialStageJustFinished = [] {
    const std::string& id = fight::FightInfo::getInstance().curStageId;
    // The same three stages and the same FinishedStage test as in afterExitGuide, so the two must
    // be changed together. An unknown stage gives false.
    if (id != "1" && id != "2" && id != "3") return false;
    const stage::StageVo* s = stage::StageInfo::getInstance().getStageVoById(id);
    return s && s->FinishedStage == 1;
  };
  user.highlightDeckButton = &lesson::highlightDeckButton;
}

void GuideRegistry::freshGuideClear() {
  NewCardGuideOne::getInstance().dispose();
  NewCardGuideTwo::getInstance().dispose();
  NewFightGuideOne::getInstance().dispose();
  NewFightGuideTwo::getInstance().dispose();
  NewFightGuideThree::getInstance().dispose();
  NewShopGuide::getInstance().dispose();
  // The dungeon tutorial's sheet lies on the stage too: it would cover the
  // login.
  DungeonGuideController::getInstance().dispose();
  // Last, so that a banner message queued while the lessons are being disposed is dropped as well.
  GuideMessageController::getInstance().reset();
}

}  // namespace card::guide
