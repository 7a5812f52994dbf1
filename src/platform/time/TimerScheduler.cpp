/*
 * Keeps callbacks in a map sorted by due time and sequence number, with a second map from id to
 * that key so that cancelling needs no scan. schedule, cancel and runDue change both maps
 * together.
 */
#include "platform/time/TimerScheduler.h"

#include "platform/events/EventDispatcher.h"

namespace platform {

TimerScheduler::Id TimerScheduler::schedule(double dueMs, std::function<void()> fn) {
  Id id = nextId_++;
  Key k{dueMs, seq_++};
  queue_.emplace(k, std::make_pair(id, std::move(fn)));
  index_.emplace(id, k);
  return id;
}

bool TimerScheduler::cancel(Id id) {
  auto it = index_.find(id);
  if (it == index_.end()) return false;
  queue_.erase(it->second);
  index_.erase(it);
  return true;
}

bool TimerScheduler::pending(Id id) const { return index_.count(id) > 0; }

double TimerScheduler::nextDue() const { return queue_.empty() ? -1.0 : queue_.begin()->first.due; }

size_t TimerScheduler::runDue(double t) {
  size_t fired = 0;
  while (!queue_.empty() && queue_.begin()->first.due <= t) {
    // The entry leaves both maps before its callback runs, so a callback that cancels its own id
    // gets false.
    auto node = queue_.extract(queue_.begin());
    index_.erase(node.mapped().first);
    auto fn = std::move(node.mapped().second);
    EventDispatcher::guarded(fn);
    ++fired;
  }
  return fired;
}

}  // namespace platform
