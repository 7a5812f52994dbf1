#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"

namespace testsupport {

// A runtime on a virtual clock with a 960 by 640 stage: the usual set-up of
// a test that drives the client frame by frame.
class VirtualHarness {
 public:
  VirtualHarness()
      : runtime_(std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(1.5e12))),
        stage_(std::make_unique<platform::Stage>()) {}
  ~VirtualHarness() {
    stage_.reset();
    runtime_.reset();
  }

  platform::Runtime& runtime() { return *runtime_; }
  platform::Stage& stage() { return *stage_; }
  void advance(double ms) { runtime_->advance(ms); }
  void frame() { runtime_->advance(runtime_->frameIntervalMs()); }
  // Waits (in real time, bounded) for loopback answers, moving the virtual
  // clock a frame at a time. The bound is generous, for a machine many
  // times busier than a quiet one: it ends the wait only when the condition
  // never comes.
  bool runUntil(const std::function<bool()>& pred, double maxRealMs = 30000) {
    return runtime_->runUntil(pred, maxRealMs);
  }
  void tap(double x, double y) {
    stage_->mouseMove(x, y);
    stage_->mouseDown(x, y);
    stage_->mouseUp(x, y);
  }

 private:
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<platform::Stage> stage_;
};

// gtest fixture form.
class VirtualTest : public ::testing::Test {
 protected:
  VirtualHarness h;
  platform::Stage& stage() { return h.stage(); }
  platform::Runtime& runtime() { return h.runtime(); }
};

}  // namespace testsupport
