#pragma once
#include "platform/ports/SocialNetwork.h"

namespace platform {

// No social network on the desktop: logins and graph posts fail with "not
// available"; logout has nothing to end.
class DesktopSocialNetwork : public SocialNetwork {
 public:
  bool available() const override { return false; }
  bool loggedIn() const override { return false; }
  std::string userId() const override { return ""; }
  void login() override;
  void loginInView(const std::vector<std::string>&, const Rectangle&) override { login(); }
  void logout() override {}
  void graphPost(const std::string& path, const std::vector<GraphField>& fields) override;
};

}  // namespace platform
