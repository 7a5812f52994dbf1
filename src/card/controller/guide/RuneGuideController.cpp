/*
 * Decides when guide 4 is due, drives its single view and saves the progress. checkGuide raises
 * inGuide, guide shows the view and runs a step, and the view reports back through the action
 * table, where saveStepAction keeps step current. overAction and jump both end the run, while
 * clearGuide rewinds step and view.
 */
#include "card/controller/guide/RuneGuideController.h"

#include "card/controller/guide/FeatureGuide.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/guide/GuideModel.h"
#include "card/view/guide/RuneGuideView.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace card::guide {

const ria::ActionTable<RuneGuideController>& RuneGuideController::actions() {
  static const ria::ActionTable<RuneGuideController> table{RIA_OP(saveStepAction), RIA_OP(getGiftAction),
                                                           RIA_OP(overAction)};
  return table;
}

RuneGuideController::RuneGuideController() = default;

RuneGuideController::~RuneGuideController() {
  if (RuneGuideView* v = view_.get()) v->dispose();
  feature::forget(this);
}

void RuneGuideController::guide(int n, platform::DisplayObjectContainer* container) {
  RuneGuideView* v = feature::makeView(view_, this);
  view_.show(feature::placeFor(container));
  v->guide(n);
}

bool RuneGuideController::checkGuide(const platform::Json& progress, int level) {
  // Step covers this session and the saved record covers earlier ones. At level 6 with step 0 and
  // guide 4 saved as 5 the tutorial is due again; step 50 after a skip is refused before the
  // record is read.
  if (level < kLevel || step >= kMiddle) return false;
  if (!feature::below(progress, kGuide, kMiddle)) return false;
  feature::closeSignIn();
  inGuide = true;
  return true;
}

void RuneGuideController::getGiftAction(int n) {
  // Here 4 asks for the gift and is not a progress value: 5 is what gets saved, and nothing is
  // sent once the record has reached 5.
  if (n == kGuide) {
    if (feature::below(kGuide, kGift))
      GuideModel::getInstance().editProgress(kGuide, kGift, [this](const platform::Json& a) { getGiftRes(a); });
    return;
  }
  GuideModel::getInstance().editProgress(kGuide, n);
}

void RuneGuideController::getGiftRes(const platform::Json& answer) {
  const platform::Json& runes = platform::member(platform::member(answer, "data"), "Runes");
  if (runes.is_null()) return;
  if (!GuideGifts::keepRuneGift(runes)) platform::Log::info("guide", "the gift rune's id is not usable: none kept");
}

void RuneGuideController::overAction() {
  view_.hide();
  GuideModel::getInstance().editProgress(kGuide, kDone);
  inGuide = false;
}

void RuneGuideController::jump() {
  view_.hide();
  step = kSkipped;
  inGuide = false;
  if (feature::below(kGuide, kDone)) GuideModel::getInstance().editProgress(kGuide, kDone);
}

void RuneGuideController::clearGuide() {
  step = 0;
  // The view leaves the screen too: no line or pointer stays over the
  // login.
  if (RuneGuideView* v = view_.get()) v->reset();
  view_.hide();
}

}  // namespace card::guide
