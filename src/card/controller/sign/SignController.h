#pragma once

#include "ria/controller/Controller.h"

namespace card::sign {

// The daily sign-in. So far it offers its start at each login, where it
// subscribes to the profile's changes; the sign-in panel comes with the
// activities feature.
class SignController : public ria::Controller<SignController> {
 public:
  // Subscribes to "userDataChange" of the profile (once: a later call
  // renews the same subscription).
  void init();
  // Takes the daily sign-in popup away when it is up; there is none yet.
  void closeAction() {}
  // How many profile changes it has heard of.
  int profileChanges() const { return changes_; }

 private:
  int changes_ = 0;
};

}  // namespace card::sign
