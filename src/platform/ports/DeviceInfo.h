#pragma once
#include <string>

namespace platform {

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize& o) const { return width == o.width && height == o.height; }
};

// What the client reports about the machine it runs on.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual std::string model() const = 0;
  virtual std::string osText() const = 0;
  virtual ScreenSize screenSize() const = 0;
  // A stable id of this machine that reveals nothing of it.
  virtual std::string deviceId() const = 0;
  // The machine's own network address (IPv4 text).
  virtual std::string networkAddress() const = 0;
};

}  // namespace platform
