/*
 * Sends numbered operations to one native function and turns its later statuses into events. The
 * public operations go through run, which puts the operation code before the arguments; text and
 * getMobileInfos then convert the immediate answer. Slow results come back through onStatus, which
 * listens to the context from create until close or dispose.
 */
#include "card/util/FlashAndroidNativeExtension.h"

#include <nlohmann/json.hpp>

#include "card/util/DesktopNativeBridges.h"
#include "card/util/FlashAndroidNativeEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/events/StatusEvent.h"
#include "platform/ports/NativeExtensions.h"
#include "platform/ports/Ports.h"

namespace card::util {

// Looked up again on each run, so a changed setting applies from the next operation.
std::string FlashAndroidNativeExtension::functionName() {
  return platform::Settings::instance().get(FUNCTION_SETTING, DEFAULT_FUNCTION);
}

FlashAndroidNativeExtension::FlashAndroidNativeExtension() { create(); }

FlashAndroidNativeExtension::~FlashAndroidNativeExtension() { dispose(); }

void FlashAndroidNativeExtension::create() {
  // The old context goes first, so calling create again never leaves two contexts reporting to
  // this object.
  dispose();
  // Has to come before createContext, which on the desktop relies on the functions being
  // registered.
  DesktopNativeBridges::ensureInstalled();
  context_ = platform::Ports::nativeExtensions().createContext(EXTENSION_ID);
  if (!context_) {
    std::string line = "no context of ";
    line += EXTENSION_ID;
    platform::Log::debug("native", line);
    return;
  }
  context_->on<platform::StatusEvent>(
      platform::StatusEvent::STATUS, [this](platform::StatusEvent& e) { onStatus(e); }, this);
}

// Safe to repeat, as the context is reset at the end. Listeners come off first, so a status raised
// while the context is disposed no longer reaches this object.
void FlashAndroidNativeExtension::dispose() {
  if (!context_) return;
  context_->removeListenersOf(this);
  context_->dispose();
  context_.reset();
}

// The context stays, so operations still run and give their immediate answers, but later ones are
// no longer announced until create is called.
void FlashAndroidNativeExtension::close() {
  if (context_) context_->removeListenersOf(this);
}

// The event carries the status level as its text. Codes other than these three are at most logged.
void FlashAndroidNativeExtension::onStatus(platform::StatusEvent& e) {
  if (debugMode) platform::Log::debug("native", "android status " + e.code);
  if (e.code == "data") {
    FlashAndroidNativeEvent out(FlashAndroidNativeEvent::GET_ANDROID_DATA, e.level);
    dispatchEvent(out);
  } else if (e.code == "exception" || e.code == "trace") {
    FlashAndroidNativeEvent out(FlashAndroidNativeEvent::GET_ANDROID_ERROR, e.level);
    dispatchEvent(out);
  }
}

platform::Json FlashAndroidNativeExtension::run(int code, platform::Json args) {
  if (!context_) return nullptr;
  // uploadImage, for example, sends [6, picturePath, uploadAddress]; the native side tells the
  // arguments apart by position.
  platform::Json all = platform::Json::array({code});
  for (auto& a : args) all.push_back(a);
  return context_->call(functionName(), all);
}

std::string FlashAndroidNativeExtension::text(int code) {
  platform::Json r = run(code, platform::Json::array());
  return r.is_null() ? "" : platform::toText(r);
}

std::string FlashAndroidNativeExtension::getMacAddress() { return text(GET_MAC_ADDRESS); }

std::string FlashAndroidNativeExtension::getIpAddress() { return text(GET_IP_ADDRESS); }

void FlashAndroidNativeExtension::loadUrl(const std::string& address) {
  run(LOAD_URL, platform::Json::array({address}));
}

std::string FlashAndroidNativeExtension::getImeiAddress() { return text(GET_IMEI_ADDRESS); }

bool FlashAndroidNativeExtension::webViewBack() {
  if (!context_) return false;
  return platform::toFlag(run(WEB_VIEW_BACK, platform::Json::array()));
}

void FlashAndroidNativeExtension::openGallery() { run(OPEN_GALLERY, platform::Json::array()); }

void FlashAndroidNativeExtension::uploadImage(const std::string& picturePath, const std::string& uploadAddress) {
  run(UPLOAD_IMAGE, platform::Json::array({picturePath, uploadAddress}));
}

std::vector<std::string> FlashAndroidNativeExtension::getMobileInfos() {
  std::vector<std::string> fields;
  if (!context_) return fields;
  platform::Json r = run(GET_MOBILE_INFOS, platform::Json::array());
  if (r.is_null()) return fields;
  std::string all = platform::toText(r);
  size_t start = 0;
  // "a|b|" gives "a", "b" and an empty last field. An empty answer gives one empty field, while a
  // null one gives no fields at all.
  for (;;) {
    size_t bar = all.find('|', start);
    fields.push_back(all.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return fields;
}

platform::Json FlashAndroidNativeExtension::getKeyInfos() { return run(GET_KEY_DATA, platform::Json::array()); }

}  // namespace card::util
