#pragma once

namespace platform {
class DesktopNativeExtensions;
}

namespace card::util {

// The desktop's side of the three extensions, as functions on the desktop
// extension port. What a desktop can answer, it answers: the utility
// extension gives the machine's device id for the hardware address, its
// network address, its model and system as the device description, and
// opens web addresses in the system browser (each opened address comes back
// as a "data" report), picks pictures and uploads them (DesktopGallery). Everything else is reported as an "exception" status
// saying it is not available. The social network's login and logout go to
// the social-network port, advertising events to the advertising port.
class DesktopNativeBridges {
 public:
  // Registers the functions when the extension port in use is the
  // desktop's and they are not there yet; the wrappers call this before
  // they make a context, so nothing else has to.
  static void ensureInstalled();
  static void install(platform::DesktopNativeExtensions& port);
  // True when the extension port in use is the desktop's: there is no
  // native web view then, and pages go through the web-view port.
  static bool active();
};

}  // namespace card::util
