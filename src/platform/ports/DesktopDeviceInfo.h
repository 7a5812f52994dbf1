#pragma once
#include <string>

#include "platform/ports/DeviceInfo.h"

namespace platform {

// model: the board's product name when the system tells it, else the
//   machine type from uname;
// osText: "sysname release machine" from uname;
// screenSize: the first display's bounds while SDL video runs, else the
//   stage's 960x640;
// deviceId: a random 128-bit id (32 hexadecimal digits) from the system's
//   random source, made once per object. Nothing of the machine goes into
//   it: the caller keeps it (sealed, per storage folder) and asks again only
//   when it has none;
// networkAddress: the first non-loopback IPv4 address that is up, else
//   "127.0.0.1".
// Texts that cannot change while running are worked out once.
class DesktopDeviceInfo : public DeviceInfo {
 public:
  std::string model() const override;
  std::string osText() const override;
  ScreenSize screenSize() const override;
  std::string deviceId() const override;
  std::string networkAddress() const override;

 private:
  mutable std::string model_;
  mutable std::string os_;
  mutable std::string id_;
};

}  // namespace platform
