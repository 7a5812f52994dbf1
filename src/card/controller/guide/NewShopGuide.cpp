/*
 * Leads the player through the shop: a banner, dialogue lines, three pack clips, a purchase paid
 * with a lent ticket, and a closing reward message. guide runs a step's actions and then stores
 * its number; overlay ends, message callbacks and taps ask for the next one. Within step 4,
 * nextPack and packEnded alternate until the packs run out. One overlay and one stage listener are
 * kept at a time, and dispose drops both and takes back a ticket still lent.
 */
#include "card/controller/guide/NewShopGuide.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/action/ActionController.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/controller/guide/LessonSupport.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/user/FaceBookController.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/model/user/UserInfo.h"
#include "card/res/guide/GuideClips.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/guide/GuideMessage.h"
#include "card/view/guide/GuideSprite.h"
#include "card/view/shop/GoodsItem.h"
#include "card/view/shop/ShopView.h"
#include "card/view/story/DialogPanel.h"
#include "platform/app/Runtime.h"
#include "platform/core/Within32.h"
#include "platform/display/Stage.h"
#include "ria/utils/Singleton.h"

namespace card::guide {

namespace {

// What the end of a pack's dialogue leads to: the pack's clip plays on.
constexpr int kPackLines = -100;

std::string medisLine(const std::string& textKey) { return lesson::characterLine("2", "1_0", "美狄丝", textKey); }

bottomBar::BottomBar& bar() { return ria::Singleton::getInstance<bottomBar::BottomBar>(); }

std::string upgradeDetails() {
  return config::LanConfig::replace("COST+$0", 3) + "," + config::LanConfig::replace(lesson::text("英雄血量+$0"), 70);
}

}  // namespace

NewShopGuide::NewShopGuide() = default;

// The stage can outlive this object, and its listener captures this, so it has to be removed here.
NewShopGuide::~NewShopGuide() {
  guideIsActive = false;
  if (GuideSprite* o = overlay_.get()) o->dispose();
  if (auto* s = nextStage_.get()) s->removeEventListener(nextId_);
}

// Only prepares the lesson: the packs are filled and the profile's reload is stopped, but no step
// runs until guide is called.
bool NewShopGuide::checkGuide(int) {
  if (!lesson::due(6)) {
    guideIsActive = false;
    return false;
  }
  guideIsActive = true;
  if (!overlay_) overlay_ = GuideSprite::make();
  action::ActionController::getInstance().dispose();
  // Each entry pairs the kind of clip with its lines; the first pack has two lines, the others
  // one.
  packs_ = {{0, {lesson::text("shopGuideBaseCard1"), lesson::text("shopGuideBaseCard2")}},
            {1, {lesson::text("sortShopGuideHightCard1")}},
            {2, {lesson::text("sortShopGuideTicket1")}}};
  user::UserInfo::getInstance().stop();
  return true;
}

// next is the step to start when the overlay ends, or kPackLines to let the pack's clip play on. A
// listener set earlier is removed first, so one ending cannot start two steps.
void NewShopGuide::listenToOverlay(int next) {
  GuideSprite* o = overlay_.get();
  if (!o) return;
  if (overId_) o->removeEventListener(overId_);
  overId_ = o->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this, next](platform::Event&) {
    if (next == kPackLines) {
      // A pack's lines are over: its clip plays on to its end.
      if (step() == 4)
        if (platform::MovieClip* clip = packClip_.get()) clip->play();
      return;
    }
    // The listener is removed and its id cleared before guide runs, because the next step may
    // store a new id in overId_; clearing it afterwards would lose that one.
    if (GuideSprite* ov = overlay_.get()) ov->removeEventListener(overId_);
    overId_ = 0;
    // The dialogue before step 6 is the last, so the overlay is not kept.
    if (next == 6) {
      if (GuideSprite* ov = overlay_.get()) ov->dispose();
      overlay_.reset();
    }
    guide(next);
  });
}

