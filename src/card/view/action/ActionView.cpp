/*
 * Builds the activities panel and keeps one face in view. init() must run first, as it creates the
 * strip and the faces; after that face_ names the current face and updateByStatus() turns it into
 * visibility and tab frames. Clicks reach one listener on the view, which walks from the tapped
 * object up through its parents to find what was meant, and then acts itself or passes the request
 * on through callMethod(). Repeated calls of update() keep the scroll thumb in step with the list
 * of the current face.
 */
#include "card/view/action/ActionView.h"

#include <algorithm>

#include "card/controller/action/WelfareClaims.h"
#include "card/model/action/ActionModel.h"
#include "card/res/action/ActionClips.h"
#include "card/view/action/ActionParts.h"
#include "card/view/action/AnnouncementPanel.h"
#include "card/view/action/LoginRewardPanel.h"
#include "card/view/action/RewardPanel.h"
#include "card/view/action/WeiboPanel.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemBase.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"

namespace card::action {

using res::ActionClips;

namespace {
platform::DisplayObject* targetOf(platform::Event& e) { return dynamic_cast<platform::DisplayObject*>(e.target()); }
}  // namespace

ActionView::ActionView() { setName("ActionView"); }

ActionView::~ActionView() = default;

// The public panel pointers do not own their targets, so they are nulled together with the removal
// of the children. The badge may be a child inside the strip or held in badgeHeld_; both cases end
// here.
void ActionView::clear() {
  while (numChildren() > 0) removeChildAt(0);
  actionPanel = nullptr;
  annoucementPanel = nullptr;
  rewardPanel = nullptr;
  weiboPanel = nullptr;
  loginRewardPanel = nullptr;
  badge_ = nullptr;
  badgeHeld_.reset();
}

// Can run again: the old parts and the old listeners are removed before new ones are made. The
// view stays hidden until showUI().
void ActionView::init() {
  clear();
  setVisible(false);
  actionPanel = addChild(ActionClips::actionPanel());
  ActionParts::show(actionPanel, "mc_weiboTitle", false);
  ActionParts::show(actionPanel, "mc_welfareTitle", true);
  // Taps on parts inside the tab are reported as taps on the tab itself.
  if (platform::MovieClip* weibo = tab("btn_weibo")) weibo->setMouseChildren(false);
  tabFrames(1, 1, 1);
  // Positions a face, gives it to the view and returns the plain pointer in the face's own type.
  // The login face is added without it and keeps its own position.
  auto place = [this](auto face) {
    face->setPosition(ActionClips::kFaceX, ActionClips::kFaceY);
    return addChild(std::move(face));
  };
  rewardPanel = place(std::make_unique<RewardPanel>());
  annoucementPanel = place(std::make_unique<AnnouncementPanel>());
  weiboPanel = place(std::make_unique<WeiboPanel>());
  loginRewardPanel = addChild(std::make_unique<LoginRewardPanel>());
  face_ = STATE_ANNOUNCEMENT;
  removeListenersOf(this);
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { tapped(targetOf(e)); }, false, 0, this);
  addEventListener(
      platform::MouseEvent::MOUSE_DOWN, [this](platform::Event& e) { pressed(targetOf(e)); }, false, 0, this);
  // Redraws the tabs on release, which takes a tab lit by pressed() back to its normal or selected
  // frame.
  addEventListener(
      platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { updateByStatus(); }, false, 0, this);
  if (auto* title = ActionParts::find<platform::MovieClip>(weiboPanel, "title_weibo")) title->gotoAndStop(1);
}

platform::MovieClip* ActionView::tab(const char* name) const {
  return ActionParts::find<platform::MovieClip>(actionPanel, name);
}

void ActionView::tabFrames(int reward, int announcement, int weibo) {
  const std::pair<const char*, int> frames[] = {
      {"btn_reward", reward}, {"btn_announcement", announcement}, {"btn_weibo", weibo}};
  for (const auto& [name, frame] : frames)
    if (platform::MovieClip* t = tab(name)) t->gotoAndStop(frame);
}

