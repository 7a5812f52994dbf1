#pragma once
#include <functional>

#include "card/controller/app/Application.h"

namespace card::util {

// The main movie the deck and improvement screens go on: the
// application's, or another container that a test puts in its place.
class MainClip {
 public:
  static platform::DisplayObjectContainer* get() {
    if (source()) return source()();
    return app::Application::getInstance().mainMc();
  }
  // nullptr goes back to the application's.
  static void setSource(std::function<platform::DisplayObjectContainer*()> fn) { source() = std::move(fn); }

 private:
  static std::function<platform::DisplayObjectContainer*()>& source() {
    static std::function<platform::DisplayObjectContainer*()> fn;
    return fn;
  }
};

}  // namespace card::util
