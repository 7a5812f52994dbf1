#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/events/Event.h"

namespace platform {

using ListenerId = uint64_t;
using Listener = std::function<void(Event&)>;

// Listener lists with the runtime's rules: ordered by priority, then by
// arrival; a list is copied before anyone is called, so listeners added or
// removed during a dispatch take effect afterwards (a removed one is not
// called any more). A listener that throws is reported to the uncaught-error
// handler and the dispatch goes on with the next listener.
class EventDispatcher : public Trackable {
 public:
  EventDispatcher() = default;
  ~EventDispatcher() override;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // owner tags the listener so that removeListenersOf(owner) can drop every
  // listener one object added (C++ functions cannot be compared).
  ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false, int priority = 0,
                              const void* owner = nullptr);

  // Typed convenience: the listener is called only for events of type E.
  template <class E>
  ListenerId on(const std::string& type, std::function<void(E&)> fn, const void* owner = nullptr) {
    return addEventListener(
        type,
        [fn = std::move(fn)](Event& e) {
          if (auto* t = dynamic_cast<E*>(&e)) fn(*t);
        },
        false, 0, owner);
  }

  bool removeEventListener(ListenerId id);
  // Removes every listener the owner added, on every type; returns how many.
  size_t removeListenersOf(const void* owner);
  void removeEventListeners(const std::string& type);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;
  size_t listenerCount(const std::string& type) const;
  // True when this object or, for display objects, an ancestor listens.
  virtual bool willTrigger(const std::string& type) const { return hasEventListener(type); }

  // Delivers the event; returns false when a listener prevented its default.
  virtual bool dispatchEvent(Event& event);
  bool dispatchEvent(Event&& event) { return dispatchEvent(static_cast<Event&>(event)); }
  bool dispatchEvent(const std::string& type, bool bubbles = false) {
    Event e(type, bubbles);
    return dispatchEvent(e);
  }

  // Calls this object's listeners for one phase; used by the display list's
  // propagation. Returns false if this object died during the calls.
  bool invokeListeners(Event& event, EventPhase phase);

  // Called with the text of any exception that escaped a listener. The
  // application installs its own; the default writes to the error log.
  using UncaughtHandler = std::function<void(const std::string&)>;
  static void setUncaughtHandler(UncaughtHandler handler);
  static void reportUncaught(const std::string& what);
  // Runs fn, reporting instead of propagating anything it throws.
  static bool guarded(const std::function<void()>& fn);

  // Broadcast events (enterFrame, activate, deactivate, exitFrame) go to every
  // dispatcher that listens for them, on the display list or not. The
  // runtime delivers them through this list.
  static bool isBroadcastType(const std::string& type);
  static std::vector<WeakRef<EventDispatcher>> broadcastListeners(const std::string& type);

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> fn;
    bool capture;
    int priority;
    uint64_t order;
    const void* owner;
    std::shared_ptr<bool> removed;
  };
  std::map<std::string, std::vector<Entry>> listeners_;
};

}  // namespace platform