// Steps never go backwards, though the current one may run again. Except for step 4, the number is
// stored after the actions, so step() still gives the old step while they run. Steps 3, 9 and 10
// are not started by this class itself and need a call from outside it.
void NewShopGuide::guide(int n) {
  if (n < step()) return;
  auto& shop = shop::ShopController::getInstance();
  switch (n) {
    case -1:
      GuideMessageController::getInstance().scrollAlert(
          platform::Json(config::LanConfig::replace(lesson::text("恭喜您升到了$0级"), 3)),
          platform::Json(upgradeDetails()), GuideMessage::USER_UPGRADE, [this] {
            // The check drops a late banner callback when another step has started meanwhile.
            if (step() == -1) guide(1);
          });
      break;
    case 1:
      bar().removeRectBtnEffect("cardGroup");
      if (!overlay_) overlay_ = GuideSprite::make();
      overlay_->setClickArea(0, 0, nullptr, medisLine("newShopGuide1"), 24, std::nullopt, false, true);
      overlay_->currentGuildStep = 0;
      listenToOverlay(2);
      overlay_->openGuide(getMask());
      break;
    case 2:
      guideWhenShown([] { return lesson::bottomBarButton("btn_mall"); });
      break;
    case 3:
      lesson::monitor(130);
      // The empty rectangle keeps the last pointed control from answering taps during the
      // dialogue.
      guideRect({0, 0, 0, 0}, false);
      if (GuideSprite* o = overlay_.get()) {
        o->setClickArea(0, 0, nullptr, medisLine("newShopGuide2"), 24, std::nullopt, false, true);
        o->currentGuildStep = 0;
        listenToOverlay(4);
        o->openGuide(getMask());
      }
      break;
    case 4:
      guideRect({0, 0, 0, 0}, false);
      // Stored before nextPack, which goes on to step 5 when no pack is left; storing 4 afterwards
      // would set the lesson back. The return skips the common store for the same reason.
      NewGuideController::guide(n);
      nextPack();
      return;
    case 5:
      if (GuideSprite* o = overlay_.get()) {
        o->setClickArea(0, 0, nullptr, medisLine("newShopGuide3"), 24, std::nullopt, false, true);
        o->currentGuildStep = 0;
        listenToOverlay(6);
        o->openGuide(getMask());
      }
      break;
    case 6:
      // The finger and sheet leave before the ticket message; step 7 puts them back.
      takeFingerOff();
      takeSheetOff();
      lendTicket(1);
      GuideMessageController::getInstance().scrollAlert(
          platform::Json(0), platform::Json(config::LanConfig::replace(lesson::text("yougetaTicket$0"), 1)),
          GuideMessage::TICKET, [this] {
            if (step() == 6) guide(7);
          });
      break;
    case 7:
      guideWhenShown([this] { return ticketRow(); }, true, platform::Point{0, -40});
      break;
    case 8:
      // Capturing shop by reference holds beyond this call, since it names the controller's shared
      // instance and not a local object.
      guideWhenShown([&shop] { return static_cast<platform::DisplayObject*>(shop.getBuyBtn()); });
      break;
    case 9:
      takeFingerOff();
      takeSheetOff();
      lendTicket(-1);
      break;
    case 10:
      shop.closeShopAction();
      GuideMessageController::getInstance().scrollAlert(platform::Json(20000),
                                                         platform::Json(lesson::text("guideFinishRewardTip")),
                                                         GuideMessage::GOLD, [this] { finish(); });
      // finish() comes later, from the message's callback, and disposes once more. This call
      // resets the step to -999, and the store at the end of guide then sets it to 10.
      dispose();
      user::UserInfo::getInstance().getUserInfo();
      lesson::highlightDeckButton();
      break;
    default:
      break;
  }
  NewGuideController::guide(n);
}

// Null until the shop view is made, which keeps guideWhenShown waiting.
platform::DisplayObject* NewShopGuide::ticketRow() const {
  auto& shop = shop::ShopController::getInstance();
  shop::ShopView* view = shop.shopView.get();
  return view ? view->rowOf(shop.getTicketItem()) : nullptr;
}

// Answers false even after acting, because true would take off the finger and sheet that guide(8)
// may just have put up.
bool NewShopGuide::itemClick(bool inside) {
  if (!inside || !guideIsActive) return false;
  auto& shop = shop::ShopController::getInstance();
  switch (step()) {
    case 2:
      lesson::monitor(129);
      shop.init();
      break;
    case 7:
      lesson::monitor(131);
      shop.setSelectItem(2);
      guide(8);
      break;
    case 8:
      lesson::monitor(132);
      // A failed purchase never reaches step 9: the lesson stays here, and
      // the next tap asks again.
      shop.buyGoodsAction(shop.getCurrentItem());
      break;
    default:
      break;
  }
  return false;
}

