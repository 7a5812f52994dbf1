/*
 * Stands in for a social network: requests are counted or recorded, and the fire methods queue the
 * events a test wants listeners to get. The login state follows fireLogin() and logout(), not
 * loginInView(), which only records what was asked.
 */
#include "platform/ports/FakeSocialNetwork.h"

#include <nlohmann/json.hpp>

#include "platform/ports/Later.h"
#include "platform/ports/PortEvents.h"

namespace platform {

std::string FakeSocialNetwork::Post::field(const std::string& name) const {
  // The first field of that name wins; a missing one reads the same as an empty one.
  for (const GraphField& f : fields)
    if (f.name == name) return f.value;
  return "";
}

void FakeSocialNetwork::loginInView(const std::vector<std::string>& permissions, const Rectangle& viewPort) {
  ++logins_;
  viewLogins_.push_back({permissions, viewPort});
}

void FakeSocialNetwork::logout() {
  ++logouts_;
  // The call is counted either way, but LOGOUT is sent only if someone was logged in.
  if (!loggedIn_) return;
  loggedIn_ = false;
  deliverLater(this, [](FakeSocialNetwork& s) { s.dispatchEvent(Event(SocialNetwork::LOGOUT)); });
}

void FakeSocialNetwork::fireLogin(const std::string& userId, const std::string& accessToken) {
  deliverLater(this, [userId, accessToken](FakeSocialNetwork& s) {
    // Set on delivery, so a logout() before then finds no login and sends nothing.
    s.loggedIn_ = true;
    s.userId_ = userId;
    Event e(SocialNetwork::LOGIN);
    e.data()["userId"] = userId;
    e.data()["accessToken"] = accessToken;
    s.dispatchEvent(e);
  });
}

void FakeSocialNetwork::fireLoginFailed(const std::string& text) { failLater(this, text, "action", "login"); }

void FakeSocialNetwork::fireGraphResult(const std::string& path, const std::string& resultJson) {
  deliverLater(this, [path, resultJson](FakeSocialNetwork& s) {
    Event e(SocialNetwork::GRAPH_RESULT);
    e.data()["path"] = path;
    // Malformed text gives a discarded value instead of an exception.
    e.data()["result"] = Json::parse(resultJson, nullptr, false);
    s.dispatchEvent(e);
  });
}

void FakeSocialNetwork::fireGraphFailed(const std::string& text) { failLater(this, text, "action", "graph"); }

}  // namespace platform
