#pragma once
#include <string>
#include <vector>

#include "platform/display/Geom.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

// One field of a graph post. A picture's bytes go in value as they are.
struct GraphField {
  std::string name;
  std::string value;
};

// The social network's login and its graph client. Answers arrive between
// frames:
//   LOGIN, data() {"userId", "accessToken"} (the token is a secret: never
//   log it); LOGOUT; GRAPH_RESULT, data() {"path", "result"} for a graph
//   post; or ErrorEvent (ErrorEvent::ERROR) with a text, data() {"action":
//   "login" or "graph"}.
class SocialNetwork : public EventDispatcher {
 public:
  static constexpr const char* LOGIN = "login";
  static constexpr const char* LOGOUT = "logout";
  static constexpr const char* GRAPH_RESULT = "graphResult";

  virtual bool available() const = 0;
  virtual bool loggedIn() const = 0;
  // The signed-in account's id; "" while nobody is signed in.
  virtual std::string userId() const = 0;
  virtual void login() = 0;
  // The graph client's own sign-in, asking for the permissions, with its
  // pages in the web view over viewPort (stage units); answered as login().
  virtual void loginInView(const std::vector<std::string>& permissions, const Rectangle& viewPort) = 0;
  virtual void logout() = 0;
  // Posts the fields to a graph path of the signed-in account, such as
  // "<user id>/feed".
  virtual void graphPost(const std::string& path, const std::vector<GraphField>& fields) = 0;
};

}  // namespace platform
