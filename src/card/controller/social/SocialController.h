#pragma once

#include "ria/controller/Controller.h"

namespace card::social {

// The social features (Facebook sign-in, gifts, sharing). So far it offers
// only the Facebook sign-in that the answer filter asks for; the social
// pages come with the social feature.
class SocialController : public ria::Controller<SocialController> {
 public:
  // The class-wide switch of the Facebook social features; the lobby sets
  // it off on every profile change.
  static inline bool isOpen = false;

  // Opens the Facebook sign-in page in the embedded web view. The page and
  // its return address belong to the social feature, which is not here
  // yet, so the call is only noted in the "social" log.
  void loginFacebook();

  // Per-frame step of the social page and its web page's buttons; none
  // exists yet.
  void update() {}
};

}  // namespace card::social
