/*
 * Plays native extensions from scripts that a test writes. The factory and the contexts it creates
 * share one State, so a script added later also reaches existing contexts, and calls from all of
 * them land in one list. A call is recorded first, then looked up by extension and function,
 * answered, and followed by its queued status events. Fired statuses go out through weak
 * references to the contexts.
 */
#include "platform/ports/FakeNativeExtensions.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Trackable.h"

namespace platform {

// Held by shared_ptr from the factory and each context, so a context that outlives the factory can
// still record and answer.
struct FakeNativeExtensions::State {
  struct Script {
    Answer answer;
    std::vector<std::pair<std::string, std::string>> statuses;
  };
  std::map<std::pair<std::string, std::string>, Script> scripts;
  std::vector<Call> calls;
  std::vector<std::string> created;
  // Weak because the caller of createContext() owns the context; prune() clears out the dead
  // entries.
  std::vector<WeakRef<NativeExtensionContext>> contexts;

  void prune() {
    std::erase_if(contexts, [](const WeakRef<NativeExtensionContext>& w) { return !w.get(); });
  }
};

namespace {

class FakeContext : public NativeExtensionContext {
 public:
  FakeContext(std::string id, std::shared_ptr<FakeNativeExtensions::State> state)
      : NativeExtensionContext(std::move(id)), state_(std::move(state)) {}

  Json call(const std::string& functionName, const Json& args) override {
    // Logged even when the context is disposed or nothing is scripted. The replace handler
    // substitutes invalid UTF-8, where the default one would throw.
    state_->calls.push_back({extensionId(), functionName, args.dump(-1, ' ', false, Json::error_handler_t::replace)});
    if (disposed()) return nullptr;
    auto it = state_->scripts.find({extensionId(), functionName});
    if (it == state_->scripts.end()) return nullptr;
    // Copied: the answer may script again while it runs.
    auto script = it->second;
    // The function is empty when only scriptStatus() was used for this key; the call then answers
    // null but still sends its statuses.
    Json answer = script.answer ? script.answer(args) : Json();
    for (auto& [code, level] : script.statuses) dispatchStatusLater(code, level);
    return answer;
  }

 private:
  std::shared_ptr<FakeNativeExtensions::State> state_;
};

}  // namespace

FakeNativeExtensions::FakeNativeExtensions() : state_(std::make_shared<State>()) {}
FakeNativeExtensions::~FakeNativeExtensions() = default;

std::unique_ptr<NativeExtensionContext> FakeNativeExtensions::createContext(const std::string& extensionId) {
  auto ctx = std::make_unique<FakeContext>(extensionId, state_);
  state_->prune();
  state_->created.push_back(extensionId);
  state_->contexts.emplace_back(ctx.get());
  return ctx;
}

void FakeNativeExtensions::script(const std::string& extensionId, const std::string& function, const Json& answer) {
  scriptFn(extensionId, function, [answer](const Json&) { return answer; });
}

void FakeNativeExtensions::scriptFn(const std::string& extensionId, const std::string& function, Answer answer) {
  // Replaces an earlier answer and leaves the statuses scripted for the same key in place.
  state_->scripts[{extensionId, function}].answer = std::move(answer);
}

void FakeNativeExtensions::scriptStatus(const std::string& extensionId, const std::string& function,
                                        const std::string& code, const std::string& level) {
  // Adds to the list: two calls give two events per function call, in that order.
  state_->scripts[{extensionId, function}].statuses.emplace_back(code, level);
}

void FakeNativeExtensions::fireStatus(const std::string& extensionId, const std::string& code,
                                      const std::string& level) {
  state_->prune();
  for (auto& w : state_->contexts) {
    NativeExtensionContext* c = w.get();
    if (c && c->extensionId() == extensionId) c->dispatchStatusLater(code, level);
  }
}

const std::vector<FakeNativeExtensions::Call>& FakeNativeExtensions::calls() const { return state_->calls; }

Json FakeNativeExtensions::args(size_t callIndex) const {
  // An index past the end gives null, which looks the same as a call whose arguments were null.
  if (callIndex >= state_->calls.size()) return nullptr;
  return Json::parse(state_->calls[callIndex].argsText, nullptr, false);
}

// Counts by function name alone, across all extensions.
size_t FakeNativeExtensions::callCount(const std::string& function) const {
  size_t n = 0;
  for (auto& c : state_->calls)
    if (c.function == function) ++n;
  return n;
}

std::vector<std::string> FakeNativeExtensions::createdIds() const { return state_->created; }

size_t FakeNativeExtensions::liveContexts(const std::string& extensionId) const {
  // Allowed in a const method because only the State behind the pointer changes.
  state_->prune();
  size_t n = 0;
  for (auto& w : state_->contexts)
    if (w.get() && w.get()->extensionId() == extensionId) ++n;
  return n;
}

}  // namespace platform
