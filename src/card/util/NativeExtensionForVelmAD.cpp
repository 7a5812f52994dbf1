/*
 * Relays status events from a native extension context to this object's own listeners, and
 * forwards two calls the other way. The constructor sees to the desktop bridges before it asks for
 * the context, then subscribes to it. When no context comes back, the object stays inert and both
 * calls do nothing.
 */
#include "card/util/NativeExtensionForVelmAD.h"

#include <array>
#include <nlohmann/json.hpp>

#include "card/util/DesktopNativeBridges.h"
#include "platform/events/StatusEvent.h"
#include "platform/ports/NativeExtensions.h"
#include "platform/ports/Ports.h"

namespace card::util {

namespace {
constexpr std::array<const char*, 6> kPassedOn = {"loginSuccess", "paySuccess",   "logout",
                                                  "debugInfo",    "cancelUpdate", "doUpdate"};
}

NativeExtensionForVelmAD::NativeExtensionForVelmAD() {
  DesktopNativeBridges::ensureInstalled();
  context_ = platform::Ports::nativeExtensions().createContext(EXTENSION_ID);
  if (!context_) return;
  context_->on<platform::StatusEvent>(
      platform::StatusEvent::STATUS,
      [this](platform::StatusEvent& e) {
        for (const char* code : kPassedOn) {
          // A code that matches no entry falls out of the loop and goes no further.
          if (e.code != code) continue;
          platform::StatusEvent out(platform::StatusEvent::STATUS, e.code, e.level);
          dispatchEvent(out);
          return;
        }
      },
      this);
}

NativeExtensionForVelmAD::~NativeExtensionForVelmAD() {
  if (!context_) return;
  // The listener captured this, so it goes, by the owner passed to on(), before the context is
  // disposed of.
  context_->removeListenersOf(this);
  context_->dispose();
}

void NativeExtensionForVelmAD::init(const std::string& gameId) {
  if (context_) context_->call("init", platform::Json::array({gameId}));
}

void NativeExtensionForVelmAD::reportEvent(const std::string& eventName, const std::string& userId) {
  if (context_) context_->call("report event", platform::Json::array({eventName, userId}));
}

}  // namespace card::util
