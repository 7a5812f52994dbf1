/*
 * Runs guide 1 through a view that is made on first use, and resets the feature tutorials together
 * with its own state. The view belongs to viewOff_ until there is a stage to take it; from then on
 * the stage owns it and view_ merely watches. The saved value of guide 1 decides whether
 * startGuide and checkGuide begin, and saveProgressAction can raise that value but not lower it.
 */
#include "card/controller/guide/FightGuideController.h"

#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/CardGuideController.h"
#include "card/controller/guide/CostGuideController.h"
#include "card/controller/guide/FragmentGuideController.h"
#include "card/controller/guide/MuseGuideController.h"
#include "card/controller/guide/RuneGuideController.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/controller/sign/SignController.h"
#include "card/model/guide/GuideModel.h"
#include "card/model/guide/GuideProgress.h"
#include "card/model/user/UserInfo.h"
#include "card/view/guide/FightGuideView.h"
#include "platform/display/Stage.h"
#include "ria/utils/Singleton.h"

namespace card::guide {

const ria::ActionTable<FightGuideController>& FightGuideController::actions() {
  static const ria::ActionTable<FightGuideController> table{RIA_OP(saveStepAction), RIA_OP(saveProgressAction)};
  return table;
}

// Defined here because the header only forward-declares FightGuideView, and the unique_ptr member
// needs the full type.
FightGuideController::FightGuideController() = default;

FightGuideController::~FightGuideController() {
  if (FightGuideView* v = view_.get()) v->dispose();
  // Asks first whether the profile exists, so that tearing down does not create it just to remove
  // a handler.
  if (ria::Singleton::has<user::UserInfo>())
    user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
}

void FightGuideController::guide(int n) {
  auto& profile = user::UserInfo::getInstance();
  if (!view_) {
    viewOff_ = std::make_unique<FightGuideView>();
    viewOff_->setContainer(this);
    view_ = viewOff_.get();
    profile.addDataHandler(user::UserInfo::USER_DATA_CHANGE, this, [this](const platform::Json& record) {
      if (FightGuideView* v = view_.get()) v->setUserInfo(record);
    });
    // The handler hears later changes only, so the present record is passed by hand.
    view_->setUserInfo(profile.recordJson());
  }
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  if (platform::Stage* stage = main ? main->stage() : nullptr) {
    // The first showing moves ownership to the stage and leaves viewOff_ empty; later ones add the
    // same view again, which brings it to the top. Without a stage the view waits in viewOff_ and
    // the step still runs.
    if (viewOff_)
      stage->addChild(std::move(viewOff_));
    else
      stage->addChild(view_.get());
  }
  view_->guide(n);
}

void FightGuideController::startGuide() {
  const auto saved = GuideProgress::value(user::UserInfo::getInstance().userInfoVo.FreshStep, 1);
  // A saved 20 still starts here, while checkGuide already refuses it.
  if (!saved || *saved < 21) guide(1);
}

bool FightGuideController::checkGuide(const platform::Json& freshStep, int) {
  const auto saved = GuideProgress::value(freshStep, 1);
  if (saved && *saved >= 20) return false;
  guide(1);
  sign::SignController::getInstance().closeAction();
  return true;
}

void FightGuideController::saveProgressAction(int value) {
  const auto saved = GuideProgress::value(user::UserInfo::getInstance().userInfoVo.FreshStep, 1);
  // With 5 saved, 6 is passed on and 5 or 4 is dropped.
  if (!saved || value > *saved) GuideModel::getInstance().editProgress(1, value);
}

void FightGuideController::clearGuide() {
  userIsCome = false;
  step = 0;
  if (FightGuideView* v = view_.get()) v->_step = 1;
  // The feature tutorials: each starts again from its first step after the
  // next login.
  CardGuideController::getInstance().clearGuide();
  CostGuideController::getInstance().clearGuide();
  StrengGuideController::getInstance().clearGuide();
  FragmentGuideController::getInstance().clearGuide();
  MuseGuideController::getInstance().clearGudie();
  RuneGuideController::getInstance().clearGuide();
}

bool FightGuideController::isInGuide() const {
  FightGuideView* v = view_.get();
  return v && v->stage();
}

}  // namespace card::guide