platform::DisplayObject* ActionView::track() const {
  // The bar group and the track inside it are both named "mc_bar", hence the two lookups; the
  // thumb is the track's sibling.
  auto* bar = actionPanel ? dynamic_cast<platform::DisplayObjectContainer*>(actionPanel->getChildByName("mc_bar"))
                          : nullptr;
  return bar ? bar->getChildByName("mc_bar") : nullptr;
}

platform::DisplayObject* ActionView::thumb() const {
  auto* bar = actionPanel ? dynamic_cast<platform::DisplayObjectContainer*>(actionPanel->getChildByName("mc_bar"))
                          : nullptr;
  return bar ? bar->getChildByName("mc_slipBar") : nullptr;
}

void ActionView::showUI(int face) {
  setVisible(true);
  // Stored even when the view is off the stage, where updateByStatus() returns at once; a later
  // call on the stage then applies it.
  face_ = face;
  updateByStatus();
}

void ActionView::hideUI() { setVisible(false); }

void ActionView::updateByStatus() {
  if (!stage() || !actionPanel) return;
  const bool loginFace = face_ == STATE_LOGIN_REWARDS;
  rewardPanel->setVisible(face_ == STATE_REWARD);
  annoucementPanel->setVisible(face_ == STATE_ANNOUNCEMENT);
  weiboPanel->setVisible(face_ == STATE_WEIBO);
  loginRewardPanel->setVisible(loginFace);
  if (loginFace) {
    // Hides the tabs and the scroll bar in one go, as both are children of this panel.
    actionPanel->setVisible(false);
    return;
  }
  actionPanel->setVisible(true);
  // Frame 3 marks the current tab and frame 1 the others; frame 2 is the pressed look set by
  // pressed().
  tabFrames(face_ == STATE_REWARD ? 3 : 1, face_ == STATE_ANNOUNCEMENT ? 3 : 1, face_ == STATE_WEIBO ? 3 : 1);
  ActionParts::show(actionPanel, "mc_bar", face_ != STATE_WEIBO);
}

void ActionView::update() {
  if (!actionPanel) return;
  platform::DisplayObject* slip = thumb();
  platform::DisplayObject* bar = track();
  // Below zero means that no list face gave a position; the thumb then stays where it is, apart
  // from the clamp.
  double percent = -1;
  if (face_ == STATE_ANNOUNCEMENT) {
    annoucementPanel->update();
    percent = annoucementPanel->percent;
  } else if (face_ == STATE_REWARD) {
    rewardPanel->update();
    percent = rewardPanel->percent;
  }
  if (slip && bar) {
    // On a track 300 high at y 20, a thumb of 60 has 240 free: 0.25 puts it at y 80, and 1.2 would
    // give 308 but is held at 260. A thumb taller than its track makes free negative; the max()
    // then keeps the upper bound from falling below the lower one, which std::clamp requires.
    const double free = bar->height() - slip->height();
    if (percent >= 0) slip->setY(bar->y() + percent * free);
    // The thumb stays on its track whatever the list did.
    slip->setY(std::clamp(slip->y(), bar->y(), bar->y() + std::max(0.0, free)));
  }
  if (face_ == STATE_LOGIN_REWARDS) loginRewardPanel->update();
  // Runs whichever face is shown, unlike the updates above.
  if (stage()) weiboPanel->update();
}

void ActionView::setWelfareDatas(const std::shared_ptr<platform::Json>& level,
                                 const std::vector<std::shared_ptr<platform::Json>>& pay) {
  if (weiboPanel) weiboPanel->setInfoEvo(level, pay);
}

