#pragma once
#include "platform/ports/SocialNetwork.h"

namespace platform {

// No social network on the desktop: login and share fail with "not
// available"; logout has nothing to end.
class DesktopSocialNetwork : public SocialNetwork {
 public:
  bool available() const override { return false; }
  bool loggedIn() const override { return false; }
  void login() override;
  void logout() override {}
  void share(const SharePost& post) override;
};

}  // namespace platform
