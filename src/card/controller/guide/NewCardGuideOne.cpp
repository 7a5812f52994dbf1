/*
 * Fills in the first deck lesson: a plan of dialogue lines for DeckLesson, plus the banner, the
 * card popup and its introduction clip. Step -1 shows the level-up banner, whose callback goes on
 * to step 0. Presenting the card locks the popup and the main clip, the clip's events change its
 * text, and its end unlocks both. The clip stays up until the popup closes or the lesson is
 * disposed of. The main clip owns it; intro_ only watches it.
 */
#include "card/controller/guide/NewCardGuideOne.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/controller/guide/LessonSupport.h"
#include "card/controller/guide/NewFightGuideTwo.h"
#include "card/factory/VoFactory.h"
#include "card/res/guide/GuideClips.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/guide/GuideMessage.h"
#include "card/vo/card/CardVo.h"
#include "platform/app/Runtime.h"
#include "platform/display/TextField.h"

namespace card::guide {

namespace {
constexpr const char* kCard = "3";

platform::DisplayObjectContainer* mainClip() { return dialog::DialogController::mainClip(); }

// The level-up banner's details: the cost and the hero's health gained.
std::string upgradeDetails() {
  // $0 takes the number, so the first part reads COST+3; the second carries 70.
  return config::LanConfig::replace("COST+$0", 3) + "," + config::LanConfig::replace(lesson::text("英雄血量+$0"), 70);
}
}  // namespace

// 115 is not among the plan's numbers, because popupClosed reports that point itself.
NewCardGuideOne::NewCardGuideOne()
    : DeckLesson(Plan{2,
                      kCard,
                      {lesson::playerLine("sortCardGuideOne1"),
                       lesson::characterLine("2", "1_1", "魔法精灵", "sortCardGuideOne2")},
                      lesson::characterLine("2", "1_0", "美狄丝", "NewCardGuideOne10"),
                      114, 116, 117, 118},
                 guideIsActive) {}

NewCardGuideOne::~NewCardGuideOne() { removeIntro(); }

// Without a map nothing starts yet: the map is asked for, and the answer to its stage list brings
// the test round again.
bool NewCardGuideOne::checkGuide(int) {
  return lesson::test(2, guideIsActive, [this] { guide(-1); });
}

void NewCardGuideOne::levelUpBanner() {
  GuideMessageController::getInstance().scrollAlert(
      platform::Json(config::LanConfig::replace(lesson::text("恭喜您升到了$0级"), 2)), platform::Json(upgradeDetails()),
      GuideMessage::USER_UPGRADE, [this] {
        // A later start at step 0 may have overtaken the banner.
        if (step() == -1) guide(0);
      });
}

// The popup gets its card before it is shown. The lock set here has two ways out, introEnded and
// dispose; a new way of ending the lesson must also call onStage and enable the main clip.
void NewCardGuideOne::presentCard() {
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(std::any(factory::VoFactory::getInstance().getCardVo(kCard)));
  listenToPopup();
  platform::DisplayObjectContainer* main = mainClip();
  if (main) card::ItemSkillView::addTo(*main);
  if (auto* tips = popup.tips()) tips->setVisible(false);
  // The popup cannot close until the introduction has ended.
  popup.removeListener();

  // An introduction left from an earlier call goes first, so two clips never lie over each other.
  removeIntro();
  if (!main) return;
  std::unique_ptr<platform::MovieClip> clip = res::GuideClips::cardIntro();
  clip->setPosition(480, 320);
  intro_ = main->addChild(std::move(clip));
  introText_ = 1;
  showIntroText();
  // Text 1 is already up, so three events bring texts 2 to 4. A fourth raises the counter to 5 and
  // changes nothing.
  intro_->addEventListener(res::GuideClips::NEXT_TEXT, [this](platform::Event&) {
    ++introText_;
    if (introText_ <= 4) showIntroText();
  });
  intro_->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { introEnded(); });
  main->setMouseEnabled(false);
}

// The counter picks the key: 2 reads newGuideCardOneCardIntro2, and the game's name fills its
// placeholder. A clip without a text field named txt_desc is left as it is.
void NewCardGuideOne::showIntroText() {
  platform::MovieClip* clip = intro_.get();
  auto* field = clip ? dynamic_cast<platform::TextField*>(clip->getChildByName("txt_desc")) : nullptr;
  if (!field) return;
  const std::string text = config::LanConfig::replace(
      lesson::text("newGuideCardOneCardIntro" + std::to_string(introText_)), lesson::text("Push_GameName"));
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, config::LanConfig::FONT_MB);
}

void NewCardGuideOne::introEnded() {
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.onStage();
  if (auto* tips = popup.tips()) tips->setVisible(true);
  if (platform::DisplayObjectContainer* main = mainClip()) main->setMouseEnabled(true);
  // The clip rests on its last frame and stays visible, but no longer takes the taps meant for the
  // popup beneath.
  if (platform::MovieClip* clip = intro_.get()) {
    clip->gotoAndStop(clip->totalFrames());
    clip->setMouseEnabled(false);
  }
}

// The pointer is read before the reference is cleared. Removal hands over ownership, and the
// runtime releases the clip later, so it outlives an event it may still be sending. Without a
// runtime it is destroyed on return.
void NewCardGuideOne::removeIntro() {
  platform::MovieClip* clip = intro_.get();
  intro_.reset();
  if (!clip || !clip->parent()) return;
  std::unique_ptr<platform::DisplayObject> owned = clip->parent()->removeChild(clip);
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
}

void NewCardGuideOne::popupClosed() {
  lesson::monitor(115);
  GuideMessageController::getInstance().alertContinue();
  removeIntro();
}

void NewCardGuideOne::testNextLesson() { NewFightGuideTwo::getInstance().checkGuide(); }

// intro_ is the sign that the popup may still be locked, so it is tested before removeIntro clears
// it.
void NewCardGuideOne::dispose() {
  if (intro_) {
    // Ended mid-introduction: the popup may close again and the main clip
    // takes taps.
    card::ItemSkillView::getInstance().onStage();
    if (platform::DisplayObjectContainer* main = mainClip()) main->setMouseEnabled(true);
  }
  removeIntro();
  DeckLesson::dispose();
}

}  // namespace card::guide
