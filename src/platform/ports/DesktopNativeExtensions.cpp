/*
 * Looks up native extension calls in a registry of C++ functions and runs them. The extensions
 * object and the contexts it creates share one registry, so a context also finds functions
 * registered after it was made, and a warning given through one context is not repeated by
 * another. A call ends in the function's result or in null, and exceptions go no further than the
 * log.
 */
#include "platform/ports/DesktopNativeExtensions.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

class DesktopContext : public NativeExtensionContext {
 public:
  DesktopContext(std::string id, std::shared_ptr<DesktopNativeExtensions::Registry> registry)
      : NativeExtensionContext(std::move(id)), registry_(std::move(registry)) {}

  Json call(const std::string& functionName, const Json& args) override {
    // A disposed context answers null before any lookup, so it logs nothing.
    if (disposed()) return nullptr;
    auto ext = registry_->functions.find(extensionId());
    if (ext == registry_->functions.end()) {
      reportOnce(extensionId(), "unknown native extension " + extensionId());
      return nullptr;
    }
    auto fn = ext->second.find(functionName);
    // An empty std::function counts as missing, since calling it would throw.
    if (fn == ext->second.end() || !fn->second) {
      reportOnce(extensionId() + "." + functionName,
                 "native extension " + extensionId() + " has no function " + functionName);
      return nullptr;
    }
    // Copied: the function may register others while it runs.
    auto f = fn->second;
    try {
      return f(*this, args);
    } catch (const std::exception& e) {
      Log::error("native", extensionId() + "." + functionName + " failed: " + e.what());
    } catch (...) {
      Log::error("native", extensionId() + "." + functionName + " failed");
    }
    return nullptr;
  }

 private:
  void reportOnce(const std::string& key, const std::string& text) {
    // insert() tells whether the key is new, so the set both decides and remembers. The key is the
    // bare id for an unknown extension and "id.function" for an unknown function.
    if (registry_->reported.insert(key).second) Log::warn("native", text);
  }

  std::shared_ptr<DesktopNativeExtensions::Registry> registry_;
};

}  // namespace

DesktopNativeExtensions::DesktopNativeExtensions() : registry_(std::make_shared<Registry>()) {}

void DesktopNativeExtensions::registerFunction(const std::string& extensionId, const std::string& name, Function fn) {
  // Registering the same pair again replaces the earlier function.
  registry_->functions[extensionId][name] = std::move(fn);
}

bool DesktopNativeExtensions::hasFunction(const std::string& extensionId, const std::string& name) const {
  auto ext = registry_->functions.find(extensionId);
  return ext != registry_->functions.end() && ext->second.count(name) > 0;
}

std::unique_ptr<NativeExtensionContext> DesktopNativeExtensions::createContext(const std::string& extensionId) {
  return std::make_unique<DesktopContext>(extensionId, registry_);
}

}  // namespace platform
