#pragma once
#include <string>

#include "ria/controller/Controller.h"

namespace card::user {

// The Facebook facade. Its operations do nothing in this edition except
// that it keeps the application id handed over at start.
class FaceBookController : public ria::Controller<FaceBookController> {
 public:
  void handler_init(const std::string& appId) { appId_ = appId; }
  void handler_clearToken() {}
  bool facebookSessionIsOpen() const { return false; }
  const std::string& appId() const { return appId_; }

 private:
  std::string appId_;
};

}  // namespace card::user
