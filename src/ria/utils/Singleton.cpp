#include "ria/utils/Singleton.h"

#include <unordered_map>
#include <vector>

#include "ria/utils/ArgumentError.h"
#include "ria/utils/TypeName.h"

namespace ria {

namespace {
struct Entry {
  void* instance = nullptr;
  void (*destroy)(void*) = nullptr;  // set while the cache owns the instance
  bool watched = false;              // handed over: alive while life is
  std::weak_ptr<const void> life;
  bool making = false;
};

struct Cache {
  std::unordered_map<std::type_index, Entry> entries;
  std::vector<std::type_index> order;  // creation order, for the test reset
};

// Never destroyed: instances live as long as the process, and nothing
// should be torn down behind code that still runs at exit.
Cache& cache() {
  static Cache* c = new Cache;
  return *c;
}

bool alive(const Entry& e) { return e.instance && (!e.watched || !e.life.expired()); }
}  // namespace

void* Singleton::instanceOf(std::type_index type, Maker make, Deleter destroy) {
  Entry& e = cache().entries[type];
  if (alive(e)) return e.instance;
  // A constructor that asks for its own class would otherwise recurse until
  // the stack runs out.
  if (e.making) throw ArgumentError(qualifiedName(type) + " asked for itself while being made");
  e.making = true;
  void* p = nullptr;
  try {
    p = make();
  } catch (...) {
    cache().entries[type].making = false;
    throw;
  }
  // The map may have grown during construction; references into an
  // unordered_map stay valid, but look it up again for clarity.
  Entry& fresh = cache().entries[type];
  fresh = Entry{};
  fresh.instance = p;
  fresh.destroy = destroy;
  cache().order.push_back(type);
  return p;
}

void* Singleton::release(std::type_index type, Watcher watch) {
  auto it = cache().entries.find(type);
  if (it == cache().entries.end() || !it->second.instance || !it->second.destroy) return nullptr;
  Entry& e = it->second;
  e.destroy = nullptr;
  e.watched = true;
  e.life = watch(e.instance);
  return e.instance;
}

void* Singleton::cached(std::type_index type) {
  auto it = cache().entries.find(type);
  return it != cache().entries.end() && alive(it->second) ? it->second.instance : nullptr;
}

void Singleton::destroyAllForTests() {
  Cache& c = cache();
  std::vector<std::type_index> order = std::move(c.order);
  c.order.clear();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto found = c.entries.find(*it);
    if (found == c.entries.end()) continue;
    Entry e = found->second;
    c.entries.erase(found);
    if (e.destroy && e.instance) e.destroy(e.instance);
  }
  c.entries.clear();
}

}  // namespace ria
