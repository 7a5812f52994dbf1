#pragma once
#include <memory>

namespace platform {

class WebView;
class SystemBrowser;
class NativeExtensions;
class SoundSystem;
class VideoPlayer;
class DeviceInfo;
class Billing;
class SocialNetwork;
class InstallTracker;
class Advertising;

// The one current implementation of each port, process-wide. Until one is
// installed, the desktop implementation is made on first use. Tests
// install their doubles; installing nullptr goes back to the desktop one
// (made again on next use). An implementation replaced while events of it
// are queued simply never delivers them.
class Ports {
 public:
  static WebView& webView();
  static SystemBrowser& browser();
  static NativeExtensions& nativeExtensions();
  static SoundSystem& sound();
  static VideoPlayer& videoPlayer();
  static DeviceInfo& deviceInfo();
  static Billing& billing();
  static SocialNetwork& social();
  static InstallTracker& installTracker();
  static Advertising& advertising();

  static void installWebView(std::unique_ptr<WebView> p);
  static void installBrowser(std::unique_ptr<SystemBrowser> p);
  static void installNativeExtensions(std::unique_ptr<NativeExtensions> p);
  static void installSound(std::unique_ptr<SoundSystem> p);
  static void installVideoPlayer(std::unique_ptr<VideoPlayer> p);
  static void installDeviceInfo(std::unique_ptr<DeviceInfo> p);
  static void installBilling(std::unique_ptr<Billing> p);
  static void installSocial(std::unique_ptr<SocialNetwork> p);
  static void installInstallTracker(std::unique_ptr<InstallTracker> p);
  static void installAdvertising(std::unique_ptr<Advertising> p);

  // Drops every installed or made implementation.
  static void reset();
};

}  // namespace platform
