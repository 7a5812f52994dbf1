#pragma once

#include "ria/view/ViewComponent.h"

namespace platform {
class Event;
}

namespace card::user {

// The login screen: the panel mc_northEnLoginPanel with its quick-login,
// web-login and Facebook buttons. A tap raises the controller's action
// "show" with the login kind ("udid" or "web") and reports the tracker
// event of the button.
class PassportView : public ria::ViewComponent {
 public:
  static constexpr int TYPE_DEFAULT = 0;
  static constexpr int TYPE_PLATFORM = 91;
  static constexpr int TYPE_MP = 100;
  // The hardware address that a device without a usable one reports.
  static constexpr const char* kNoHardwareAddress = "02:00:00:00:00:00";
  // The web login is raised this long after its tap.
  static constexpr double kWebDelayMs = 100;

  explicit PassportView(int type = TYPE_DEFAULT);
  ~PassportView() override;
  const char* className() const override { return "PassportView"; }

  int type() const { return type_; }
  // Stops answering the buttons.
  void dispose() override;

 private:
  void onTap(platform::Event& e);

  int type_;
  uint64_t webTimeout_ = 0;
};

}  // namespace card::user
