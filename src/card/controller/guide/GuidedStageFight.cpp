/*
 * Plays one guided stage fight as a row of numbered steps laid down by its Plan. checkGuide starts
 * step 1, the dialogue's end or a tap leads on through guide, and the end step disposes of the
 * lesson. active_ gates both guide and itemClick, so late events do nothing once the lesson is
 * over.
 */
#include "card/controller/guide/GuidedStageFight.h"

#include "card/controller/guide/LessonSupport.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/model/guide/GuideProgress.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/vo/user/UserInfoVo.h"
#include "card/view/guide/GuideSprite.h"

namespace card::guide {

// active_ refers to a flag outside this object, which must outlive it and would otherwise stay
// set.
GuidedStageFight::~GuidedStageFight() {
  active_ = false;
  if (GuideSprite* o = overlay_.get()) o->dispose();
}

bool GuidedStageFight::checkGuide(int) {
  // lesson::test sets active_ before it runs this function; guide(1) would return at once without
  // that.
  return lesson::test(plan_.mark, active_, [this] {
    // The guided battle is fought by hand.
    settings::SettingsInfo::getInstance().isAutoFightOpen = false;
    guide(1);
  });
}

void GuidedStageFight::openDialogue() {
  GuideSprite* o = overlay_.get();
  if (!o) {
    o = lesson::dialogue({lesson::playerLine(plan_.dialogueKey)});
    overlay_ = o;
  }
  o->currentGuildStep = 0;
  // Drops the listener of an earlier opening, so that one finished dialogue doesn't call guide(2)
  // twice.
  if (overId_) o->removeEventListener(overId_);
  overId_ = o->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this](platform::Event&) {
    if (GuideSprite* ov = overlay_.get()) ov->removeEventListener(overId_);
    overId_ = 0;
    guide(2);
  });
  o->openGuide(getMask());
}

void GuidedStageFight::guide(int n) {
  if (!active_) return;
  // Without an opening line, step 1 is the point step and falls to the next branch.
  if (n == 1 && !plan_.dialogueKey.empty()) {
    openDialogue();
    lesson::monitor(109);
    user::MobileTrackerManager::getInstance().trackAction("TutorialStart");
  } else if (n == pointStep()) {
    if (plan_.funnelOnPointStep) lesson::monitor(110);
    const std::string id = plan_.stageId;
    guideWhenShown([id] { return lesson::stagePoint(id); });
  } else if (n == fightStep()) {
    guideWhenShown([] { return lesson::fightButton(); });
  } else if (n == endStep()) {
    end();
  }
  NewGuideController::guide(n);
}

bool GuidedStageFight::itemClick(bool inside) {
  if (!inside || !active_) return false;
  if (step() == pointStep()) {
    if (plan_.pointFunnel) lesson::monitor(plan_.pointFunnel);
    // The tap goes to the stage point before the finger moves on to the fight button.
    lesson::click(lesson::stagePoint(plan_.stageId));
    guide(fightStep());
  } else if (step() == fightStep()) {
    if (plan_.fightFunnel) lesson::monitor(plan_.fightFunnel);
    // The stage starts the battle as for a real tap; the lesson waits on
    // this step for the battle screen, so a failed start can be tapped again.
    lesson::click(lesson::fightButton());
  }
  return false;
}

void GuidedStageFight::end() {
  // Sets the mark in the local profile, so that lesson::test no longer finds the first lesson due.
  if (plan_.mark == 1) GuideProgress::setMark(lesson::profile().NewFreshStep, 1);
  dispose();
  setStep(0);
}

void GuidedStageFight::dispose() {
  active_ = false;
  if (GuideSprite* o = overlay_.get()) o->dispose();
  overlay_.reset();
  overId_ = 0;
  NewGuideController::dispose();
}

}  // namespace card::guide
