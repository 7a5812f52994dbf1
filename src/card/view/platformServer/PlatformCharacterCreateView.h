#pragma once

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::platformServer {

// The new player's server confirmation: the recommended server's name,
// "callServerView" to change it and "createChar" to confirm.
class PlatformCharacterCreateView : public ria::ViewComponent {
 public:
  PlatformCharacterCreateView();
  const char* className() const override { return "PlatformCharacterCreateView"; }
  void setRecommend(const platform::Json& server);
  void setNull();
};

}  // namespace card::platformServer
