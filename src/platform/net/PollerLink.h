#pragma once
#include <memory>

#include "platform/app/Runtime.h"

namespace platform {

// A network poller's place in the frame loop's poller list: attach() joins
// the runtime that runs now (once), detach() leaves it, and a runtime that
// ended first is never touched again.
class PollerLink {
 public:
  explicit PollerLink(NetworkPoller* poller) : poller_(poller) {}
  ~PollerLink() { detach(); }
  PollerLink(const PollerLink&) = delete;
  PollerLink& operator=(const PollerLink&) = delete;

  void attach() {
    Runtime* rt = Runtime::currentOrNull();
    if (attached_ && runtime_ == rt && !runtimeLife_.expired()) return;
    detach();
    if (!rt) return;  // no frame loop: the owner polls by hand
    runtime_ = rt;
    runtimeLife_ = rt->application().lifeToken();
    rt->addPoller(poller_);
    attached_ = true;
  }
  void detach() {
    // A Runtime that ended before us has no poller list to leave.
    if (attached_ && runtime_ && !runtimeLife_.expired()) runtime_->removePoller(poller_);
    attached_ = false;
  }

 private:
  NetworkPoller* poller_;
  bool attached_ = false;
  Runtime* runtime_ = nullptr;
  std::weak_ptr<const void> runtimeLife_;
};

}  // namespace platform
