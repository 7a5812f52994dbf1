/*
 * Keeps one process-wide registry of the database path, the store and the instances handed out.
 * getLocal fills a new instance from store(), which opens the database when first needed; later
 * calls for that name return the same instance, and flush writes its data back under the same
 * name.
 */
#include "platform/storage/SharedObject.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/storage/KeyValueStore.h"

namespace platform {

namespace {

// Members are destroyed in reverse order, so objects go before store at exit too.
struct Registry {
  std::string path;
  std::unique_ptr<KeyValueStore> store;
  std::map<std::string, std::unique_ptr<SharedObject>> objects;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void SharedObject::setDatabasePath(const std::string& path) {
  Registry& r = registry();
  // Instances go before the store they were read from.
  r.objects.clear();
  r.store.reset();
  r.path = path;
}

KeyValueStore& SharedObject::store() {
  Registry& r = registry();
  if (!r.store) r.store = std::make_unique<KeyValueStore>(r.path);
  return *r.store;
}

SharedObject& SharedObject::getLocal(const std::string& name) {
  Registry& r = registry();
  auto it = r.objects.find(name);
  if (it != r.objects.end()) return *it->second;
  std::unique_ptr<SharedObject> made(new SharedObject(name));
  *made->data_ = store().read(name);
  // Registered only after the read, so a read that throws leaves no empty instance behind.
  return *r.objects.emplace(name, std::move(made)).first->second;
}

SharedObject::SharedObject(std::string name) : name_(std::move(name)), data_(std::make_unique<Json>(Json::object())) {}

SharedObject::~SharedObject() = default;

Json& SharedObject::data() { return *data_; }

ErrorOr<void> SharedObject::flush() { return store().write(name_, *data_); }

ErrorOr<void> SharedObject::clear() {
  *data_ = Json::object();
  return store().clear(name_);
}

}  // namespace platform
