/*
 * Holds the profile reads and screen placement that the feature tutorials share. The forms without
 * a record read FreshStep from the current profile and pass it to the forms that take one.
 */
#include "card/controller/guide/FeatureGuide.h"

#include "card/controller/dialog/DialogController.h"
#include "card/controller/sign/SignController.h"
#include "card/model/guide/GuideProgress.h"
#include "platform/display/Stage.h"
#include "ria/utils/Singleton.h"

namespace card::guide::feature {

std::optional<int32_t> progress(const platform::Json& freshStep, int guide) {
  return GuideProgress::value(freshStep, guide);
}

std::optional<int32_t> progress(int guide) { return progress(user::UserInfo::getInstance().userInfoVo.FreshStep, guide); }

bool below(const platform::Json& freshStep, int guide, int32_t value) {
  const auto saved = progress(freshStep, guide);
  // For a value of 4, a saved 3 or no entry answers true, and a saved 4 answers false.
  return !saved || *saved < value;
}

bool below(int guide, int32_t value) { return below(user::UserInfo::getInstance().userInfoVo.FreshStep, guide, value); }

int32_t level() { return user::UserInfo::getInstance().userInfoVo.Level; }

void closeSignIn() { sign::SignController::getInstance().closeAction(); }

platform::DisplayObjectContainer* placeFor(platform::DisplayObjectContainer* container) {
  if (container) return container;
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  // Callers can get null here, when there is no main clip.
  return main ? main->stage() : nullptr;
}

void forget(const void* controller) {
  // The test keeps a controller that is destroyed after the profile from creating it anew just to
  // remove a handler.
  if (ria::Singleton::has<user::UserInfo>())
    user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, controller);
}

}  // namespace card::guide::feature
