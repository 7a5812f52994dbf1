/*
 * Keeps listeners in one sorted list per event type and calls them so that a listener may add,
 * remove or even destroy things while it runs. invokeListeners walks a copy of the list, and the
 * removed flag, shared between list and copy, tells it what was dropped meanwhile; so whatever
 * drops an entry must set that flag first. Dispatchers listening for broadcast types are also
 * noted in a program-wide registry, which broadcastListeners reads and prunes.
 */
#include "platform/events/EventDispatcher.h"

#include <exception>
#include <set>

#include "platform/core/Log.h"

namespace platform {

namespace {
// Counts up across all dispatchers, so an id handed to the wrong dispatcher matches nothing there.
uint64_t g_nextId = 1;
uint64_t g_nextOrder = 1;
EventDispatcher::UncaughtHandler g_uncaught;

struct Broadcast {
  // Registration order is kept; dead or no-longer-listening entries are
  // pruned when the list is read.
  std::vector<WeakRef<EventDispatcher>> entries;
};
std::map<std::string, Broadcast>& broadcasts() {
  static std::map<std::string, Broadcast> b;
  return b;
}
}  // namespace

EventDispatcher::~EventDispatcher() {
  for (auto& [type, list] : listeners_)
    for (auto& e : list) *e.removed = true;
}

bool EventDispatcher::isBroadcastType(const std::string& type) {
  return type == Event::ENTER_FRAME || type == Event::ACTIVATE || type == Event::DEACTIVATE ||
         type == "exitFrame" || type == "frameConstructed";
}

// A dispatcher that stopped listening leaves the registry here, not when its listener is removed.
// The caller gets a copy of weak references, so registrations made while it walks them do not
// disturb it, but each must be checked before use.
std::vector<WeakRef<EventDispatcher>> EventDispatcher::broadcastListeners(const std::string& type) {
  auto it = broadcasts().find(type);
  if (it == broadcasts().end()) return {};
  auto& entries = it->second.entries;
  std::vector<WeakRef<EventDispatcher>> live;
  std::set<const EventDispatcher*> seen;
  for (auto& w : entries) {
    EventDispatcher* d = w.get();
    if (d && d->hasEventListener(type) && seen.insert(d).second) live.push_back(w);
  }
  entries = live;
  return live;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority,
                                             const void* owner) {
  ListenerId id = g_nextId++;
  Entry e{id, std::make_shared<Listener>(std::move(fn)), useCapture, priority, g_nextOrder++, owner,
          std::make_shared<bool>(false)};
  auto& list = listeners_[type];
  // Keep the list sorted: higher priority first, then arrival order.
  auto pos = std::find_if(list.begin(), list.end(), [&](const Entry& x) { return x.priority < priority; });
  // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes to the
  // end.
  list.insert(pos, std::move(e));
  if (isBroadcastType(type)) {
    auto& b = broadcasts()[type].entries;
    bool present = false;
    for (auto& w : b)
      if (w.get() == this) present = true;
    // One entry per dispatcher, however many listeners it has, or a broadcast would reach it more
    // than once.
    if (!present) b.emplace_back(this);
  }
  return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
  for (auto& [type, list] : listeners_) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->id == id) {
        *it->removed = true;
        list.erase(it);
        return true;
      }
    }
  }
  return false;
}

size_t EventDispatcher::removeListenersOf(const void* owner) {
  // Null is the owner of every untagged listener, so matching it would remove them all.
  if (!owner) return 0;
  size_t n = 0;
  for (auto& [type, list] : listeners_) {
    for (auto it = list.begin(); it != list.end();) {
      if (it->owner == owner) {
        *it->removed = true;
        it = list.erase(it);
        ++n;
      } else {
        ++it;
      }
    }
  }
  return n;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  for (auto& e : it->second) *e.removed = true;
  listeners_.erase(it);
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& [type, list] : listeners_)
    for (auto& e : list) *e.removed = true;
  listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = listeners_.find(type);
  // Removing the last listener by id or owner leaves an empty list under its type, so finding the
  // key is not enough.
  return it != listeners_.end() && !it->second.empty();
}

size_t EventDispatcher::listenerCount(const std::string& type) const {
  auto it = listeners_.find(type);
  return it == listeners_.end() ? 0 : it->second.size();
}

bool EventDispatcher::invokeListeners(Event& event, EventPhase phase) {
  auto it = listeners_.find(event.type());
  if (it == listeners_.end() || it->second.empty()) return true;
  // Capture listeners hear the capture phase only; the others the target and
  // bubble phases.
  bool wantCapture = phase == EventPhase::Capturing;
  std::vector<Entry> snapshot;
  for (auto& e : it->second)
    if (e.capture == wantCapture) snapshot.push_back(e);
  if (snapshot.empty()) return true;
  // Taken before the first call, because a listener may destroy this object; after each call the
  // token is checked before any member is touched.
  auto alive = lifeToken();
  event.setCurrent(this, phase);
  for (auto& e : snapshot) {
    // If the first listener removes the second, the copy still holds the second, but the shared
    // flag is now true and it is skipped.
    if (*e.removed) continue;
    std::shared_ptr<Listener> fn = e.fn;
    guarded([&] { (*fn)(event); });
    if (alive.expired()) return false;
    // The listener may have dispatched this same event elsewhere, which changes its current target
    // and phase; this puts them back.
    event.setCurrent(this, phase);
    if (event.immediatePropagationStopped()) break;
  }
  return true;
}

// Delivers the target phase only, so capture listeners are not called here. The result is read
// from the event, which works even if a listener destroyed this object.
bool EventDispatcher::dispatchEvent(Event& event) {
  event.beginDispatch(this);
  invokeListeners(event, EventPhase::AtTarget);
  return !event.isDefaultPrevented();
}

void EventDispatcher::setUncaughtHandler(UncaughtHandler handler) { g_uncaught = std::move(handler); }

void EventDispatcher::reportUncaught(const std::string& what) {
  if (g_uncaught) {
    // A handler of the handler must not take the program down either.
    try {
      g_uncaught(what);
    } catch (...) {
      Log::error("events", "uncaught-error handler failed");
    }
  } else {
    Log::error("events", "uncaught failure in a handler: " + what);
  }
}

// False means that fn threw and the failure was reported; invokeListeners ignores the result and
// goes on to the next listener.
bool EventDispatcher::guarded(const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& ex) {
    reportUncaught(ex.what());
  } catch (...) {
    reportUncaught("unknown exception");
  }
  return false;
}

}  // namespace platform
