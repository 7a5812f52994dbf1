#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Trackable.h"

namespace card::util {

class FlashAndroidNativeExtension;
class FlashAndroidNativeEvent;

// The client's one handle on the Android utility extension, with one
// pending callback. Every "data" report of the extension takes the busy
// overlay down and calls the pending callback with the text; the callback
// stays pending (a web view reports each page it reaches) until
// openService() or dispose() drops it. Failures of the extension are not
// listened to: the busy overlay then stays until the next answer of the
// request layer takes it down.
class AndroidANE : public platform::Trackable {
 public:
  using Callback = std::function<void(const std::string& data)>;

  // The busy overlay (key "default"), set by the application; unset it
  // shows nothing.
  struct BusyOverlay {
    std::function<void(const std::string& key)> show;
    std::function<void(const std::string& key)> hide;
  };
  static constexpr const char* BUSY_KEY = "default";
  // The ticket service's host (a setting) and the page pictures go to.
  static constexpr const char* UPLOAD_HOST_SETTING = "ticket_host";
  static constexpr const char* DEFAULT_UPLOAD_HOST = "localhost";

  static AndroidANE& getInstance();
  static void destroyForTests();
  static void setBusyOverlay(BusyOverlay overlay);
  static std::string uploadAddress();

  AndroidANE();
  ~AndroidANE() override;
  AndroidANE(const AndroidANE&) = delete;
  AndroidANE& operator=(const AndroidANE&) = delete;

  // Drops the wrapper and the pending callback, then makes a new wrapper.
  void openService();
  void loadUrl(const std::string& address, Callback callback);
  void openGallery(Callback callback = nullptr);
  void uploadImage(const std::string& picturePath, Callback callback = nullptr);
  // The key data as text; "" without a wrapper or a result.
  std::string getKey();
  // Drops the wrapper and the callback and takes the busy overlay down.
  void dispose();

  bool hasService() const { return wrapper_ != nullptr; }
  bool hasCallback() const { return static_cast<bool>(callback_); }

 private:
  void drop();
  void onData(FlashAndroidNativeEvent& e);
  static void showBusy();
  static void hideBusy();

  std::unique_ptr<FlashAndroidNativeExtension> wrapper_;
  Callback callback_;
};

}  // namespace card::util