// Step 4 makes the first call and each ended clip the next. With three packs, the fourth call
// finds the list empty and starts step 5.
void NewShopGuide::nextPack() {
  if (packs_.empty()) {
    guide(5);
    return;
  }
  // A copy, because erasing the front element would leave a reference to it invalid.
  const Pack pack = packs_.front();
  packs_.erase(packs_.begin());
  platform::Sprite* sheet = getMask();
  std::unique_ptr<platform::MovieClip> clip = res::GuideClips::package(pack.kind);
  // The clip is held on its first frame while the lines are read; the overlay's end lets it play
  // to COMPLETE.
  clip->gotoAndStop(1);
  clip->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { packEnded(); });
  clip->setVisible(true);
  packClip_ = sheet->addChild(std::move(clip));

  if (GuideSprite* old = overlay_.get()) old->dispose();
  overlay_ = GuideSprite::make();
  listenToOverlay(kPackLines);
  if (auto* s = nextStage_.get()) s->removeEventListener(nextId_);
  nextStage_.reset();
  if (platform::Stage* stage = myStage()) {
    nextStage_ = stage;
    // Acts once per pack: the listener removes itself at the first event, and the next pack sets a
    // new one.
    nextId_ = stage->addEventListener(story::DialogPanel::EVENT_NEXT_DIALOG, [this](platform::Event&) {
      if (auto* s = nextStage_.get()) s->removeEventListener(nextId_);
      nextStage_.reset();
      if (platform::MovieClip* c = packClip_.get()) c->setVisible(true);
    });
  }
  // The flag tells whether another line follows: two texts give true then false, a single text
  // gives false.
  for (size_t i = 0; i < pack.texts.size(); ++i)
    overlay_->setClickArea(static_cast<int>(i), 0, nullptr, "2$1_0$" + lesson::text("美狄丝") + "$" + pack.texts[i], 24,
                           std::nullopt, i + 1 < pack.texts.size(), true);
  overlay_->currentGuildStep = 0;
  overlay_->openGuide(sheet);
}

// Runs inside the clip's own COMPLETE event, so the clip is released later and not destroyed here.
// The step is tested because the lesson may have ended or moved on while the clip played.
void NewShopGuide::packEnded() {
  platform::MovieClip* clip = packClip_.get();
  packClip_.reset();
  if (clip) {
    clip->stop();
    clip->removeEventListeners(platform::Event::COMPLETE);
    if (clip->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = clip->parent()->removeChild(clip);
      if (auto* rt = platform::Runtime::currentOrNull())
        rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  }
  if (guideIsActive && step() == 4) nextPack();
}

void NewShopGuide::lendTicket(int delta) {
  // Lending twice or returning twice does nothing, so at most one ticket is out. This lets both
  // step 9 and dispose ask for it back.
  if ((delta > 0) == lent_) return;
  lent_ = delta > 0;
  auto& profile = user::UserInfo::getInstance();
  // The purchase has already taken the pack's price off: taking the lent
  // ticket back never shows a count below 0 until the reload.
  profile.updateCashTicket(profile.userInfoVo.Cash, std::max(0, platform::plus32(profile.userInfoVo.Ticket, delta)));
}

// The map is opened only if none exists yet. The completion is reported to each tracking service
// before the lesson is cleared.
void NewShopGuide::finish() {
  if (!lesson::mapExists()) lesson::openMap();
  user::FaceBookController::getInstance().logEvent("FBAppEventNameCompletedTutorial");
  lesson::monitor(133);
  util::VelmADServiceManager::instance().reportEvent(util::VelmADServiceManager::EvtName_TutorialComplete,
                                                     lesson::profile().Uid);
  user::MobileTrackerManager::getInstance().trackAction("Tutorialfinish");
  dispose();
}

// May run twice in a row: the references are then empty and lent_ is false, so the second call
// finds nothing to return or remove.
void NewShopGuide::dispose() {
  guideIsActive = false;
  // A ticket lent and not spent goes back.
  if (lent_) lendTicket(-1);
  if (GuideSprite* o = overlay_.get()) o->dispose();
  overlay_.reset();
  overId_ = 0;
  if (auto* s = nextStage_.get()) s->removeEventListener(nextId_);
  nextStage_.reset();
  nextId_ = 0;
  packs_.clear();
  packClip_.reset();
  // The base comes last, since its sheet holds the overlay and any pack clip still showing.
  NewGuideController::dispose();
}

}  // namespace card::guide
