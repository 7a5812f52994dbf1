#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

// A context of a native extension: functions called by name that answer at
// once, and StatusEvent ("status", with a code and a level text) for what
// the extension learns later. Status events arrive between frames.
class NativeExtensionContext : public EventDispatcher {
 public:
  explicit NativeExtensionContext(std::string extensionId) : extensionId_(std::move(extensionId)) {}

  const std::string& extensionId() const { return extensionId_; }
  // args is a JSON array; the answer is null when the function is unknown.
  virtual Json call(const std::string& functionName, const Json& args) = 0;
  // After dispose() every call answers null and no status arrives.
  void dispose() { disposed_ = true; }
  bool disposed() const { return disposed_; }

  // Queues a StatusEvent for the next frame (for extension code answering
  // later, and for test doubles).
  void dispatchStatusLater(const std::string& code, const std::string& level);

 private:
  std::string extensionId_;
  bool disposed_ = false;
};

}  // namespace platform
