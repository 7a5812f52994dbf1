#pragma once
#include <string>

#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::edition {

// A second publisher's iOS edition (status codes beginning with "yor"):
// none of its statuses or operations does anything.
class PTIOSController : public ria::Controller<PTIOSController> {
 public:
  platform::Json userInfo;

  void onStatus(const std::string&, const std::string&) {}
  void init() {}
  void login() {}
  void share(const std::string&, const std::string&, const std::string&, const std::string&) {}
  void buy(const std::string&, const std::string&) {}
  void getFriendList(int, bool) {}
  void invitedFriend(const std::string&, const std::string&, const std::string&) {}
  void showOG() {}
  void hideOG() {}
  void setUserInfo(const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&) {}
  void setFbUrl(const std::string&, const std::string&) {}
  void active() {}
  void takeEvent(const std::string&, const std::string&) {}
};

}  // namespace card::edition
