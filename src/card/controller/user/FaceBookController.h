#pragma once
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::user {

// The Facebook facade. Its operations do nothing in this edition except
// that it keeps the application id handed over at start and the callback
// of loginFaceBook (which only other editions' adapters call).
class FaceBookController : public ria::Controller<FaceBookController> {
 public:
  using GraphCallback = std::function<void(const platform::Json& result)>;

  void handler_init(const std::string& appId) { appId_ = appId; }
  void handler_clearToken() {}
  bool facebookSessionIsOpen() const { return false; }
  void loginFaceBook(GraphCallback callback) { callback_ = std::move(callback); }
  void logEvent(const std::string&) {}
  void logEventWidthPara(const std::string&, const std::string&, const std::string&) {}
  void publishInstall() {}
  const std::string& appId() const { return appId_; }

  // The permissions the facade names; no operation uses them.
  static constexpr const char* kPermissions[] = {"read_stream", "publish_stream", "publish_actions", "email"};

 protected:
  void handler_requesetWithGraphPath(const platform::Json& result) {
    if (callback_) callback_(result);
  }
  void handler_getInfo() {}
  void handler_login() {}
  void handler_status() {}
  void handler_openSessionWithPermissions() {}
  void handler_dialog() {}

 private:
  std::string appId_;
  GraphCallback callback_;
};

}  // namespace card::user
