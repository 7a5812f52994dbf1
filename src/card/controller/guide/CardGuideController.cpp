/*
 * Runs the tutorial of guide 2 through one view that is made on first use and then moved on and
 * off the stage. checkGuide opens it at step 1, the view's actions report the step, the gift and
 * the end back here, and jump and clearGuide cut it short. The step lives in memory, while the
 * progress record decides whether the gift is still due.
 */
#include "card/controller/guide/CardGuideController.h"

#include "card/controller/guide/FeatureGuide.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/guide/GuideModel.h"
#include "card/controller/user/FaceBookController.h"
#include "card/view/guide/CardGuideView.h"
#include "platform/core/Value.h"

namespace card::guide {

const ria::ActionTable<CardGuideController>& CardGuideController::actions() {
  static const ria::ActionTable<CardGuideController> table{RIA_OP(saveStepAction), RIA_OP(getGiftAction),
                                                           RIA_OP(overAction)};
  return table;
}

CardGuideController::CardGuideController() = default;

CardGuideController::~CardGuideController() {
  if (CardGuideView* v = view_.get()) v->dispose();
  // The profile handler set up by makeView holds a reference to view_, so it must end with this
  // controller.
  feature::forget(this);
}

bool CardGuideController::checkGuide(const platform::Json& progress, int) {
  // Both tests count: after jump the step is 50, so this answers false even if the record is still
  // below 16, until clearGuide puts the step back to 0.
  if (step >= kDone || !feature::below(progress, kGuide, kDone)) return false;
  guide(1);
  isInGuide_ = true;
  feature::closeSignIn();
  return true;
}

void CardGuideController::guide(int n) {
  CardGuideView* v = feature::makeView(view_, this);
  view_.show(feature::placeFor(nullptr));
  v->guide(n);
}

void CardGuideController::getGiftAction(int n) {
  if (n == kGift) {
    if (feature::below(kGuide, kGift))
      GuideModel::getInstance().editProgress(kGuide, kGift, [this](const platform::Json& a) { getGiftRes(a); });
    return;
  }
  GuideModel::getInstance().editProgress(kGuide, n);
}

void CardGuideController::getGiftRes(const platform::Json& answer) {
  const platform::Json& cards = platform::member(platform::member(answer, "data"), "Cards");
  // An answer without cards keeps nothing, so no empty gift is stored.
  if (!cards.is_null()) GuideGifts::keepCardGift(cards);
}

void CardGuideController::overAction() {
  user::FaceBookController::getInstance().logEvent("FBAppEventNameCompletedTutorial");
  isInGuide_ = false;
  view_.hide();
}

void CardGuideController::jump() {
  view_.hide();
  // Guide 2 is kept in memory only: the save sends nothing.
  if (feature::below(kGuide, kDone)) GuideModel::getInstance().editProgress(kGuide, kDone);
  step = kSkipped;
}

void CardGuideController::clearGuide() {
  step = 0;
  // The view leaves the screen too: no line or pointer stays over the
  // login.
  if (CardGuideView* v = view_.get()) v->reset();
  view_.hide();
}

bool CardGuideController::isInGuide() const {
  CardGuideView* v = view_.get();
  return v && v->stage();
}

}  // namespace card::guide
