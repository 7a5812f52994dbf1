/*
 * Gives this edition a controller whose one working entry point is onStatus, which hands the
 * status code on and leaves the level unused. The other operations have empty bodies, so a call to
 * one of them returns without any effect.
 */
#pragma once
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// The publisher Zuvo's Thai edition: the kit's statuses alone.
class ZuvoThaiController : public ria::Controller<ZuvoThaiController> {
 public:
  std::string zuvoUserId;

  void onStatus(const std::string& code, const std::string& level);

  void login() {}
  void setToken(const std::string&) {}
  void showZuvoBtn() {}
  void buyProduct(const std::string&, const std::string&, const std::string&, const std::string&) {}
  void facebookShareWithBmp(const std::string&, const std::string&) {}
  void facebookShare(const std::string&) {}
  void fbInvite(const std::string&, const std::string&) {}
  void setInvokeUrl(const std::string&) {}
  void active() {}
  void invoke(const std::string&, const std::string&) {}
};

}  // namespace card::edition
