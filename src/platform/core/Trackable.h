#pragma once
#include <functional>
#include <memory>

namespace platform {

// Base of everything that timers, tweens and listeners may refer to without
// owning it. A WeakRef to a Trackable turns null once the object is gone, so
// a callback that outlives its object finds out instead of touching freed
// memory.
class Trackable {
 public:
  Trackable() : life_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) : life_(std::make_shared<char>(0)) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;

  std::weak_ptr<const void> lifeToken() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* p) : ptr_(p), token_(p ? p->lifeToken() : std::weak_ptr<const void>()) {}  // NOLINT

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool expired() const { return token_.expired(); }
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }
  // Identity comparison, valid even after the object died.
  bool refersTo(const void* p) const { return ptr_ == p && ptr_ != nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

// The callback, made to do nothing once owner is gone: for an answer, a
// timer or socket data that may arrive after the object that asked for it
// was destroyed.
template <class... Args>
std::function<void(Args...)> whileAlive(const Trackable& owner, std::function<void(Args...)> f) {
  if (!f) return f;
  return [life = owner.lifeToken(), f = std::move(f)](Args... args) {
    if (!life.expired()) f(args...);
  };
}

}  // namespace platform
