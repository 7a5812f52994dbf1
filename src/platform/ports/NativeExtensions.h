#pragma once
#include <memory>
#include <string>

#include "platform/ports/NativeExtensionContext.h"

namespace platform {

// The runtime's extension mechanism: contexts created by extension id.
// Creating a context always succeeds; an extension that is not there
// answers every call with null.
class NativeExtensions {
 public:
  virtual ~NativeExtensions() = default;
  virtual std::unique_ptr<NativeExtensionContext> createContext(const std::string& extensionId) = 0;
};

}  // namespace platform
