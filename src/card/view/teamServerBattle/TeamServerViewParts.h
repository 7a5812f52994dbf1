#pragma once
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::teamServerBattle {

// What the cross-server screens share: finding a named part, fitting a
// text into it, greying, and the server numbers in digit pictures.
struct TeamServerViewParts {
  static platform::DisplayObject* part(const platform::DisplayObjectContainer* in, const std::string& name) {
    return in ? in->findByName(name) : nullptr;
  }
  static void show(const platform::DisplayObjectContainer* in, const std::string& name, bool shown);
  static bool shown(const platform::DisplayObjectContainer* in, const std::string& name);
  // Fits the text into the named field, in the text font or, with numbers,
  // the number font.
  static void text(const platform::DisplayObjectContainer* in, const std::string& name, const std::string& value,
                   bool numbers = false);
  static std::string textOf(const platform::DisplayObjectContainer* in, const std::string& name);
  static void setGrey(platform::DisplayObject* object, bool grey);
  static bool greyed(const platform::DisplayObject* object) { return object && !object->filters().empty(); }
  // A tap on this button counts: shown, not greyed.
  static bool live(const platform::DisplayObject* object) {
    return object && object->visible() && !greyed(object);
  }
  // The server number in the digit pictures of the servers' style.
  static std::unique_ptr<platform::Bitmap> serverDigits(const std::string& number);
  // The button (btn_...) at or above target, below stop; nullptr for none.
  static platform::DisplayObject* buttonOf(platform::DisplayObject* target, const platform::DisplayObject* stop);
  static bool inside(const platform::DisplayObject* object, const platform::DisplayObject* ancestor);
};

}  // namespace card::teamServerBattle
