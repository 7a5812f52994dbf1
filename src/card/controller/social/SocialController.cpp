#include "card/controller/social/SocialController.h"

#include "platform/core/Log.h"

namespace card::social {

void SocialController::loginFacebook() { platform::Log::debug("social", "loginFacebook"); }

}  // namespace card::social
