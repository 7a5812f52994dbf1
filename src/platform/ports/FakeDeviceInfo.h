/*
 * Serves device answers from plain fields, each with a default and a setter, so code under test
 * sees the same machine on every run.
 */
#pragma once
#include <string>

#include "platform/ports/DeviceInfo.h"

namespace platform {

// Test double: fixed answers the test may change.
class FakeDeviceInfo : public DeviceInfo {
 public:
  std::string model() const override { return model_; }
  std::string osText() const override { return os_; }
  ScreenSize screenSize() const override { return screen_; }
  std::string deviceId() const override { return id_; }
  std::string networkAddress() const override { return address_; }

  // A change shows at the next read; no event announces it.
  void setModel(std::string v) { model_ = std::move(v); }
  void setOsText(std::string v) { os_ = std::move(v); }
  void setScreenSize(ScreenSize v) { screen_ = v; }
  void setDeviceId(std::string v) { id_ = std::move(v); }
  void setNetworkAddress(std::string v) { address_ = std::move(v); }

 private:
  std::string model_ = "test-device";
  std::string os_ = "Linux test";
  // Width first, then height: a landscape screen.
  ScreenSize screen_{960, 640};
  // The sixteen hex digits twice over, 32 characters in all.
  std::string id_ = "0123456789abcdef0123456789abcdef";
  std::string address_ = "127.0.0.1";
};

}  // namespace platform
