#pragma once
#include <cstdint>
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

// The same, one line of the size in a colour of its own.
inline platform::TextField* addColouredText(platform::DisplayObjectContainer& parent, const std::string& name,
                                            double x, double y, double w, double size, uint32_t colour) {
  platform::TextField* t = addStaticText(parent, name, x, y, w, size + 12, size);
  t->setDefaultTextFormat(platform::TextFormat("_sans", size, colour));
  return t;
}

}  // namespace card::res
