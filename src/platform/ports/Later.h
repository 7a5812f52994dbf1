#pragma once
#include <utility>

#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Trackable.h"

namespace platform {

// Runs fn(*target) in the next frame's input phase, if target still lives
// then. Ports answer their callers this way, never from inside the call
// that started the work, so a caller may add its listeners after the call.
// Without a frame loop nothing would ever run the work, so it is dropped.
template <class T, class F>
void deliverLater(T* target, F&& fn) {
  Runtime* rt = Runtime::currentOrNull();
  if (!rt) {
    Log::warn("ports", "no frame loop is running; an event was dropped");
    return;
  }
  WeakRef<T> ref(target);
  rt->queueInput([ref, fn = std::forward<F>(fn)]() mutable {
    if (T* t = ref.get()) fn(*t);
  });
}

}  // namespace platform
