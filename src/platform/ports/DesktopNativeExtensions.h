#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/ports/NativeExtensions.h"

namespace platform {

// The desktop's extensions are plain C++ functions registered per extension
// id and function name. A call of an unknown extension or function answers
// null and is logged once per name (category "native"); a function that
// throws answers null too.
class DesktopNativeExtensions : public NativeExtensions {
 public:
  // The context is passed so that a function can queue status events.
  using Function = std::function<Json(NativeExtensionContext& context, const Json& args)>;

  DesktopNativeExtensions();

  void registerFunction(const std::string& extensionId, const std::string& name, Function fn);
  bool hasFunction(const std::string& extensionId, const std::string& name) const;

  std::unique_ptr<NativeExtensionContext> createContext(const std::string& extensionId) override;

  struct Registry {
    std::map<std::string, std::map<std::string, Function>> functions;
    std::set<std::string> reported;
  };

 private:
  // Shared with the contexts, which may outlive this object.
  std::shared_ptr<Registry> registry_;
};

}  // namespace platform
