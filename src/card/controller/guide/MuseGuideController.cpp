/*
 * Drives the meditation tutorial by pairing a step number with a lazily made view. The guide calls
 * hand the step to the view, while the step field read by the tests here is stored through
 * saveStepAction. At fixed steps the scripted methods answer JSON in place of a request, and the
 * matching result or close call moves the tutorial on. Away from those steps the same calls let
 * ordinary meditations and sales pass through.
 */
#include "card/controller/guide/MuseGuideController.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "card/controller/guide/FeatureGuide.h"
#include "card/controller/guide/FragmentGuideController.h"
#include "card/controller/social/RatingController.h"
#include "card/model/guide/GuideModel.h"
#include "card/view/guide/MuseGudieView.h"
#include "platform/core/Value.h"

namespace card::guide {

using platform::Json;

namespace {
int64_t coins() { return user::UserInfo::getInstance().userInfoVo.Coins; }
}  // namespace

const ria::ActionTable<MuseGuideController>& MuseGuideController::actions() {
  static const ria::ActionTable<MuseGuideController> table{RIA_OP(saveStepAction), RIA_OP(getGiftAction),
                                                           RIA_OP(guideStepReqAction), RIA_OP(overAction)};
  return table;
}

MuseGuideController::MuseGuideController() = default;

// The view is disposed before this controller is forgotten, since makeView was given a pointer to
// it.
MuseGuideController::~MuseGuideController() {
  if (MuseGudieView* v = view_.get()) v->dispose();
  feature::forget(this);
}

void MuseGuideController::guide(int n, platform::DisplayObjectContainer* container) {
  MuseGudieView* v = feature::makeView(view_, this);
  view_.show(feature::placeFor(container));
  v->guide(n);
}

// The early exit leaves inGuide as it was; past it, inGuide takes the answer. A step of 16 or more
// blocks a restart even if the progress passed in is still behind.
bool MuseGuideController::checkGuide(const Json& progress, int level) {
  if (level < kLevel || step >= kDone) return false;
  const bool due = feature::below(progress, kGuide, kDone);
  if (due) feature::closeSignIn();
  inGuide = due;
  return due;
}

// The sum is made in 64 bits and then capped, so 2,147,480,000 + 6,000 gives 2,147,483,647 instead
// of wrapping.
void MuseGuideController::getGiftAction() {
  auto& profile = user::UserInfo::getInstance();
  // A local figure: the next profile answer brings the server's.
  profile.updateUserCoins(static_cast<int32_t>(std::min<int64_t>(coins() + kGiftCoins, INT32_MAX)));
}

void MuseGuideController::guideStepReqAction(int n) { GuideModel::getInstance().editProgress(kGuide, n); }

// With 10,000 coins on the profile the answer carries 8,000; the profile itself is not changed
// here.
Json MuseGuideController::getMuseStep7() const {
  return Json{{"AwardItem", {{"Type", 3}, {"Value", 5}}}, {"Coins", coins() - 2000}, {"NpcList", {1, 2}}};
}

Json MuseGuideController::getMuseStep12() const {
  return Json{{"AwardItem", {{"Type", 2}, {"Value", 3}}}, {"Coins", coins() - 6000}, {"NpcList", {1}}};
}

Json MuseGuideController::getDealResult() const {
  return Json{{"Rewards", Json::array({{{"Num", 1}, {"Type", 2}, {"Value", 3}}})},
              {"Coins", coins() + 4800},
              {"Sells", Json::array({{{"Num", 1}, {"Type", 3}, {"Value", 5}}})}};
}

void MuseGuideController::overAction() {
  inGuide = false;
  view_.hide();
  social::RatingController::getInstance().showRating();
}

// Step 0 also lifts checkGuide's block on steps from 16, so the next login is tested afresh.
void MuseGuideController::clearGudie() {
  step = 0;
  // The view leaves the screen too: no line or pointer stays over the
  // login.
  if (MuseGudieView* v = view_.get()) v->reset();
  view_.hide();
}

void MuseGuideController::museScreenOpened() { advance(5, 6); }

std::optional<Json> MuseGuideController::scriptedMuse() const {
  if (step == 7) return getMuseStep7();
  if (step == 12) return getMuseStep12();
  return std::nullopt;
}

// The tutorial's own results return early, so a scripted award cannot start the fragment tutorial.
void MuseGuideController::museResult(const Json& result) {
  if (step == 7) return guide(8);
  if (step == 12) return guide(13);
  const Json& award = platform::member(result, "AwardItem");
  if (platform::toInt32(platform::member(award, "Type")) == 1) {
    auto& profile = user::UserInfo::getInstance().userInfoVo;
    FragmentGuideController::getInstance().checkGuide(profile.FreshStep, profile.Level);
  }
}

std::optional<Json> MuseGuideController::scriptedDeal() const {
  if (step == 15) return getDealResult();
  return std::nullopt;
}

// Must come before saleListClosed, which acts only at step 16.
void MuseGuideController::dealShown() { advance(15, 16); }

void MuseGuideController::saleListClosed() { advance(16, 17); }

}  // namespace card::guide
