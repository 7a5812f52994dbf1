// The in-battle explanations of GuideController: the first attempts at the
// stages "1", "2" and "3", driven by the battle screen's moments.
#include <cmath>
#include <memory>

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/guide/GuideController.h"
#include "card/controller/guide/GuideSkillDescController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/guide/GuideProgress.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/bottomBar/BottomBarMc.h"
#include "card/res/guide/ScriptedGuideClips.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/fight/FightScreen.h"
#include "card/view/guide/GuideSkillDescView.h"
#include "card/view/guide/GuideSprite.h"
#include "card/vo/stage/StageVo.h"
#include "ria/utils/Singleton.h"

namespace card::guide {

namespace {

using res::ScriptedGuideClips;

// An explanation box of the battle board with its text, at its place.
void info(GuideSprite& o, int step, const char* clip, const std::string& key, double x, double y) {
  o.setClickArea(step, 0, nullptr, config::LanConfig::get(key), 25, platform::Point{x, y}, true, false,
                 ScriptedGuideClips::fieldInfo(clip));
}

// The last step of each stage's script, after which a round's close ends it.
int lastStep(const std::string& stageId) {
  // The numbers match the steps prepared in initFightGuide and fightGuideChoice. The -1 for other
  // stages also tells guidedStage that there is no script.
  if (stageId == GuideController::FIGHT_GUIDE_STAGE_1) return 5;
  if (stageId == GuideController::FIGHT_GUIDE_STAGE_2) return 4;
  if (stageId == GuideController::FIGHT_GUIDE_STAGE_3) return 8;
  return -1;
}

}  // namespace

// The stage of the current battle if it has a script and its FinishedStage equals the given value,
// otherwise null. The moments during the first attempt ask for 0, the close of a round asks for 1.
const stage::StageVo* GuideController::guidedStage(int finished) const {
  const fight::FightInfo& battle = fight::FightInfo::getInstance();
  // Only a battle of the stage itself: the record of another fight type
  // keeps the last stage's id.
  if (battle.type != fight::FightInfo::FIGHT_TYPE_STAGE) return nullptr;
  const std::string& id = battle.curStageId;
  if (lastStep(id) < 0) return nullptr;
  const stage::StageVo* s = stage::StageInfo::getInstance().getStageVoById(id);
  return s && s->FinishedStage == finished ? s : nullptr;
}

void GuideController::fightMouse(bool on) {
  // Kept even when the screen is missing, so that fightGuideResult knows taps have to be given
  // back.
  fightMouseOff_ = !on;
  if (fight::FightScreen* screen = fight::FightController::getInstance().fightView.get()) {
    screen->setMouseEnabled(on);
    screen->setMouseChildren(on);
  }
  if (platform::Sprite* bar = ria::Singleton::getInstance<bottomBar::BottomBar>().mc_bottomBar()) {
    bar->setMouseEnabled(on);
    bar->setMouseChildren(on);
  }
}

// Null for a slot beyond the hand as well as for a card that is gone, which fightGuideChoice takes
// as a reason to end the script.
platform::DisplayObject* GuideController::readyCard(size_t slot) const {
  fight::FightScreen* screen = fight::FightController::getInstance().fightView.get();
  if (!screen) return nullptr;
  const auto& hand = screen->playerCardRegion().fightReadyCardArea;
  return slot < hand.size() ? hand[slot].get() : nullptr;
}

platform::DisplayObject* GuideController::fightButton(const char* name) const {
  fight::FightScreen* screen = fight::FightController::getInstance().fightView.get();
  return screen ? screen->findByName(name) : nullptr;
}

// A finger over the target, with no text and no box.
void GuideController::addPointer(GuideSprite& o, int step, platform::DisplayObject* target) {
  o.setClickArea(step, 0, target, "", 25, std::nullopt, false, false, {}, ScriptedGuideClips::fingerClick());
}

void GuideController::addSkill(GuideSprite& o, int step, int cardId, int skillId) {
  GuideSkillDescController& descs = GuideSkillDescController::getInstance();
  descs.init(cardId, skillId);
  std::unique_ptr<GuideSkillDescView> panel = descs.guideDesc();
  // The size is read before the panel is moved into the step. It is centred on 480, 320: a panel
  // of 300 by 200 goes to 330, 220, and a missing one counts as size 0.
  const double w = panel ? panel->width() : 0, h = panel ? panel->height() : 0;
  o.setClickArea(step, 0, nullptr, "", 50, platform::Point{std::floor(480 - w / 2), std::floor(320 - h / 2)}, true,
                 false, std::move(panel));
}

void GuideController::openFightGuide(GuideSprite& o, bool mouseOn) {
  // Only a stage's first choice passes true, lifting the lock that initFightGuide set; later
  // choices find taps already on.
  if (mouseOn) fightMouse(true);
  o.openGuide();
}

void GuideController::initFightGuide() {
  disposeFightGuide();
  GuideSprite* o = GuideSprite::make();
  // Kept before the stage is tested, so an unguided battle also has an overlay, but one without
  // steps; the later moments leave it alone because guidedStage gives null.
  fightGuideSprite = o;
  const stage::StageVo* s = guidedStage(0);
  if (!s) return;
  // Stage 2 has no opening text, so its steps all come from fightGuideChoice. On stage 3 the steps
  // between and after these two are filled in there too, once their cards are in the hand.
  const std::string& id = s->MapStageDetailId;
  if (id == FIGHT_GUIDE_STAGE_1) {
    info(*o, 0, "mc_TipsInfo", "newFightGuideInfo_1_1", 0, 245);
    info(*o, 1, "mc_ReadyFieldInfo", "newFightGuideInfo_1_2", 140, 480);
    info(*o, 2, "mc_BattleFieldInfo", "newFightGuideInfo_1_3", 155, 294);
    info(*o, 3, "mc_TombFieldInfo", "newFightGuideInfo_1_4", 790, 480);
  } else if (id == FIGHT_GUIDE_STAGE_3) {
    info(*o, 0, "mc_TipsInfo", "newFightGuideInfo_3_1", 0, 245);
    info(*o, 3, "mc_TipsInfo", "newFightGuideInfo_3_2", 0, 245);
  }
  // The player watches until the first choice opens the script.
  fightMouse(false);
}

void GuideController::saveFightGuideStepSuccess(const Json&) {
  // 21 lies past both limits in FightGuideController, so neither startGuide nor checkGuide would
  // begin guide 1 again.
  GuideProgress::set(user::UserInfo::getInstance().userInfoVo.FreshStep, 1, 21);
  disposeFightGuide();
}

void GuideController::disposeFightGuide() {
  GuideSprite* o = fightGuideSprite.get();
  fightGuideSprite.reset();
  if (o) o->dispose();
}

// Picks the next part of the script from the step the overlay stands at, the stage and, on stage
// 3, the round. Stage 3 goes on in round 3 from step 0, in round 6 from step 1 and in round 9 from
// step 6; in other rounds nothing opens. A part prepares its steps first and opens the overlay
// last.
void GuideController::fightGuideChoice(int roundIdx) {
  GuideSprite* o = fightGuideSprite.get();
  const stage::StageVo* s = guidedStage(0);
  if (!o || !s) return;
  const std::string& id = s->MapStageDetailId;
  const int at = o->currentGuildStep;
  // Each moment's pointers need their controls; a hand without the card
  // the script points at ends the script, so that no tap is lost to it.
  auto needs = [&](std::initializer_list<platform::DisplayObject*> targets) {
    // One missing control disposes the overlay and gives taps back, so a caller must return at
    // once on false and not touch the overlay again.
    for (platform::DisplayObject* t : targets)
      if (!t) {
        disposeFightGuide();
        fightMouse(true);
        return false;
      }
    return true;
  };
  // Looked up anew at each choice, since the hand changes between rounds.
  platform::DisplayObject* first = readyCard(0);
  platform::DisplayObject* attack = fightButton("btn_attack");
  if (at == 0 && id == FIGHT_GUIDE_STAGE_1) {
    if (!needs({first, attack})) return;
    // Continues the four texts from initFightGuide: after 0 to 3 comes the card at 4, and
    // fightGuideCardLanded moves on to the attack button at 5.
    addPointer(*o, 4, first);
    addPointer(*o, 5, attack);
    openFightGuide(*o, true);
  } else if (at == 0 && id == FIGHT_GUIDE_STAGE_2) {
    if (!needs({first, attack})) return;
    addPointer(*o, 0, first);
    addPointer(*o, 1, attack);
    openFightGuide(*o, true);
  } else if (at == 0 && id == FIGHT_GUIDE_STAGE_3 && roundIdx == 3) {
    platform::DisplayObject* end = fightButton("btn_end");
    if (!needs({end})) return;
    addPointer(*o, 1, end);
    openFightGuide(*o, true);
  } else if (at == 1 && id == FIGHT_GUIDE_STAGE_2) {
    if (!needs({first, attack})) return;
    // The overlay still stands at the pointer of the last part, so the step is set by hand;
    // without this it would open at 1 again.
    o->currentGuildStep = 2;
    addPointer(*o, 2, first);
    // Reached when the card from step 2 lands.
    addSkill(*o, 3, 3, 257);
    addPointer(*o, 4, attack);
    openFightGuide(*o, false);
  } else if (at == 1 && id == FIGHT_GUIDE_STAGE_3 && roundIdx == 6) {
    platform::DisplayObject* second = readyCard(1);
    if (!needs({first, second, attack})) return;
    o->currentGuildStep = 2;
    // Leads into the text that initFightGuide prepared as step 3, then to the second card, the
    // first card and the attack button.
    addSkill(*o, 2, 10, 238);
    addPointer(*o, 4, second);
    addPointer(*o, 5, first);
    addPointer(*o, 6, attack);
    // Prepared ahead for round 9, whose own part adds just the card at step 7; the landing of that
    // card moves on to this step.
    addPointer(*o, 8, attack);
    openFightGuide(*o, false);
  } else if (at == 6 && id == FIGHT_GUIDE_STAGE_3 && roundIdx == 9) {
    if (!needs({first})) return;
    o->currentGuildStep = 7;
    addPointer(*o, 7, first);
    openFightGuide(*o, false);
  }
}

void GuideController::fightGuideCardLanded() {
  GuideSprite* o = fightGuideSprite.get();
  const stage::StageVo* s = guidedStage(0);
  if (!o || !s) return;
  // Each row says that on this stage a card landing at one step moves the overlay to another. A
  // landing at a step without a row changes nothing.
  static const struct {
    const char* stage;
    int from, to;
  } moves[] = {{FIGHT_GUIDE_STAGE_1, 4, 5}, {FIGHT_GUIDE_STAGE_2, 0, 1}, {FIGHT_GUIDE_STAGE_2, 2, 3},
               {FIGHT_GUIDE_STAGE_3, 0, 1}, {FIGHT_GUIDE_STAGE_3, 4, 5}, {FIGHT_GUIDE_STAGE_3, 5, 6},
               {FIGHT_GUIDE_STAGE_3, 7, 8}};
  for (const auto& m : moves) {
    if (s->MapStageDetailId != m.stage || o->currentGuildStep != m.from) continue;
    o->currentGuildStep = m.to;
    o->openGuide();
    // One landing makes one move. Going on through the rows would let a single card on stage 3 run
    // from 4 to 5 and straight on to 6.
    return;
  }
}

void GuideController::fightGuideRoundClose() {
  GuideSprite* o = fightGuideSprite.get();
  // Asks for a stage finished once, so a round that closes while the stage still counts as
  // unfinished does not end the script.
  const stage::StageVo* s = guidedStage(1);
  if (!o || !s) return;
  if (o->currentGuildStep == lastStep(s->MapStageDetailId)) disposeFightGuide();
}

void GuideController::fightGuideResult() {
  // The result takes the last tap of the battle: an overlay left over it
  // (a battle lost, or won without a round closing after its last step)
  // goes, and the screen takes taps again.
  if (GuideSprite* o = fightGuideSprite.get(); o && o->stage()) disposeFightGuide();
  // Outside the overlay test on purpose: a battle that ends before the first choice has an overlay
  // that was never opened, yet taps are still locked.
  if (fightMouseOff_) fightMouse(true);
}

}  // namespace card::guide
