#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ports/NativeExtensions.h"

namespace platform {

// Test double: answers are scripted per extension and function, every call
// is recorded, and the test fires status events, which reach every live
// context of the extension at the next frame. Unscripted calls answer null.
class FakeNativeExtensions : public NativeExtensions {
 public:
  using Answer = std::function<Json(const Json& args)>;

  struct Call {
    std::string extensionId;
    std::string function;
    // The arguments as compact JSON text; args(i) gives them as a value.
    std::string argsText;
  };

  FakeNativeExtensions();
  ~FakeNativeExtensions() override;

  std::unique_ptr<NativeExtensionContext> createContext(const std::string& extensionId) override;

  // The same answer for every call of the function.
  void script(const std::string& extensionId, const std::string& function, const Json& answer);
  // An answer worked out from the arguments.
  void scriptFn(const std::string& extensionId, const std::string& function, Answer answer);
  // Status events to queue right after the function answers (as an
  // extension that goes on working in the background would).
  void scriptStatus(const std::string& extensionId, const std::string& function, const std::string& code,
                    const std::string& level);

  void fireStatus(const std::string& extensionId, const std::string& code, const std::string& level);

  const std::vector<Call>& calls() const;
  Json args(size_t callIndex) const;
  size_t callCount(const std::string& function) const;
  std::vector<std::string> createdIds() const;
  size_t liveContexts(const std::string& extensionId) const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform
