#pragma once
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace card::res {

// A text of a clip drawn in code that shows and takes no taps (taps go to
// the clip under it): white "_sans" of the size, at (x, y), w by h.
inline platform::TextField* addStaticText(platform::DisplayObjectContainer& parent, const std::string& name, double x,
                                          double y, double w, double h, double size, bool multiline = false) {
  auto* t = parent.addNew<platform::TextField>();
  t->setName(name);
  t->setMouseEnabled(false);
  t->setSelectable(false);
  t->setDefaultTextFormat(platform::TextFormat("_sans", size, 0xFFFFFF));
  t->setPosition(x, y);
  t->setWidth(w);
  t->setHeight(h);
  t->setMultiline(multiline);
  t->setWordWrap(multiline);
  return t;
}

}  // namespace card::res
