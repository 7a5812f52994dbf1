/*
 * Drives a deck lesson as numbered steps: guide(n) sets up what the player sees, and itemClick
 * carries out the step's real action when the pointed place is tapped. Dialogues and the card
 * popup link the steps by calling guide with the next number when they end. The active flag
 * belongs to someone else and is held by reference; once it is false, taps, steps and the popup's
 * closing no longer move the lesson on.
 */
#include "card/controller/guide/DeckLesson.h"

#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/controller/guide/LessonSupport.h"
#include "card/factory/VoFactory.h"
#include "card/model/guide/GuideProgress.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/guide/GuideMessage.h"
#include "card/view/guide/GuideSprite.h"
#include "card/vo/user/UserInfoVo.h"

namespace card::guide {

namespace {
// Where the presented card's picture stands once its banner has stopped.
const platform::Rectangle kBannerCard{216, 240, 110, 110};
// The centre of the deploy editor's card list.
const platform::Rectangle kListCentre{22, 256, 234, 333};
}  // namespace

// The flag outlives this object, so it is cleared here or it would go on reading true. The popup
// is a shared instance and its listener captures this, so that listener has to go too.
DeckLesson::~DeckLesson() {
  active_ = false;
  if (GuideSprite* o = overlay_.get()) o->dispose();
  if (popupId_) card::ItemSkillView::getInstance().removeEventListener(popupId_);
}

void DeckLesson::openDialogue(const std::vector<std::string>& lines, int next) {
  if (GuideSprite* old = overlay_.get()) old->dispose();
  GuideSprite* o = lesson::dialogue(lines);
  overlay_ = o;
  overId_ = o->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this, next](platform::Event&) {
    // The old listener and its id are cleared before guide(next), because that step may open
    // another dialogue and store a new id, which clearing afterwards would wipe out.
    if (GuideSprite* ov = overlay_.get()) ov->removeEventListener(overId_);
    overId_ = 0;
    guide(next);
  });
  o->openGuide(getMask());
}

void DeckLesson::guide(int n) {
  // An equal number passes, so the current step can be set up again: at step 4, guide(2) is
  // dropped while guide(4) and guide(5) go through.
  if (!active_ || n < step()) return;
  auto& deck = cardGroup::EditMainController::getInstance();
  auto& deploy = cardGroup::DeployController::getInstance();
  switch (n) {
    case -1:
      levelUpBanner();
      break;
    case 0:
      openDialogue(plan_.openLines, 1);
      break;
    case 1:
      GuideMessageController::getInstance().scrollAlert(factory::VoFactory::getInstance().getCardVo(plan_.cardId),
                                                         platform::Json(1), GuideMessage::CARD);
      guideRect(kBannerCard);
      break;
    case 2:
      guideWhenShown([] { return lesson::bottomBarButton("btn_cardGroup"); });
      break;
    case 3:
      guideWhenShown([&deck] { return deck.getEditCardBtn(); });
      break;
    case 4:
      guideRect(kListCentre);
      break;
    case 5:
      guideWhenShown([&deploy] { return deploy.saveBtn(); });
      break;
    case 6:
      guideWhenShown([&deck] { return deck.getReturnBtn(); });
      break;
    default:
      break;
  }
  NewGuideController::guide(n);
}

bool DeckLesson::itemClick(bool inside) {
  if (!inside || !active_) return false;
  auto& deck = cardGroup::EditMainController::getInstance();
  auto& deploy = cardGroup::DeployController::getInstance();
  switch (step()) {
    case 1:
      lesson::monitor(plan_.cardFunnel);
      // The step stays at 1 here. Step 2 comes when the popup has closed and the closing dialogue
      // after it has ended.
      presentCard();
      return true;
    case 2:
      lesson::monitor(plan_.deckFunnel);
      lesson::click(lesson::bottomBarButton("btn_cardGroup"));
      break;
    case 3:
      // One of the two calls around deployCardAction reports the funnel point, never both, as
      // editFunnelAfter chooses.
      if (!editFunnelAfter()) lesson::monitor(plan_.editFunnel);
      deck.deployCardAction();
      if (editFunnelAfter()) lesson::monitor(plan_.editFunnel);
      break;
    case 4: {
      // The card at the centre gets an imitated tap, sent as a CURRENT_CLICK event with that card
      // as its target. This is the one tap here that calls guide itself.
      util::SlideEvent tap(util::SlideEvent::CURRENT_CLICK);
      tap.clickTarget = deploy.getCurrentMaxCard();
      deploy.imitateCardClick(tap);
      guide(5);
      break;
    }
    case 5:
      lesson::monitor(plan_.saveFunnel);
      // Nothing goes out while the deck holds no card: the lesson stays here.
      deploy.editGroupAction(deploy.deck._cardVos, deploy.deck._runeVos);
      break;
    case 6:
      deck.overEditAction();
      // The next fight is tested before this lesson's mark is set and the flag drops, so a test
      // that looks at either still finds this lesson under way.
      testNextLesson();
      GuideProgress::setMark(lesson::profile().NewFreshStep, plan_.mark);
      dispose();
      break;
    default:
      break;
  }
  return false;
}

void DeckLesson::listenToPopup() {
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  // A second call replaces the earlier listener, so one closing of the popup does not open the
  // closing dialogue twice.
  if (popupId_) popup.removeEventListener(popupId_);
  popupId_ = popup.addEventListener(
      util::SlideEvent::SLIDE_STOP, [this](platform::Event&) { popupStopped(); }, false, 0, this);
}

void DeckLesson::popupStopped() {
  // The listener serves one closing only. The zero id also tells dispose and the destructor that
  // nothing is left to remove.
  card::ItemSkillView::getInstance().removeEventListener(popupId_);
  popupId_ = 0;
  if (!active_) return;
  popupClosed();
  openDialogue({plan_.closingLine}, 2);
}

void DeckLesson::dispose() {
  active_ = false;
  if (GuideSprite* o = overlay_.get()) o->dispose();
  overlay_.reset();
  overId_ = 0;
  if (popupId_) card::ItemSkillView::getInstance().removeEventListener(popupId_);
  popupId_ = 0;
  NewGuideController::dispose();
}

}  // namespace card::guide
