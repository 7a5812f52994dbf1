#pragma once
#include <string>

#include "platform/ports/DeviceInfo.h"

namespace platform {

// model: the board's product name when the system tells it, else the
//   machine type from uname;
// osText: "sysname release machine" from uname;
// screenSize: the first display's bounds while SDL video runs, else the
//   stage's 960x640;
// deviceId: HMAC-SHA-256 of /etc/machine-id (or the D-Bus copy, or the host
//   name) under a key of this client, as hex; the raw id never leaves here;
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

  // The id derived from a machine id text (exposed for tests).
  static std::string deriveId(const std::string& machineId);

 private:
  mutable std::string model_;
  mutable std::string os_;
  mutable std::string id_;
};

}  // namespace platform
