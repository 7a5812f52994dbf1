#pragma once
#include <cstdint>
#include <optional>

#include "card/model/user/UserInfo.h"
#include "card/util/OffscreenView.h"
#include "platform/core/Json.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::guide {

// What the feature tutorials' controllers share.
namespace feature {

// The value the profile's progress record holds for the guide, or none.
std::optional<int32_t> progress(int guide);
std::optional<int32_t> progress(const platform::Json& freshStep, int guide);
// The guide's value is missing or below the value.
bool below(const platform::Json& freshStep, int guide, int32_t value);
bool below(int guide, int32_t value);
// The profile's level.
int32_t level();
// Closes the daily sign-in popup (a tutorial starts over it).
void closeSignIn();
// The given container, or the stage above the main clip.
platform::DisplayObjectContainer* placeFor(platform::DisplayObjectContainer* container);

// The view made on the first call: the controller takes its actions, the
// profile record reaches it now and at every "userDataChange".
template <class V, class C>
V* makeView(util::OffscreenView<V>& slot, C* controller) {
  if (V* v = slot.get()) return v;
  V* v = slot.make();
  v->setContainer(controller);
  auto& profile = user::UserInfo::getInstance();
  profile.addDataHandler(user::UserInfo::USER_DATA_CHANGE, controller, [&slot](const platform::Json& record) {
    if (V* shown = slot.get()) shown->setUserInfo(record);
  });
  v->setUserInfo(profile.recordJson());
  return v;
}

// Ends the controller's profile subscription (its destructor).
void forget(const void* controller);

}  // namespace feature
}  // namespace card::guide