// The badge is made once and reused. badgeHeld_ owns it while it is off the strip, the strip's
// menu while it is shown, and badge_ points to it in both cases. A call while it is shown only
// places it again and plays it.
void ActionView::addAnimation() {
  platform::DisplayObjectContainer* menu =
      ActionParts::find<platform::DisplayObjectContainer>(actionPanel, "mc_selectMenu");
  platform::MovieClip* weibo = tab("btn_weibo");
  if (!menu || !weibo) return;
  if (!badge_) {
    badgeHeld_ = ActionClips::rectButtonEffect();
    badge_ = badgeHeld_.get();
  }
  if (badgeHeld_) menu->addChild(std::move(badgeHeld_));
  // 280 by 110 over the tab, centred on it.
  badge_->setPosition(weibo->x() + (190 - 280) / 2.0, weibo->y() + (64 - 110) / 2.0);
  badge_->play();
}

void ActionView::removeAnimation() {
  if (!badge_ || !badge_->parent()) return;
  badge_->stop();
  // Takes ownership back from the menu, so the next addAnimation() can show the same clip. The
  // cast holds because badge_ was made as a MovieClip.
  badgeHeld_.reset(static_cast<platform::MovieClip*>(badge_->parent()->removeChild(badge_).release()));
}

bool ActionView::badgeShown() const { return badge_ && badge_->parent() != nullptr; }

void ActionView::pressed(platform::DisplayObject* target) {
  // Climbs from the pressed object, so a press on something inside a tab still lights the tab; the
  // view itself ends the walk.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_reward" || name == "btn_announcement" || name == "btn_weibo") {
      if (auto* t = dynamic_cast<platform::MovieClip*>(o)) t->gotoAndStop(2);
      return;
    }
  }
}

// The innermost match wins, so a button inside a face is handled before the face that contains it.
void ActionView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_reward") {
      // The view only asks for the change; face_ stays as it is until showUI() is called.
      if (face_ != STATE_REWARD) callMethod("setStatus", STATE_REWARD);
      return;
    }
    if (name == "btn_announcement") {
      if (face_ != STATE_ANNOUNCEMENT) callMethod("setStatus", STATE_ANNOUNCEMENT);
      return;
    }
    if (name == "btn_weibo") {
      // This tab switches at once, then requests its data and puts out the badge, which has done
      // its work once the tab is opened.
      showUI(STATE_WEIBO);
      callMethod("welfare");
      removeAnimation();
      return;
    }
    if (name == "btn_cost") return callMethod("cost");
    if (name == "btn_close") return callMethod("close");
    if (rewardPanel && o == rewardPanel->finalAwardSprite) {
      ActionParts::showDetail(rewardPanel->finalAwardSprite->getData(), rewardPanel->verticalAchSlide);
      return;
    }
    // The name alone is not enough: the button must sit directly in the level block.
    if (name == "btn_getReward" && weiboPanel && o->parent() == weiboPanel->levelBlock()) {
      claimLevelWelfare();
      return;
    }
    if (o == weiboPanel) {
      // Passes on the object first tapped, not the panel reached by climbing, so the panel can
      // tell which of its parts was meant.
      weiboPanel->tap(target);
      return;
    }
  }
}

void ActionView::claimLevelWelfare() {
  if (!weiboPanel->levelWelfare) return;
  // The view may be gone when the claim is answered, so the callback holds it weakly.
  platform::WeakRef<ActionView> self(this);
  WelfareClaims::claim(weiboPanel->levelWelfare, ActionModel::LEVEL_WELFARE, [self] {
    ActionView* v = self.get();
    if (!v) return;
    v->weiboPanel->drawLevelBlock();
    v->callMethod("getWelfare");
  });
}

// Stops the faces and listeners but leaves the children and pointers in place; clear() is what
// removes them.
void ActionView::dispose() {
  hideUI();
  if (loginRewardPanel) loginRewardPanel->dispose();
  if (rewardPanel) rewardPanel->dispose();
  if (annoucementPanel) annoucementPanel->dispose();
  removeAnimation();
  // The parts go with the view itself, which may be in one of its own taps.
  removeListenersOf(this);
}

}  // namespace card::action
