#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform {

// Pending timer callbacks ordered by due time, then by the order in which
// they were scheduled. The runtime fires them in its timer phase (and, on a
// virtual clock, at their exact due times between frames).
class TimerScheduler {
 public:
  using Id = uint64_t;
  Id schedule(double dueMs, std::function<void()> fn);
  bool cancel(Id id);
  bool pending(Id id) const;
  // Due time of the earliest callback, or a negative number when none.
  double nextDue() const;
  // Fires every callback due at or before t, earliest first. A callback
  // scheduled while firing for a time <= t fires in the same call.
  // Returns how many fired.
  size_t runDue(double t);
  size_t size() const { return queue_.size(); }
  void clear() { queue_.clear(); }

 private:
  struct Key {
    double due;
    uint64_t seq;
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
  };
  std::map<Key, std::pair<Id, std::function<void()>>> queue_;
  std::map<Id, Key> index_;
  uint64_t seq_ = 0;
  Id nextId_ = 1;
};

}  // namespace platform
