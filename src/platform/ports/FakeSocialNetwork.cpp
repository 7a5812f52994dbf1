#include "platform/ports/FakeSocialNetwork.h"

#include <nlohmann/json.hpp>

#include "platform/ports/Later.h"
#include "platform/ports/PortEvents.h"

namespace platform {

void FakeSocialNetwork::logout() {
  ++logouts_;
  if (!loggedIn_) return;
  loggedIn_ = false;
  deliverLater(this, [](FakeSocialNetwork& s) { s.dispatchEvent(Event(SocialNetwork::LOGOUT)); });
}

void FakeSocialNetwork::fireLogin(const std::string& userId, const std::string& accessToken) {
  deliverLater(this, [userId, accessToken](FakeSocialNetwork& s) {
    s.loggedIn_ = true;
    Event e(SocialNetwork::LOGIN);
    e.data()["userId"] = userId;
    e.data()["accessToken"] = accessToken;
    s.dispatchEvent(e);
  });
}

void FakeSocialNetwork::fireLoginFailed(const std::string& text) { failLater(this, text, "action", "login"); }

void FakeSocialNetwork::fireShareComplete() {
  deliverLater(this, [](FakeSocialNetwork& s) { s.dispatchEvent(Event(SocialNetwork::SHARE_COMPLETE)); });
}

void FakeSocialNetwork::fireShareFailed(const std::string& text) { failLater(this, text, "action", "share"); }

}  // namespace platform
