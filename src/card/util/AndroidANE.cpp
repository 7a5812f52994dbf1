/*
 * Keeps one process-wide object that owns the extension wrapper and the callback its data reports
 * go to. openService() must come first: without a wrapper the loading, gallery and upload calls
 * return at once and discard their callback. With one, each of them replaces the pending callback,
 * and a report travels from the wrapper through onData() to whichever callback is pending then.
 * drop() is the common teardown for reopening, disposing and destruction.
 */
#include "card/util/AndroidANE.h"

#include <nlohmann/json.hpp>

#include "card/config/TransportRules.h"
#include "card/util/FlashAndroidNativeEvent.h"
#include "card/util/FlashAndroidNativeExtension.h"
#include "platform/app/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"

namespace card::util {

namespace {
std::unique_ptr<AndroidANE>& instance() {
  static std::unique_ptr<AndroidANE> one;
  return one;
}
AndroidANE::BusyOverlay& overlay() {
  static AndroidANE::BusyOverlay o;
  return o;
}
}  // namespace

AndroidANE& AndroidANE::getInstance() {
  if (!instance()) instance() = std::make_unique<AndroidANE>();
  return *instance();
}

void AndroidANE::destroyForTests() { instance().reset(); }

void AndroidANE::setBusyOverlay(BusyOverlay o) { overlay() = std::move(o); }

void AndroidANE::showBusy() {
  if (overlay().show) overlay().show(BUSY_KEY);
}

void AndroidANE::hideBusy() {
  if (overlay().hide) overlay().hide(BUSY_KEY);
}

std::string AndroidANE::uploadAddress() {
  // A ticket's pictures are the player's own: https, unless the service has
  // none (the local world allows plain http).
  const bool plain = config::TransportRules::allowsHttp(config::TransportRules::Channel::Passport);
  return std::string(plain ? "http://" : "https://") +
         platform::Settings::instance().get(UPLOAD_HOST_SETTING, DEFAULT_UPLOAD_HOST) + "/upload.php";
}

AndroidANE::AndroidANE() = default;

AndroidANE::~AndroidANE() { drop(); }

void AndroidANE::drop() {
  callback_ = nullptr;
  if (!wrapper_) return;
  // The listener goes before close(), so a report made while closing cannot reach this object.
  wrapper_->removeListenersOf(this);
  wrapper_->close();
  wrapper_->dispose();
  // This may run inside the wrapper's own announcement (a callback that
  // opens the service again): the object lives to the end of the frame.
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) {
    rt->releaseLater(std::shared_ptr<FlashAndroidNativeExtension>(std::move(wrapper_)));
  }
  // Without a runtime the wrapper is still held here and is destroyed now; otherwise the move has
  // already emptied it.
  wrapper_.reset();
}

void AndroidANE::openService() {
  drop();
  wrapper_ = std::make_unique<FlashAndroidNativeExtension>();
  wrapper_->debugMode = false;
  // Registered under `this`, the owner that drop() passes to removeListenersOf().
  wrapper_->on<FlashAndroidNativeEvent>(
      FlashAndroidNativeEvent::GET_ANDROID_DATA, [this](FlashAndroidNativeEvent& e) { onData(e); }, this);
}

void AndroidANE::onData(FlashAndroidNativeEvent& e) {
  hideBusy();
  if (!callback_) return;
  // A copy: the callback may replace or drop itself.
  Callback cb = callback_;
  cb(e.data);
}

void AndroidANE::loadUrl(const std::string& address, Callback callback) {
  if (!wrapper_) return;
  showBusy();
  wrapper_->loadUrl(address);
  callback_ = std::move(callback);
}

void AndroidANE::openGallery(Callback callback) {
  if (!wrapper_) return;
  wrapper_->openGallery();
  callback_ = std::move(callback);
}

void AndroidANE::uploadImage(const std::string& picturePath, Callback callback) {
  if (!wrapper_) return;
  showBusy();
  wrapper_->uploadImage(picturePath, uploadAddress());
  callback_ = std::move(callback);
}

std::string AndroidANE::getKey() {
  if (!wrapper_) return "";
  platform::Json key = wrapper_->getKeyInfos();
  return key.is_null() ? "" : platform::toText(key);
}

void AndroidANE::dispose() {
  drop();
  // drop() alone leaves the overlay up, and with the wrapper gone no report would take it down.
  hideBusy();
}

}  // namespace card::util
