#pragma once
#include <string>
#include <utility>

namespace platform {

// The error half of an ErrorOr: a text meant for the log and for tests.
struct ErrorText {
  std::string text;
};

// A value or the reason there is none. Codecs, files and the store hand
// failures back this way instead of throwing, so nothing crosses the frame
// loop. The value is always constructed (default when failed), so reading it
// after a failure gives an empty value rather than undefined behaviour; still
// check ok() first.
template <class T>
class ErrorOr {
 public:
  ErrorOr(T value) : value_(std::move(value)) {}                                        // NOLINT: implicit on purpose
  ErrorOr(ErrorText error) : value_(), error_(std::move(error.text)), failed_(true) {}  // NOLINT

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

  T& value() { return value_; }
  const T& value() const { return value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T valueOr(T fallback) const { return failed_ ? std::move(fallback) : value_; }

 private:
  T value_;
  std::string error_;
  bool failed_ = false;
};

// Success or the reason for a failure, for operations with nothing to return.
template <>
class ErrorOr<void> {
 public:
  ErrorOr() = default;
  ErrorOr(ErrorText error) : error_(std::move(error.text)), failed_(true) {}  // NOLINT

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace platform
