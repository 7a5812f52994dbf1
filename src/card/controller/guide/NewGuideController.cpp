/*
 * Puts a transparent sheet over the stage, points a finger at one rectangle and reports taps to
 * the subclass. guideItem turns a control into a rectangle for guideRect; guideWhenShown does so
 * at once or polls each frame until the control shows. One sheet and one finger are reused between
 * steps, and the finger's owner is either the sheet or fingerOff_. Pointing anew or asking for the
 * mask ends a wait in progress.
 */
#include "card/controller/guide/NewGuideController.h"

#include "card/controller/dialog/DialogController.h"
#include "card/res/guide/GuideClips.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace card::guide {

NewGuideController::~NewGuideController() {
  stopWaiting();
  takeFingerOff();
  takeSheetOff();
  _itemMask.drop();
}

bool NewGuideController::itemClick(bool) { return false; }

bool NewGuideController::checkGuide(int) { return false; }

platform::Stage* NewGuideController::myStage() const {
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  return main ? main->stage() : nullptr;
}

// A visible object under a hidden parent counts as not on screen, so the whole chain is walked.
bool NewGuideController::onScreen(const platform::DisplayObject* o) {
  if (!o || !o->stage()) return false;
  for (const platform::DisplayObject* p = o; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

platform::Sprite* NewGuideController::makeSheet() {
  if (platform::Sprite* s = _itemMask.get()) return s;
  platform::Sprite* sheet = _itemMask.make();
  sheet->setName("mc_guideSheet");
  sheet->graphics().beginFill(0x000000, 0);
  sheet->graphics().drawRect(0, 0, 960, 640);
  sheet->graphics().endFill();
  // A fresh sheet has no click listener yet; a stale true would leave its taps unheard.
  listening_ = false;
  return sheet;
}

void NewGuideController::putSheetOnTop() {
  platform::Stage* stage = myStage();
  if (!stage) return;
  _itemMask.show(stage);
}

void NewGuideController::takeSheetOff() { _itemMask.hide(); }

// Ownership passes from the sheet to fingerOff_ while finger_ keeps watching the same clip, so a
// filled fingerOff_ means the finger is hidden. A finger already off is left alone.
void NewGuideController::takeFingerOff() {
  platform::MovieClip* f = finger_.get();
  if (!f || fingerOff_ || !f->parent()) return;
  f->stop();
  std::unique_ptr<platform::DisplayObject> owned = f->parent()->removeChild(f);
  fingerOff_.reset(static_cast<platform::MovieClip*>(owned.release()));
}

void NewGuideController::guideRect(const platform::Rectangle& rect, bool showFinger,
                                   std::optional<platform::Point> offset) {
  stopWaiting();
  platform::Sprite* sheet = makeSheet();
  if (showFinger) {
    if (!finger_) {
      fingerOff_ = res::GuideClips::guideFinger();
      finger_ = fingerOff_.get();
    }
    platform::MovieClip* f = finger_.get();
    // A held finger goes in with its ownership; one already in the sheet is added again, which
    // brings it above the sheet's other children.
    if (fingerOff_)
      sheet->addChild(std::move(fingerOff_));
    else
      sheet->addChild(f);
    f->gotoAndPlay(1);
    // A rectangle at 100, 200 of 80 by 40 with offset 0, -40 puts the finger at 140, 180.
    f->setPosition(rect.x + rect.width * 0.5 + (offset ? offset->x : 0),
                   rect.y + rect.height * 0.5 + (offset ? offset->y : 0));
  } else {
    takeFingerOff();
  }
  _itemRect = rect;
  putSheetOnTop();
  // One listener serves the sheet for its whole life. It reads _itemRect at the tap, so a new
  // rectangle needs no new listener.
  if (!listening_) {
    listening_ = true;
    sheet->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
      if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) itemMaskClick(*m);
    });
  }
}

platform::Point NewGuideController::guideItem(platform::DisplayObject* target, bool showFinger,
                                              std::optional<platform::Point> offset) {
  // A null target answers 0, 0 and leaves the earlier rectangle, finger and sheet in place.
  if (!target) return {};
  platform::Point at{target->x(), target->y()};
  if (platform::DisplayObjectContainer* p = target->parent()) at = p->localToGlobal(at);
  _guideItem = target;
  guideRect({at.x, at.y, target->width(), target->height()}, showFinger, offset);
  return at;
}

void NewGuideController::guideWhenShown(std::function<platform::DisplayObject*()> find, bool showFinger,
                                        std::optional<platform::Point> offset) {
  stopWaiting();
  if (platform::DisplayObject* target = find ? find() : nullptr; onScreen(target)) {
    guideItem(target, showFinger, offset);
    return;
  }
  // Nothing to point at yet: the screen stays free until the control shows.
  platform::Sprite* sheet = makeSheet();
  takeSheetOff();
  _guideItem.reset();
  _itemRect = {};
  // The wait relies on frame events reaching the sheet while it is off the stage. find runs again
  // each frame, so a control made later, or made anew, is still found.
  waitId_ = sheet->addEventListener(platform::Event::ENTER_FRAME, [this, find, showFinger, offset](platform::Event&) {
    platform::DisplayObject* target = find();
    if (!onScreen(target)) return;
    stopWaiting();
    guideItem(target, showFinger, offset);
  });
}

void NewGuideController::stopWaiting() {
  if (!waitId_) return;
  if (platform::Sprite* s = _itemMask.get()) s->removeEventListener(waitId_);
  waitId_ = 0;
}

// The allowed rectangle is kept, and a sheet that already listens goes on reporting taps.
platform::Sprite* NewGuideController::getMask() {
  stopWaiting();
  platform::Sprite* sheet = makeSheet();
  putSheetOnTop();
  return sheet;
}

void NewGuideController::itemMaskClick(platform::MouseEvent& event) {
  const double x = event.stageX, y = event.stageY;
  const platform::Rectangle& r = _itemRect;
  // The edges count as outside, so a rectangle of zero size has no inside at all; a step can use
  // one to block every control.
  const bool inside = x > r.x && x < r.x + r.width && y > r.y && y < r.y + r.height;
  if (!itemClick(inside)) return;
  takeFingerOff();
  takeSheetOff();
}

// The step falls back to -999, below every real step, so a lesson that refuses to go backwards can
// start again.
void NewGuideController::dispose() {
  stopWaiting();
  takeFingerOff();
  finger_.reset();
  fingerOff_.reset();
  takeSheetOff();
  _itemMask.drop();
  listening_ = false;
  _guideItem.reset();
  step_ = kNoStep;
}

}  // namespace card::guide
