/*
 * Answers extension calls on the desktop by mapping them to the device, browser, social and
 * advertising ports and to DesktopGallery. install() binds the handlers by extension id and
 * function name; a handler returns its value at once, or returns null and may report later through
 * dispatchStatusLater(). The utility extension has one function whose first argument is the
 * operation number, while the other two extensions are registered function by function.
 * ensureInstalled() can be called repeatedly and does nothing on another kind of port.
 */
#include "card/util/DesktopNativeBridges.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "card/util/DesktopGallery.h"
#include "card/util/FlashAndroidNativeExtension.h"
#include "card/util/NativeExtensionForFacebook.h"
#include "card/util/NativeExtensionForVelmAD.h"
#include "platform/core/Value.h"
#include "platform/events/ErrorEvent.h"
#include "platform/ports/Advertising.h"
#include "platform/ports/DesktopNativeExtensions.h"
#include "platform/ports/DeviceInfo.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SocialNetwork.h"
#include "platform/ports/SystemBrowser.h"

namespace card::util {

namespace {

using platform::Json;
using platform::NativeExtensionContext;

const char* kNotAvailable = "not available on this system";

// A "|" would split a field in two.
std::string field(std::string s) {
  for (char& c : s)
    if (c == '|') c = ' ';
  return s;
}

Json utility(NativeExtensionContext& ctx, const Json& args) {
  using Ext = FlashAndroidNativeExtension;
  platform::DeviceInfo& device = platform::Ports::deviceInfo();
  // Arguments that are no array, or an empty one, give -1 instead of reading a first element that
  // is not there.
  int code = args.is_array() && !args.empty() ? static_cast<int>(platform::toInt(args[0])) : -1;
  switch (code) {
    case Ext::GET_MAC_ADDRESS:
      return device.deviceId();
    case Ext::GET_IP_ADDRESS:
      return device.networkAddress();
    case Ext::GET_MOBILE_INFOS: {
      platform::ScreenSize screen = device.screenSize();
      // For example "A B|Linux|1920x1080": a model "A|B" has lost its bar in field(), so the text
      // keeps three parts.
      return field(device.model()) + "|" + field(device.osText()) + "|" + std::to_string(screen.width) + "x" +
             std::to_string(screen.height);
    }
    case Ext::LOAD_URL: {
      std::string address = args.size() > 1 ? platform::toText(args[1]) : "";
      platform::PortResult r = platform::Ports::browser().open(address);
      // The page opens outside the game, so the requested address is reported as the reached one
      // as soon as the browser takes it.
      if (r) {
        ctx.dispatchStatusLater("data", address);
      } else {
        ctx.dispatchStatusLater("exception", r.error);
      }
      return nullptr;
    }
    case Ext::OPEN_GALLERY:
      DesktopGallery::pick(ctx);
      return nullptr;
    case Ext::UPLOAD_IMAGE:
      DesktopGallery::upload(ctx, args.size() > 1 ? platform::toText(args[1]) : "",
                             args.size() > 2 ? platform::toText(args[2]) : "");
      return nullptr;
    default:
      ctx.dispatchStatusLater("exception", "operation " + std::to_string(code) + " is " + kNotAvailable);
      // WEB_VIEW_BACK answers false rather than null, in addition to the exception report.
      return code == Ext::WEB_VIEW_BACK ? Json(false) : Json(nullptr);
  }
}

// One login on the social-network port, its answer handed back as the
// extension's status.
void socialLogin(NativeExtensionContext& ctx) {
  platform::SocialNetwork& social = platform::Ports::social();
  // Checked before any listener is added, so an unavailable network leaves none behind.
  if (!social.available()) {
    ctx.dispatchStatusLater(NativeExtensionForFacebook::LOGIN_FAIL, kNotAvailable);
    return;
  }
  platform::WeakRef<NativeExtensionContext> target(&ctx);
  platform::WeakRef<platform::SocialNetwork> from(&social);
  // The ids exist only once the listeners are added, yet both listeners need them, so they share a
  // list that is filled afterwards.
  auto ids = std::make_shared<std::vector<platform::ListenerId>>();
  // Whichever answer comes first removes both listeners; otherwise a later login would be answered
  // by this one too.
  auto done = [from, ids] {
    if (platform::SocialNetwork* s = from.get())
      for (platform::ListenerId id : *ids) s->removeEventListener(id);
  };
  ids->push_back(social.addEventListener(platform::SocialNetwork::LOGIN, [target, done](platform::Event& e) {
    done();
    NativeExtensionContext* c = target.get();
    if (!c) return;
    const Json empty;
    const Json& d = e.hasData() ? e.data() : empty;
    // The two values go as one text joined by a comma: token "abc" and user "42" give "abc,42".
    c->dispatchStatusLater(
        NativeExtensionForFacebook::LOGIN_SUCCESS,
        platform::toText(platform::member(d, "accessToken")) + "," + platform::toText(platform::member(d, "userId")));
  }));
  ids->push_back(social.addEventListener(platform::ErrorEvent::ERROR, [target, done](platform::Event& e) {
    const Json empty;
    const Json& d = e.hasData() ? e.data() : empty;
    // An error of another action is ignored, and both listeners go on waiting.
    if (platform::toText(platform::member(d, "action")) != "login") return;
    done();
    auto* err = e.as<platform::ErrorEvent>();
    if (NativeExtensionContext* c = target.get())
      c->dispatchStatusLater(NativeExtensionForFacebook::LOGIN_FAIL, err ? err->text : "");
  }));
  // Started last, so even an answer given during the call finds its listeners.
  social.login();
}

Json facebook(const std::string& name, NativeExtensionContext& ctx) {
  if (name == "login") {
    socialLogin(ctx);
  } else if (name == "logout") {
    platform::Ports::social().logout();
    ctx.dispatchStatusLater(NativeExtensionForFacebook::LOGOUT, "");
  }
  // The other names registered with this handler come straight here and report nothing.
  return nullptr;
}

// The interstitial advertisement goes to the advertising port; where none
// is taken there is nothing to show and nothing to tell.
Json audienceNetwork(const Json& args) {
  const std::string placement = args.is_array() && !args.empty() ? platform::toText(args[0]) : "";
  platform::Ports::advertising().showInterstitial(placement);
  return nullptr;
}

}  // namespace

bool DesktopNativeBridges::active() {
  // The port's concrete type marks the desktop; the cast gives null for any other.
  return dynamic_cast<platform::DesktopNativeExtensions*>(&platform::Ports::nativeExtensions()) != nullptr;
}

void DesktopNativeBridges::ensureInstalled() {
  auto* port = dynamic_cast<platform::DesktopNativeExtensions*>(&platform::Ports::nativeExtensions());
  // One function stands for all of them, since install() registers the whole set together.
  if (port &&
      !port->hasFunction(FlashAndroidNativeExtension::EXTENSION_ID, FlashAndroidNativeExtension::functionName()))
    install(*port);
}

void DesktopNativeBridges::install(platform::DesktopNativeExtensions& port) {
  port.registerFunction(FlashAndroidNativeExtension::EXTENSION_ID, FlashAndroidNativeExtension::functionName(),
                        utility);
  port.registerFunction(NativeExtensionForFacebook::EXTENSION_ID, "Audience Network",
                        [](NativeExtensionContext&, const Json& args) { return audienceNetwork(args); });
  for (const char* name : {"login", "logout", "create keyhashes", "app events", "app activate"}) {
    // Captured by value below, so each handler keeps its own name after the loop.
    std::string n = name;
    port.registerFunction(NativeExtensionForFacebook::EXTENSION_ID, n,
                          [n](NativeExtensionContext& ctx, const Json&) { return facebook(n, ctx); });
  }
  port.registerFunction(NativeExtensionForVelmAD::EXTENSION_ID, "init",
                        [](NativeExtensionContext&, const Json&) { return Json(nullptr); });
  port.registerFunction(NativeExtensionForVelmAD::EXTENSION_ID, "report event",
                        [](NativeExtensionContext&, const Json& args) {
                          std::string name = args.size() > 0 ? platform::toText(args[0]) : "";
                          std::string user = args.size() > 1 ? platform::toText(args[1]) : "";
                          // A missing argument is logged as an empty text; the event is still
                          // sent.
                          platform::Ports::advertising().logEvent(name, {{"userId", user}});
                          return Json(nullptr);
                        });
}

}  // namespace card::util
