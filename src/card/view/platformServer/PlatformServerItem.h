#pragma once
#include <string>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Event;
class MovieClip;
}  // namespace platform

namespace card::platformServer {

// One row of the server choice, mc_serverItem: two server buttons
// btn_server1 and btn_server2 (frame 1 up, frame 2 pressed), each with its
// txt_serverName, and the status texts txt_serverStatus1 and 2. A press on
// a button selects its server; a release anywhere puts both buttons up.
class PlatformServerItem : public ria::ViewComponent {
 public:
  static constexpr double kHeight = 62;

  PlatformServerItem();
  const char* className() const override { return "mc_serverItem"; }

  // {server1, server2}; a row without server2 hides its right half.
  void setData(const platform::Json& row);
  void setNull();

  // The button last pressed ("" when none) and the server it selected.
  const std::string& pressed() const { return pressed_; }
  const platform::Json& selected() const { return selected_; }

 private:
  void press(platform::Event& e);
  void release();

  platform::Json row_;
  platform::Json selected_;
  std::string pressed_;
};

}  // namespace card::platformServer
