#pragma once
#include <string>
#include <vector>

#include "platform/ports/SocialNetwork.h"

namespace platform {

// Test double: records logins, logouts and shares; the test answers them
// (next frame). logout() reports LOGOUT by itself.
class FakeSocialNetwork : public SocialNetwork {
 public:
  bool available() const override { return available_; }
  bool loggedIn() const override { return loggedIn_; }
  void login() override { ++logins_; }
  void logout() override;
  void share(const SharePost& post) override { shares_.push_back(post); }

  void setAvailable(bool on) { available_ = on; }
  int loginCount() const { return logins_; }
  int logoutCount() const { return logouts_; }
  const std::vector<SharePost>& shares() const { return shares_; }

  void fireLogin(const std::string& userId, const std::string& accessToken);
  void fireLoginFailed(const std::string& text);
  void fireShareComplete();
  void fireShareFailed(const std::string& text);

 private:
  bool available_ = true;
  bool loggedIn_ = false;
  int logins_ = 0;
  int logouts_ = 0;
  std::vector<SharePost> shares_;
};

}  // namespace platform
