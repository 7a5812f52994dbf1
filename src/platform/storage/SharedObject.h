#pragma once
#include <memory>
#include <string>

#include "platform/codec/ErrorOr.h"
#include "platform/core/Json.h"

namespace platform {

class KeyValueStore;

// The runtime's local shared object: a named object of settings and saved
// state that outlives the process. getLocal() hands out one instance per
// name; its data() is read from the process's KeyValueStore on first use and
// written back by flush().
//
// The store is opened on first use from the path given to setDatabasePath(),
// once at start. With no path (or an empty one) it lives in memory, which is
// what tests and runs without storage get.
class SharedObject {
 public:
  // Closes the current store and forgets every instance: references from
  // getLocal() taken before become invalid. Meant for start-up and tests.
  static void setDatabasePath(const std::string& path);
  static SharedObject& getLocal(const std::string& name);
  // The process's store, opened on first use.
  static KeyValueStore& store();

  ~SharedObject();
  SharedObject(const SharedObject&) = delete;
  SharedObject& operator=(const SharedObject&) = delete;

  const std::string& name() const { return name_; }
  // The object itself, to change in place. Replacing it with something other
  // than an object makes flush() fail (the stored copy stays as it was).
  Json& data();
  // Writes data() to the store, committed on return.
  ErrorOr<void> flush();
  // Empties data() and removes the stored copy.
  ErrorOr<void> clear();

 private:
  explicit SharedObject(std::string name);

  std::string name_;
  std::unique_ptr<Json> data_;
};

}  // namespace platform
