#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ports/NativeExtensionContext.h"

namespace platform {
class StatusEvent;
}

namespace card::util {

// The wrapper of the Android utility extension: one native function that
// takes an operation code first. Answers that come later arrive as status
// events and are announced as FlashAndroidNativeEvent: "data" as
// getAndroidData, "exception" and "trace" as getAndroidError.
// Without a context every operation gives its empty result and calls nothing.
class FlashAndroidNativeExtension : public platform::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "com.dorvek.flash.ane";
  // The setting that names the extension's function, and its default.
  static constexpr const char* FUNCTION_SETTING = "android_ane_function";
  static constexpr const char* DEFAULT_FUNCTION = "callAndroid";

  static constexpr int GET_MAC_ADDRESS = 0;
  static constexpr int GET_IP_ADDRESS = 1;
  static constexpr int LOAD_URL = 2;
  static constexpr int GET_IMEI_ADDRESS = 3;
  static constexpr int WEB_VIEW_BACK = 4;
  static constexpr int OPEN_GALLERY = 5;
  static constexpr int UPLOAD_IMAGE = 6;
  static constexpr int GET_MOBILE_INFOS = 7;
  static constexpr int GET_KEY_DATA = 8;

  static std::string functionName();

  // Makes its context at once.
  FlashAndroidNativeExtension();
  ~FlashAndroidNativeExtension() override;

  // Writes every status to the debug log.
  bool debugMode = true;

  // Drops any context and makes a new one.
  void create();
  // Ends the context.
  void dispose();
  // Stops listening to the context.
  void close();
  bool hasContext() const { return context_ != nullptr; }

  std::string getMacAddress();
  std::string getIpAddress();
  void loadUrl(const std::string& address);
  std::string getImeiAddress();
  bool webViewBack();
  void openGallery();
  void uploadImage(const std::string& picturePath, const std::string& uploadAddress);
  // The "|"-separated fields, the device model first.
  std::vector<std::string> getMobileInfos();
  // The raw key data; null without a context or a result.
  platform::Json getKeyInfos();

 private:
  platform::Json run(int code, platform::Json args);
  std::string text(int code);
  void onStatus(platform::StatusEvent& e);

  std::unique_ptr<platform::NativeExtensionContext> context_;
};

}  // namespace card::util
