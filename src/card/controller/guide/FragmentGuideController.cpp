/*
 * Plays guide 6 through a view that is kept and shown on demand. checkGuide starts step 1,
 * exchangeListShown carries step 2 on to 3, and overAction saves the end; step holds the position
 * in between and clearGuide sets it back to 0.
 */
#include "card/controller/guide/FragmentGuideController.h"

#include "card/controller/guide/FeatureGuide.h"
#include "card/model/guide/GuideModel.h"
#include "card/view/guide/FragmentGuideView.h"

namespace card::guide {

const ria::ActionTable<FragmentGuideController>& FragmentGuideController::actions() {
  static const ria::ActionTable<FragmentGuideController> table{RIA_OP(saveStepAction), RIA_OP(overAction)};
  return table;
}

FragmentGuideController::FragmentGuideController() = default;

FragmentGuideController::~FragmentGuideController() {
  if (FragmentGuideView* v = view_.get()) v->dispose();
  feature::forget(this);
}

bool FragmentGuideController::checkGuide(const platform::Json& progress, int) {
  // The step reached in this session counts before the saved progress: at 5 the tutorial is
  // finished whatever the record says.
  if (step >= kDone) return false;
  if (!feature::below(progress, kGuide, kDone)) return false;
  guide(1);
  feature::closeSignIn();
  return true;
}

void FragmentGuideController::guide(int n) {
  FragmentGuideView* v = feature::makeView(view_, this);
  // Shown before the step runs, so the step finds its view in place.
  view_.show(feature::placeFor(nullptr));
  v->guide(n);
}

void FragmentGuideController::overAction() {
  GuideModel::getInstance().editProgress(kGuide, kDone);
  view_.hide();
}

void FragmentGuideController::clearGuide() {
  step = 0;
  // The view leaves the screen too: no line or pointer stays over the
  // login.
  if (FragmentGuideView* v = view_.get()) v->reset();
  view_.hide();
}

void FragmentGuideController::exchangeListShown() {
  if (step == 2) guide(3);
}

}  // namespace card::guide
