#pragma once

#include "ria/controller/Controller.h"

namespace card::award {

// The pending rewards. So far it offers its start at each login, where it
// subscribes to the profile's changes; the reward box comes with the
// activities feature.
class AwardController : public ria::Controller<AwardController> {
 public:
  // Subscribes to "userDataChange" of the profile (once: a later call
  // renews the same subscription).
  void init();
  // How many profile changes it has heard of.
  int profileChanges() const { return changes_; }

 private:
  int changes_ = 0;
};

}  // namespace card::award
