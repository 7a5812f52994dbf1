#pragma once
#include <cstdint>
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// The publisher Zuvo's iOS English edition. Only the receipt deposit and
// the kit's statuses do anything; no kit is attached here.
class ZuvoEnController : public ria::Controller<ZuvoEnController> {
 public:
  std::string zuvoUserId;
  std::string transactionId;
  int32_t invokeStatus = 0;

  // Sends the store receipt; an answer naming a transaction closes it.
  void deposit(const std::string& receipt, const std::string& transactionId);
  void onStatus(const std::string& code, const std::string& level);

  void login() {}
  void buyProduct(const std::string&, const std::string&, const std::string&, const std::string&) {}
  void setToken(const std::string&) {}
  void showZuvoBtn() {}
  void facebookShareWithBmp(const std::string&, const std::string&) {}
  void facebookShare(const std::string&) {}
  void fbInvite(const std::string&, const std::string&) {}
  void setInvokeUrl(const std::string&) {}
  void active() {}
  void invoke(const std::string&, const std::string&) {}
};

}  // namespace card::edition
