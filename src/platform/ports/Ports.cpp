/*
 * Keeps the process's current implementation of each port in one shared struct of owning pointers.
 * A getter returns what its slot holds and fills an empty slot with the desktop implementation
 * first. An installer swaps the slot's content, and reset() empties the slots, after which the
 * getters start again from the desktop ones. Nothing here takes a lock around the slots.
 */
#include "platform/ports/Ports.h"

#include "platform/ports/DesktopAdvertising.h"
#include "platform/ports/DesktopBilling.h"
#include "platform/ports/DesktopDeviceInfo.h"
#include "platform/ports/DesktopInstallTracker.h"
#include "platform/ports/DesktopNativeExtensions.h"
#include "platform/ports/DesktopSocialNetwork.h"
#include "platform/ports/DesktopSoundSystem.h"
#include "platform/ports/DesktopSystemBrowser.h"
#include "platform/ports/DesktopVideoPlayer.h"
#include "platform/ports/DesktopWebView.h"

namespace platform {

namespace {

// An empty slot means not made yet, or given up by an install of null or by reset(). Slots still
// filled at process exit are destroyed in reverse order, advertising first and webView last.
struct Installed {
  std::unique_ptr<WebView> webView;
  std::unique_ptr<SystemBrowser> browser;
  std::unique_ptr<NativeExtensions> native;
  std::unique_ptr<SoundSystem> sound;
  std::unique_ptr<VideoPlayer> video;
  std::unique_ptr<DeviceInfo> device;
  std::unique_ptr<Billing> billing;
  std::unique_ptr<SocialNetwork> social;
  std::unique_ptr<InstallTracker> tracker;
  std::unique_ptr<Advertising> advertising;
};

// Built on the first call, so the slots exist even when a port is asked for during static
// initialization.
Installed& installed() {
  static Installed i;
  return i;
}

// Desktop is named by the caller and Port is deduced from the slot. The slot is filled only after
// the constructor returns, so a desktop constructor must not ask for its own port: it would find
// the slot empty and start another.
template <class Desktop, class Port>
Port& getOrMake(std::unique_ptr<Port>& slot) {
  if (!slot) slot = std::make_unique<Desktop>();
  return *slot;
}

// The old implementation goes after the new one is in place, so that its
// destructor finds the port already moved on.
template <class Port>
void replace(std::unique_ptr<Port>& slot, std::unique_ptr<Port> p) {
  std::unique_ptr<Port> old = std::move(slot);
  // With a null p the slot is empty while old is destroyed, so a getter called from that
  // destructor makes a desktop implementation.
  slot = std::move(p);
}

}  // namespace

// The reference holds until this port is replaced or reset; ask again rather than keep it.
WebView& Ports::webView() { return getOrMake<DesktopWebView>(installed().webView); }
SystemBrowser& Ports::browser() { return getOrMake<DesktopSystemBrowser>(installed().browser); }
NativeExtensions& Ports::nativeExtensions() { return getOrMake<DesktopNativeExtensions>(installed().native); }
SoundSystem& Ports::sound() { return getOrMake<DesktopSoundSystem>(installed().sound); }
VideoPlayer& Ports::videoPlayer() { return getOrMake<DesktopVideoPlayer>(installed().video); }
DeviceInfo& Ports::deviceInfo() { return getOrMake<DesktopDeviceInfo>(installed().device); }
Billing& Ports::billing() { return getOrMake<DesktopBilling>(installed().billing); }
SocialNetwork& Ports::social() { return getOrMake<DesktopSocialNetwork>(installed().social); }
InstallTracker& Ports::installTracker() { return getOrMake<DesktopInstallTracker>(installed().tracker); }
Advertising& Ports::advertising() { return getOrMake<DesktopAdvertising>(installed().advertising); }

// The slot takes ownership, and the previous implementation is destroyed before this returns.
void Ports::installWebView(std::unique_ptr<WebView> p) { replace(installed().webView, std::move(p)); }
void Ports::installBrowser(std::unique_ptr<SystemBrowser> p) { replace(installed().browser, std::move(p)); }
void Ports::installNativeExtensions(std::unique_ptr<NativeExtensions> p) { replace(installed().native, std::move(p)); }
void Ports::installSound(std::unique_ptr<SoundSystem> p) { replace(installed().sound, std::move(p)); }
void Ports::installVideoPlayer(std::unique_ptr<VideoPlayer> p) { replace(installed().video, std::move(p)); }
void Ports::installDeviceInfo(std::unique_ptr<DeviceInfo> p) { replace(installed().device, std::move(p)); }
void Ports::installBilling(std::unique_ptr<Billing> p) { replace(installed().billing, std::move(p)); }
void Ports::installSocial(std::unique_ptr<SocialNetwork> p) { replace(installed().social, std::move(p)); }
void Ports::installInstallTracker(std::unique_ptr<InstallTracker> p) { replace(installed().tracker, std::move(p)); }
void Ports::installAdvertising(std::unique_ptr<Advertising> p) { replace(installed().advertising, std::move(p)); }

void Ports::reset() {
  Installed& i = installed();
  // The slots are emptied one at a time, so the web view's destructor still finds the other
  // installed ports in place. Nothing is made anew here.
  replace(i.webView, {});
  replace(i.browser, {});
  replace(i.native, {});
  replace(i.sound, {});
  replace(i.video, {});
  replace(i.device, {});
  replace(i.billing, {});
  replace(i.social, {});
  replace(i.tracker, {});
  replace(i.advertising, {});
}

}  // namespace platform
