#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>

#include "platform/core/Trackable.h"

namespace ria {

// One instance per class, made with no arguments on the first request and
// handed out afterwards. Models and a few long-lived views come from here.
// Nothing stops other code from making such a class directly; this is a
// cache, not a guard. Instances live for the whole process.
class Singleton {
 public:
  template <class T>
  static T& getInstance() {
    static_assert(std::is_default_constructible_v<T>, "Singleton makes its instances with no arguments");
    void* p = instanceOf(typeid(T), &make<T>, &destroy<T>);
    return *static_cast<T*>(p);
  }

  // Hands the cached instance over to a new owner (a display object going
  // onto the display list, whose container owns its children) and keeps
  // watching it: once that owner destroys it, the next getInstance makes a
  // new one. nullptr when the cache does not own it (never made, or already
  // handed over).
  template <class T>
  static std::unique_ptr<T> takeOwnership() {
    static_assert(std::is_base_of_v<platform::Trackable, T>, "only objects that can be watched are handed over");
    void* p = release(typeid(T), [](void* o) { return static_cast<T*>(o)->lifeToken(); });
    return std::unique_ptr<T>(static_cast<T*>(p));
  }

  // True when an instance of T is cached (and alive).
  template <class T>
  static bool has() {
    return cached(typeid(T)) != nullptr;
  }

  // Destroys every instance the cache still owns, newest first, and forgets
  // every entry. Only tests call this, between cases.
  static void destroyAllForTests();

 private:
  using Maker = void* (*)();
  using Deleter = void (*)(void*);
  using Watcher = std::weak_ptr<const void> (*)(void*);

  template <class T>
  static void* make() {
    return new T();
  }
  template <class T>
  static void destroy(void* p) {
    delete static_cast<T*>(p);
  }

  static void* instanceOf(std::type_index type, Maker make, Deleter destroy);
  static void* release(std::type_index type, Watcher watch);
  static void* cached(std::type_index type);
};

}  // namespace ria
