#pragma once
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

struct SharePost {
  std::string title;
  std::string message;
  std::string link;
  std::string picture;
};

// The social network's login and sharing. Answers arrive between frames:
//   LOGIN, data() {"userId", "accessToken"} (the token is a secret: never
//   log it); LOGOUT; SHARE_COMPLETE; or ErrorEvent (ErrorEvent::ERROR) with
//   a text, data() {"action": "login" or "share"}.
class SocialNetwork : public EventDispatcher {
 public:
  static constexpr const char* LOGIN = "login";
  static constexpr const char* LOGOUT = "logout";
  static constexpr const char* SHARE_COMPLETE = "shareComplete";

  virtual bool available() const = 0;
  virtual bool loggedIn() const = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void share(const SharePost& post) = 0;
};

}  // namespace platform
