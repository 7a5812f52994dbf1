#pragma once
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/ports/NativeExtensionContext.h"

namespace card::util {

// The wrapper of the operator's advertising-event extension: a game id and
// named events. Its statuses (login, payment, update and debug notes) are
// passed on unchanged as platform::StatusEvent; the client listens to none.
class NativeExtensionForVelmAD : public platform::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "com.example.androidvelmadanejava";

  NativeExtensionForVelmAD();
  ~NativeExtensionForVelmAD() override;

  void init(const std::string& gameId);
  void reportEvent(const std::string& eventName, const std::string& userId);

 private:
  std::unique_ptr<platform::NativeExtensionContext> context_;
};

}  // namespace card::util
