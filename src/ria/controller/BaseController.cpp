#include "ria/controller/BaseController.h"

#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "ria/utils/ArgumentError.h"
#include "ria/utils/TypeName.h"

namespace ria {

namespace {
// An entry is absent (no key), a placeholder (getInstance has started the
// construction) or the instance. Entries are never removed in play.
struct Entry {
  BaseController* instance = nullptr;
  bool placeholder = false;
};

struct Registry {
  std::unordered_map<std::type_index, Entry> entries;
  // Owned instances in creation order. The registry is never destroyed:
  // controllers live as long as the process.
  std::vector<std::unique_ptr<BaseController>> owned;
  LanFunction lan;
};

Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

const char* kCategory = "ria";
}  // namespace

BaseController::BaseController(std::type_index type) : type_(type) {
  auto& entries = registry().entries;
  auto it = entries.find(type);
  // Only a construction that getInstance started finds the placeholder: a
  // direct one finds no entry, a second one finds the instance.
  if (it == entries.end() || !it->second.placeholder) {
    throw ArgumentError(qualifiedName(type) + " Not Allow Create Instance！");
  }
  // From here on getInstance of this class answers this object, so code the
  // derived constructor runs can already reach its own controller.
  it->second.instance = this;
  it->second.placeholder = false;
}

BaseController::~BaseController() = default;

BaseController* BaseController::instanceOf(std::type_index type, Factory make) {
  Registry& r = registry();
  Entry& entry = r.entries[type];
  if (!entry.instance && !entry.placeholder) {
    entry.placeholder = true;
    std::unique_ptr<BaseController> made;
    try {
      made = make();
    } catch (...) {
      // A constructor that failed leaves no half-made controller behind; the
      // next request tries again.
      r.entries.erase(type);
      throw;
    }
    r.owned.push_back(std::move(made));
  }
  return r.entries[type].instance;
}

void BaseController::setLanFunction(LanFunction fn) { registry().lan = std::move(fn); }

std::string BaseController::_(const std::string& key) const {
  const LanFunction& lan = registry().lan;
  return lan ? lan(key) : unlocalised(key);
}

bool BaseController::invokeAction(const std::string&, const Args&) { return false; }

void BaseController::defaultAction(const std::string& operation, const Callback&, const Args&) {
  platform::Log::debug(kCategory, "BaseController_defaultAction method:[" + operation + "]");
}

std::string BaseController::className() const { return qualifiedName(type_); }

void BaseController::destroyAllForTests() {
  Registry& r = registry();
  std::vector<std::unique_ptr<BaseController>> owned = std::move(r.owned);
  r.owned.clear();
  r.entries.clear();
  while (!owned.empty()) owned.pop_back();
}

}  // namespace ria
