/*
 * Runs guide 3 from the due check to the closing rating prompt, with one view that is shown,
 * stepped and hidden from here. The gift comes in two requests chained by getGiftRes: the first
 * answer brings the card and coins and triggers the request for the materials. The end is saved
 * through getGiftAction, not in overAction, which just closes the view and clears inGuide.
 */
#include "card/controller/guide/StrengGuideController.h"

#include <algorithm>
#include <cstdint>

#include "card/controller/guide/FeatureGuide.h"
#include "card/controller/social/RatingController.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/guide/GuideModel.h"
#include "card/model/guide/GuideProgress.h"
#include "card/view/guide/StrengGuideView.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::guide {

const ria::ActionTable<StrengGuideController>& StrengGuideController::actions() {
  static const ria::ActionTable<StrengGuideController> table{RIA_OP(saveStepAction), RIA_OP(getGiftAction),
                                                             RIA_OP(overAction)};
  return table;
}

StrengGuideController::StrengGuideController() = default;

StrengGuideController::~StrengGuideController() {
  if (StrengGuideView* v = view_.get()) v->dispose();
  feature::forget(this);
}

void StrengGuideController::addGuideViewAction(platform::DisplayObjectContainer* container) {
  feature::makeView(view_, this);
  view_.show(feature::placeFor(container));
}

void StrengGuideController::guide(int n, platform::DisplayObjectContainer* container) {
  // The view must be made and placed first, since the step runs on whatever view_ then holds.
  addGuideViewAction(container);
  if (StrengGuideView* v = view_.get()) v->guide(n);
}

bool StrengGuideController::checkGuide(const platform::Json& progress, int level) {
  // A skip leaves step at 50, past kDone, so this test refuses the tutorial until clearGuide sets
  // step back to 0.
  if (level < upgrade::StrengController::OPEN_LEVEL || step >= kDone) return false;
  if (!feature::below(progress, kGuide, kDone)) return false;
  feature::closeSignIn();
  inGuide = true;
  return true;
}

void StrengGuideController::getGiftAction(int n) {
  if (n == kDone) {
    GuideModel::getInstance().editProgress(kGuide, kDone);
    // The profile's record is set here without waiting for an answer, so checks that read it see
    // 17 at once.
    GuideProgress::set(user::UserInfo::getInstance().userInfoVo.FreshStep, kGuide, kDone);
    return;
  }
  // Both gift requests pass this test, the one for the materials included, so each goes out only
  // while guide 3 still reads below 5.
  if (!feature::below(kGuide, kGift)) return;
  GuideModel::getInstance().editProgress(kGuide, n, [this](const platform::Json& a) { getGiftRes(a); });
}

void StrengGuideController::getGiftRes(const platform::Json& answer) {
  const platform::Json& data = platform::member(answer, "data");
  if (!data.is_object()) return;
  const platform::Json& cards = platform::member(data, "Cards");
  // Coins tells the two answers apart. An answer with it keeps the card and asks for step 6; one
  // without it is taken as the materials and ends the chain.
  if (data.contains("Coins")) {
    if (!GuideGifts::keepStrengCard(cards)) platform::Log::info("guide", "the gift card's id is not usable: none kept");
    auto& profile = user::UserInfo::getInstance();
    // A local figure: the next profile answer brings the server's.
    const int64_t coins = int64_t{profile.userInfoVo.Coins} + platform::toInt(data["Coins"]);
    // The sum is made in 64 bits and clamped before narrowing: 2147483000 coins plus a gift of
    // 1000 would pass the 32-bit limit and is stored as 2147483647.
    profile.updateUserCoins(static_cast<int32_t>(std::clamp<int64_t>(coins, 0, INT32_MAX)));
    getGiftAction(kMaterials);
    return;
  }
  if (!GuideGifts::keepStrengMaterials(cards)) platform::Log::info("guide", "the gift materials are not usable: none kept");
}

void StrengGuideController::saveData(const platform::Json& record) {
  ria::ShareObjManager::getInstance().setStrengGuideProgressInfo(record, user::UserInfo::getInstance().userInfoVo.Uid);
}

void StrengGuideController::overAction() {
  inGuide = false;
  view_.hide();
  social::RatingController::getInstance().showRating();
}

void StrengGuideController::jump() {
  view_.hide();
  step = kSkipped;
  inGuide = false;
  // A tutorial already saved as done is not saved again.
  if (feature::below(kGuide, kDone)) GuideModel::getInstance().editProgress(kGuide, kDone);
}

void StrengGuideController::clearGuide() {
  step = 0;
  // The view leaves the screen too: no line or pointer stays over the
  // login.
  if (StrengGuideView* v = view_.get()) v->reset();
  view_.hide();
}

}  // namespace card::guide
