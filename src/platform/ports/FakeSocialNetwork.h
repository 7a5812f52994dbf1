/*
 * Stands in for the social network in tests. The code under test calls the port's methods, which
 * here only count or store what was asked, and the test reads that back through the accessors.
 * login() and graphPost() neither change the login state nor report anything, so an answer comes
 * when the test calls one of the fire methods.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/ports/SocialNetwork.h"

namespace platform {

// Test double: records logins, logouts and graph posts; the test answers
// them (next frame). logout() reports LOGOUT by itself.
class FakeSocialNetwork : public SocialNetwork {
 public:
  struct ViewLogin {
    std::vector<std::string> permissions;
    Rectangle viewPort;
  };
  struct Post {
    std::string path;
    std::vector<GraphField> fields;
    // The value of a field, "" without it.
    std::string field(const std::string& name) const;
  };

  bool available() const override { return available_; }
  bool loggedIn() const override { return loggedIn_; }
  // An id left in userId_ stays hidden while loggedIn_ is false.
  std::string userId() const override { return loggedIn_ ? userId_ : ""; }
  void login() override { ++logins_; }
  void loginInView(const std::vector<std::string>& permissions, const Rectangle& viewPort) override;
  void logout() override;
  // Keeps copies in call order without looking at available_ or loggedIn_, so a post made while
  // signed out is recorded too.
  void graphPost(const std::string& path, const std::vector<GraphField>& fields) override {
    posts_.push_back({path, fields});
  }

  void setAvailable(bool on) { available_ = on; }
  int loginCount() const { return logins_; }
  int logoutCount() const { return logouts_; }
  const std::vector<ViewLogin>& viewLogins() const { return viewLogins_; }
  const std::vector<Post>& posts() const { return posts_; }

  void fireLogin(const std::string& userId, const std::string& accessToken);
  void fireLoginFailed(const std::string& text);
  void fireGraphResult(const std::string& path, const std::string& resultJson = "{}");
  void fireGraphFailed(const std::string& text);

 private:
  bool available_ = true;
  bool loggedIn_ = false;
  std::string userId_;
  int logins_ = 0;
  int logouts_ = 0;
  std::vector<ViewLogin> viewLogins_;
  std::vector<Post> posts_;
};

}  // namespace platform
