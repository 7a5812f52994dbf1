/*
 * Carries one occurrence through its delivery: a type name and options given at construction,
 * flags that listeners set, and the target and phase that the dispatcher writes. beginDispatch
 * must come first, as it clears what an earlier delivery left; setCurrent then names the
 * dispatcher and phase whose listeners are about to run. The target pointers do not own what they
 * point to.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event as the display list and every dispatcher deliver it. Subclasses add
// their fields; listeners downcast with as<T>().
class Event {
 public:
  // Names of the runtime's own events.
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* CONNECT = "connect";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* OPEN = "open";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* RENDER = "render";
  static constexpr const char* SELECT = "select";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  EventPhase eventPhase() const { return phase_; }

  void stopPropagation() { stopped_ = true; }
  // Also silences the remaining listeners of the current dispatcher, which stopPropagation alone
  // lets finish.
  void stopImmediatePropagation() {
    stopped_ = true;
    stoppedNow_ = true;
  }
  // Does nothing on an event not made cancelable, so isDefaultPrevented() stays false there.
  void preventDefault() {
    if (cancelable_) prevented_ = true;
  }
  bool isDefaultPrevented() const { return prevented_; }
  bool propagationStopped() const { return stopped_; }
  bool immediatePropagationStopped() const { return stoppedNow_; }

  // A free payload for custom events (the original's event objects often
  // carried a plain data object).
  Json& data();
  // Creates nothing: without a payload it yields a shared null Json, and hasData() stays false.
  const Json& data() const;
  bool hasData() const { return data_ != nullptr; }

  // Null when the event is not a T.
  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }

  // Used by dispatchers while delivering.
  void beginDispatch(EventDispatcher* target);
  void setCurrent(EventDispatcher* current, EventPhase phase) {
    currentTarget_ = current;
    phase_ = phase;
  }
  void resetImmediateStop() { stoppedNow_ = false; }

 private:
  std::string type_;
  bool bubbles_;
  bool cancelable_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  EventPhase phase_ = EventPhase::None;
  bool stopped_ = false;
  bool stoppedNow_ = false;
  bool prevented_ = false;
  // Copies of an event share an existing payload, so a change through one shows in the other;
  // copies made before it exists each create their own.
  std::shared_ptr<Json> data_;
};

}  // namespace platform
